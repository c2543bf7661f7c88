// The browser build has no threads: the page's art workers
// (web/art_workers.js, running web/worker) rasterise the drawings, one at a
// time each, and their pixels are taken when they answer. The drawings asked
// for wait until the frame that asked for them is done and then go to the
// idle workers, the urgent ones (previews) first. A frame that takes a
// drawing still waiting draws it itself while within its deadline when it is
// small (a preview, or a picture of few pixels), so that a picture first
// shown is not missing from it; a large one waits for its worker. With no
// worker to come, every drawing is drawn here, as a frame takes it.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backends/sdl/art_rasteriser.h"

extern "C" {
// web/art_workers.js: an idle worker's index, kWorkerLater, or kNoWorker.
int pinecamp_art_idle_worker();
void pinecamp_art_post(int worker, std::uint32_t ticket, const char* svg, int size, int width,
                       int height);
}

namespace eng::sdl {

// The drawings in the workers' hands, for every rasteriser of the program
// (the window's and a shot's), by the ticket the workers know them by.
struct ArtWorkers {
  // What pinecamp_art_idle_worker says when no worker is idle now, or none will be.
  static constexpr int kWorkerLater = -1;
  static constexpr int kNoWorker = -2;
  // The most pixels of a drawing a frame draws itself rather than wait for a
  // worker: a small picture takes a millisecond or two.
  static constexpr int kMostPixelsDrawnHere = 256 * 256;

  struct Given {
    ArtRasteriser* owner = nullptr;  // null once it is destroyed
    ArtRasteriser::Ticket ticket = 0;
    bool urgent = false;
  };

  static ArtWorkers& all() {
    static ArtWorkers workers;
    return workers;
  }

  static bool coming() { return pinecamp_art_idle_worker() != kNoWorker; }

  void add(ArtRasteriser* owner) {
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
  }

  void remove(ArtRasteriser* owner) {
    owners.erase(std::remove(owners.begin(), owners.end(), owner), owners.end());
    for (auto& [id, given] : handedOver)
      if (given.owner == owner) given.owner = nullptr;
  }

  // Hands the drawings waiting to the idle workers once the frame is done.
  void dispatchSoon() {
    if (scheduled) return;
    scheduled = true;
    emscripten_async_call([](void*) { all().dispatch(); }, nullptr, 0);
  }

  void dispatch() {
    scheduled = false;
    while (true) {
      ArtRasteriser* owner = nextOwner();
      if (!owner) return;
      const int worker = pinecamp_art_idle_worker();
      if (worker < 0) return;
      const bool urgent = !owner->urgent_.empty();
      std::deque<ArtRasteriser::Ticket>& queue = urgent ? owner->urgent_ : owner->queue_;
      const ArtRasteriser::Ticket ticket = queue.front();
      queue.pop_front();
      ArtRasteriser::Job& job = owner->jobs_.at(ticket);
      std::ifstream in(job.file, std::ios::binary);
      const std::string svg{std::istreambuf_iterator<char>(in), {}};
      if (!in.is_open() || in.bad()) {
        job.raster = {nullptr, "cannot read the file"};
        job.done = true;
        continue;
      }
      if (++nextId == 0) ++nextId;
      handedOver[nextId] = {owner, ticket, urgent};
      pinecamp_art_post(worker, nextId, svg.data(), static_cast<int>(svg.size()), job.width,
                        job.height);
    }
  }

  // The job a worker's answer is for; null when it was cancelled or taken meanwhile.
  ArtRasteriser::Job* jobOf(std::uint32_t id) {
    const auto given = handedOver.find(id);
    if (given == handedOver.end() || !given->second.owner) return nullptr;
    auto& jobs = given->second.owner->jobs_;
    const auto job = jobs.find(given->second.ticket);
    return job == jobs.end() ? nullptr : &job->second;
  }

  // Puts the drawing of `id` back to wait, first in its queue.
  void giveBack(std::uint32_t id) {
    const auto given = handedOver.find(id);
    if (given == handedOver.end()) return;
    if (jobOf(id)) {
      ArtRasteriser& owner = *given->second.owner;
      (given->second.urgent ? owner.urgent_ : owner.queue_).push_front(given->second.ticket);
    }
    handedOver.erase(given);
  }

  // The rasteriser whose drawing goes next: an urgent one first, the oldest rasteriser's first.
  ArtRasteriser* nextOwner() const {
    for (ArtRasteriser* owner : owners)
      if (!owner->urgent_.empty()) return owner;
    for (ArtRasteriser* owner : owners)
      if (!owner->queue_.empty()) return owner;
    return nullptr;
  }

