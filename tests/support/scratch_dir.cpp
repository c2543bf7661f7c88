/*
 * Backs each object with a folder that mkdtemp creates, replacing the X's in pattern with the name
 * path_ then keeps.
 */
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

namespace test {

ScratchDir::ScratchDir(const std::string& tag) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / ("pinecamp-" + tag + "-XXXXXX")).string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "could not make a folder from " << pattern;
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
