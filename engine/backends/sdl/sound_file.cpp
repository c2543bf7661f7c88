/*
 * Chooses a sound's path by checking the disk on each call, keeping no result.
 */
#include "engine/backends/sdl/sound_file.h"

#include <system_error>

namespace eng::sdl {

std::filesystem::path soundFile(const std::filesystem::path& assetDir, const std::string& name) {
  const std::filesystem::path own = assetDir / name;
  const std::filesystem::path packed = assetDir / kSoundPackFolder / name;
  std::error_code ec;
  // With `ec` these checks return false instead of throwing, so a path that can't be examined
  // counts as absent.
  if (!std::filesystem::exists(own, ec) && std::filesystem::is_regular_file(packed, ec))
    return packed;
  return own;
}

}  // namespace eng::sdl
