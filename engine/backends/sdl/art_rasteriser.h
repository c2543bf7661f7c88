// Rasterises our SVG art on worker threads, so that a scene opening with
// large pictures (full-screen backgrounds take tens of milliseconds each, more
// in a large window) never holds up the frame loop. The renderer asks for a
// drawing at a size and takes the pixels when they are done; textures are
// made from them on the renderer's thread.
#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng::sdl {

class ArtRasteriser {
 public:
  using Ticket = std::uint64_t;
  using Clock = std::chrono::steady_clock;

  // The pixels of one drawing: `surface` (the taker owns it), or null and
  // why; `opaque` when every pixel is, so it can be copied rather than
  // blended (its surface then has no alpha channel).
  struct Raster {
    SDL_Surface* surface = nullptr;
    std::string error;
    bool opaque = false;
  };

  ArtRasteriser() = default;
  // Workers run at a lower priority than the frame loop, so that drawing
  // art ahead never takes the processor from the frames shown meanwhile.
  // Stops the workers once their drawing in hand is done; pixels not taken are freed.
  ~ArtRasteriser();
  ArtRasteriser(const ArtRasteriser&) = delete;
  ArtRasteriser& operator=(const ArtRasteriser&) = delete;

  // Queues `file` to be drawn over `width` x `height` pixels, behind the
  // drawings queued before it; an urgent one goes before every drawing that
  // is not, behind the urgent ones before it.
  Ticket start(std::filesystem::path file, int width, int height, bool urgent = false);
  // The drawing of `ticket` once done, waiting for it until `deadline` at
  // most (no deadline: until it is done); nothing while it is still drawn.
  // A ticket is taken once.
  std::optional<Raster> take(Ticket ticket, std::optional<Clock::time_point> deadline);
  // Forgets `ticket`: it is not drawn, or its pixels are freed when done.
  void cancel(Ticket ticket);

  // Rasterises `file` over `width` x `height` pixels now, on this thread: what
  // a worker does with each drawing (art_raster.cpp).
  static Raster draw(const std::filesystem::path& file, int width, int height);

 private:
  // The browser build's workers (web/src), which keep the drawings in their hands.
  friend struct ArtWorkers;
  struct Job {
    std::filesystem::path file;
    int width = 0, height = 0;
    bool done = false;
    Raster raster;
  };
  void work();

  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<Ticket> urgent_, queue_;
  std::map<Ticket, Job> jobs_;
  Ticket next_ = 1;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace eng::sdl
