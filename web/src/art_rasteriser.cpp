// The browser build runs without threads: each drawing is rasterised on the
// main thread when the renderer takes it. A frame past its deadline draws no
// more: the rest wait for the frames after it, as they would for the workers.
#include <algorithm>

#include "engine/backends/sdl/art_rasteriser.h"
#include "engine/backends/sdl/image_files.h"

namespace eng::sdl {

ArtRasteriser::~ArtRasteriser() {
  for (auto& [ticket, job] : jobs_) SDL_FreeSurface(job.raster.surface);
}

ArtRasteriser::Ticket ArtRasteriser::start(std::filesystem::path file, int width, int height) {
  const Ticket ticket = next_++;
  jobs_[ticket] = Job{std::move(file), width, height, false, {}};
  return ticket;
}

std::optional<ArtRasteriser::Raster> ArtRasteriser::take(
    Ticket ticket, std::optional<Clock::time_point> deadline) {
  const auto it = jobs_.find(ticket);
  if (it == jobs_.end()) return Raster{nullptr, "not asked for"};
  if (deadline && Clock::now() >= *deadline) return std::nullopt;
  Job& job = it->second;
  Raster raster;
  raster.surface = rasteriseSvgFile(job.file.string(), job.width, job.height, &raster.error);
  jobs_.erase(it);
  return raster;
}

void ArtRasteriser::cancel(Ticket ticket) {
  jobs_.erase(ticket);
}

}  // namespace eng::sdl
