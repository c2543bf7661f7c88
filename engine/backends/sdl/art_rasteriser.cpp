#include "engine/backends/sdl/art_rasteriser.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace eng::sdl {
namespace {

// A few workers: a scene's pictures are drawn side by side, and the machine
// keeps cores for the game, the renderer and the sound.
unsigned workerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

// The nice value of the workers: below the frame loop, above idle work.
constexpr int kWorkerNice = 10;

}  // namespace

ArtRasteriser::~ArtRasteriser() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    urgent_.clear();
    queue_.clear();
  }
  queued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  for (auto& [ticket, job] : jobs_) SDL_FreeSurface(job.raster.surface);
}

ArtRasteriser::Ticket ArtRasteriser::start(std::filesystem::path file, int width, int height,
                                           bool urgent) {
  Ticket ticket = 0;
  {
    std::lock_guard lock(mutex_);
    ticket = next_++;
    jobs_[ticket] = Job{std::move(file), width, height, false, {}};
    (urgent ? urgent_ : queue_).push_back(ticket);
    if (workers_.empty())
      for (unsigned i = 0; i < workerCount(); ++i) workers_.emplace_back([this] { work(); });
  }
  queued_.notify_one();
  return ticket;
}

std::optional<ArtRasteriser::Raster> ArtRasteriser::take(
    Ticket ticket, std::optional<Clock::time_point> deadline) {
  std::unique_lock lock(mutex_);
  const auto done = [&] {
    const auto it = jobs_.find(ticket);
    return it == jobs_.end() || it->second.done;
  };
  if (deadline) {
    if (!finished_.wait_until(lock, *deadline, done)) return std::nullopt;
  } else {
    finished_.wait(lock, done);
  }
  const auto it = jobs_.find(ticket);
  if (it == jobs_.end()) return Raster{nullptr, "not asked for"};
  Raster raster = std::move(it->second.raster);
  jobs_.erase(it);
  return raster;
}

void ArtRasteriser::cancel(Ticket ticket) {
  std::lock_guard lock(mutex_);
  const auto it = jobs_.find(ticket);
  if (it == jobs_.end()) return;
  // A drawing in a worker's hands is freed by the worker when it is done.
  bool queued = false;
  for (std::deque<Ticket>* queue : {&urgent_, &queue_}) {
    const auto found = std::find(queue->begin(), queue->end(), ticket);
    if (found == queue->end()) continue;
    queue->erase(found);
    queued = true;
  }
  if (it->second.done || queued) SDL_FreeSurface(it->second.raster.surface);
  jobs_.erase(it);
}

void ArtRasteriser::work() {
  // On Linux a thread's nice value is its own (a failure leaves it as it is).
  (void)!setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kWorkerNice);
  std::unique_lock lock(mutex_);
  while (true) {
    queued_.wait(lock, [this] { return stopping_ || !urgent_.empty() || !queue_.empty(); });
    if (stopping_) return;
    std::deque<Ticket>& next = urgent_.empty() ? queue_ : urgent_;
    const Ticket ticket = next.front();
    next.pop_front();
    const Job& job = jobs_.at(ticket);
    const std::filesystem::path file = job.file;
    const int width = job.width, height = job.height;
    lock.unlock();
    Raster raster = draw(file, width, height);
    lock.lock();
    const auto it = jobs_.find(ticket);
    if (it == jobs_.end()) {
      SDL_FreeSurface(raster.surface);
      continue;
    }
    it->second.raster = std::move(raster);
    it->second.done = true;
    finished_.notify_all();
  }
}

}  // namespace eng::sdl