  std::vector<ArtRasteriser*> owners;
  std::map<std::uint32_t, Given> handedOver;
  std::uint32_t nextId = 0;
  bool scheduled = false;
};

namespace {

bool forget(std::deque<ArtRasteriser::Ticket>& queue, ArtRasteriser::Ticket ticket) {
  const auto found = std::find(queue.begin(), queue.end(), ticket);
  if (found == queue.end()) return false;
  queue.erase(found);
  return true;
}

}  // namespace

ArtRasteriser::~ArtRasteriser() {
  ArtWorkers::all().remove(this);
  for (auto& [ticket, job] : jobs_) SDL_FreeSurface(job.raster.surface);
}

ArtRasteriser::Ticket ArtRasteriser::start(std::filesystem::path file, int width, int height,
                                           bool urgent) {
  const Ticket ticket = next_++;
  jobs_[ticket] = Job{std::move(file), width, height, false, {}};
  (urgent ? urgent_ : queue_).push_back(ticket);
  ArtWorkers& workers = ArtWorkers::all();
  workers.add(this);
  workers.dispatchSoon();
  return ticket;
}

std::optional<ArtRasteriser::Raster> ArtRasteriser::take(
    Ticket ticket, std::optional<Clock::time_point> deadline) {
  const auto it = jobs_.find(ticket);
  if (it == jobs_.end()) return Raster{nullptr, "not asked for"};
  Job& job = it->second;
  if (!job.done) {
    const bool urgent = std::find(urgent_.begin(), urgent_.end(), ticket) != urgent_.end();
    const bool waiting = urgent || std::find(queue_.begin(), queue_.end(), ticket) != queue_.end();
    if (deadline) {
      // In a worker's hands, or the frame has had its time: a later frame takes it.
      if (!waiting || Clock::now() >= *deadline) return std::nullopt;
      const bool small = urgent || job.width * job.height <= ArtWorkers::kMostPixelsDrawnHere;
      if (!small && ArtWorkers::coming()) return std::nullopt;
    }
    // Drawn here (a worker's answer for it, if one has it, finds it gone).
    forget(urgent ? urgent_ : queue_, ticket);
    job.raster = draw(job.file, job.width, job.height);
  }
  Raster raster = std::move(job.raster);
  jobs_.erase(it);
  return raster;
}

void ArtRasteriser::cancel(Ticket ticket) {
  const auto it = jobs_.find(ticket);
  if (it == jobs_.end()) return;
  forget(urgent_, ticket) || forget(queue_, ticket);
  SDL_FreeSurface(it->second.raster.surface);
  jobs_.erase(it);
}

}  // namespace eng::sdl

using eng::sdl::ArtWorkers;

// The workers' answers, between frames (web/art_workers.js).

// Where a worker's pixels for `ticket` go: a surface of their size and
// format, kept for the drawing; null when the drawing is no longer wanted or
// no such surface can be made.
extern "C" EMSCRIPTEN_KEEPALIVE void* pinecamp_art_pixels(std::uint32_t ticket, int width,
                                                          int height, int pitch,
                                                          std::uint32_t format) {
  auto* job = ArtWorkers::all().jobOf(ticket);
  if (!job) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  if (surface && surface->pitch != pitch) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  if (!surface) return nullptr;
  SDL_FreeSurface(job->raster.surface);
  job->raster.surface = surface;
  return surface->pixels;
}

// A worker is done with `ticket`: its pixels are in (opaque or not), or it
// could not draw it (`error`).
extern "C" EMSCRIPTEN_KEEPALIVE void pinecamp_art_done(std::uint32_t ticket, int opaque,
                                                       const char* error) {
  ArtWorkers& workers = ArtWorkers::all();
  if (auto* job = workers.jobOf(ticket)) {
    if (error || !job->raster.surface)
      job->raster = {nullptr, error ? error : "no memory for its pixels"};
    job->raster.opaque = job->raster.surface && opaque != 0;
    job->done = true;
  }
  workers.handedOver.erase(ticket);
}

// A worker was given up with `ticket` (0: none) in its hands.
extern "C" EMSCRIPTEN_KEEPALIVE void pinecamp_art_lost(std::uint32_t ticket) {
  ArtWorkers::all().giveBack(ticket);
  ArtWorkers::all().dispatch();
}

// A worker is idle: the drawings waiting go to it.
extern "C" EMSCRIPTEN_KEEPALIVE void pinecamp_art_dispatch() {
  ArtWorkers::all().dispatch();
}
