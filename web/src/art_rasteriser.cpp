// The browser build runs without threads: each drawing is rasterised on the
// main thread when the renderer takes it. A frame past its deadline draws no
// more: the rest wait for the frames after it, as they would for the workers.
#include "engine/backends/sdl/art_rasteriser.h"

namespace eng::sdl {

ArtRasteriser::~ArtRasteriser() {
  for (auto& [ticket, job] : jobs_) SDL_FreeSurface(job.raster.surface);
}

// Drawings are made in the order they are taken, so an urgent one needs no queue of its own.
ArtRasteriser::Ticket ArtRasteriser::start(std::filesystem::path file, int width, int height,
                                           bool) {
  const Ticket ticket = next_++;
  jobs_[ticket] = Job{std::move(file), width, height, false, {}};
  return ticket;
}

std::optional<ArtRasteriser::Raster> ArtRasteriser::take(
    Ticket ticket, std::optional<Clock::time_point> deadline) {
  const auto it = jobs_.find(ticket);
  if (it == jobs_.end()) return Raster{nullptr, "not asked for"};
  if (deadline && Clock::now() >= *deadline) return std::nullopt;
  const Job& job = it->second;
  Raster raster = draw(job.file, job.width, job.height);
  jobs_.erase(it);
  return raster;
}

void ArtRasteriser::cancel(Ticket ticket) {
  jobs_.erase(ticket);
}

}  // namespace eng::sdl
