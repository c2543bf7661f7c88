// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when the object goes. Each one has a unique name, so
// tests running in parallel never share files.
#pragma once

#include <filesystem>
#include <string>

namespace test {

class ScratchDir {
 public:
  // `tag` goes into the folder's name, to tell whose it is.
  explicit ScratchDir(const std::string& tag);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace test
