// Where the sound the game names is read from: whatever the asset directory
// itself holds under that name (a studio's own sound wins), else the file of
// the game's sound pack in the directory's sounds/ folder.
#pragma once

#include <filesystem>
#include <string>

namespace eng::sdl {

inline constexpr const char* kSoundPackFolder = "sounds";

// The file to read; when neither is there, the asset directory's own path
// (reading it fails, and the sound plays silence).
std::filesystem::path soundFile(const std::filesystem::path& assetDir, const std::string& name);

}  // namespace eng::sdl
