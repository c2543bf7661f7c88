// The browser decodes the effects the game preloads between frames, one at a
// time, each in a task of the page's own, so that no frame waits for more
// than one. A file of music's length is left to its first play:
// decoding one takes longer than a frame, and the long files are the game's
// music, which is streamed, not played from a preload.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/backends/sdl/effect_preloads.h"

namespace eng::sdl {
namespace {

constexpr std::uintmax_t kMostPreloadedBytes = 128 * 1024;

std::deque<std::function<void()>>& waiting() {
  static std::deque<std::function<void()>> decodes;
  return decodes;
}

void decodeNext(void*) {
  auto& decodes = waiting();
  if (decodes.empty()) return;
  const std::function<void()> decode = std::move(decodes.front());
  decodes.pop_front();
  decode();
  if (!decodes.empty()) emscripten_async_call(decodeNext, nullptr, 0);
}

}  // namespace

void decodePreload(std::function<void()> decode, const std::string& path) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  if (!error && bytes > kMostPreloadedBytes) return;
  auto& decodes = waiting();
  decodes.push_back(std::move(decode));
  if (decodes.size() == 1) emscripten_async_call(decodeNext, nullptr, 0);
}

}  // namespace eng::sdl
