// Where the program's own assets are when --assets does not say: beside the
// program in a build folder (the `assets` link the build makes there), under
// the install prefix's share/pinecamp once installed, else the source tree's
// (for test programs, which run from folders of their own). Found from the
// executable's real path, so neither the working directory nor a symlink to
// the program changes it.
#pragma once

#include <filesystem>

namespace cli {

// The first of those places that holds a manifest folder; the source tree's
// when none does.
std::filesystem::path defaultAssetDir();

}  // namespace cli
