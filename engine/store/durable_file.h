// Writing files so that a crash never leaves half of one in place of the
// file it replaces: the text goes into a file beside it, which is renamed
// over it once complete and on the disk.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// `file` with `suffix` added to its name: the sibling a write goes through.
std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix);

// Replaces `file` by one holding `text`, through `file` + ".tmp". False when
// it could not be written (errno says why); `file` is then as it was.
bool replaceFile(const std::filesystem::path& file, const std::string& text);

// False when `file` exists but is not a regular file (a device, a FIFO, a
// folder): renaming over it would put the new file in its place, so what
// writes pictures there refuses instead.
bool replaceable(const std::filesystem::path& file);

// A file written bit by bit into `file` + ".part", each write flushed, so
// the part holds everything written so far if the program dies; commit()
// renames it over `file`.
class PartFile {
 public:
  explicit PartFile(std::filesystem::path file);
  ~PartFile();
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;

  bool isOpen() const { return out_ != nullptr; }
  const std::filesystem::path& partPath() const { return part_; }
  bool write(std::string_view text);
  // False when anything could not be written or renamed; `file` is then as
  // it was and the part stays.
  bool commit();
  // Drops the part: nothing worth keeping was written.
  void discard();

 private:
  std::filesystem::path file_, part_;
  std::FILE* out_ = nullptr;
  bool ok_ = true;
};

}  // namespace eng
