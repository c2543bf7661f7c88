/*
 * Replaces files by way of a sibling: the text goes to a temporary name, is flushed, synced and
 * closed, and only then renamed over the target. One route does this in a single call. The other
 * keeps the sibling open across many writes and remembers failures until the commit.
 */
#include "engine/store/durable_file.h"

#include <unistd.h>

#include <cerrno>

#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

// Flushes `out` to the disk and closes it; false when any of that failed.
bool closeOnDisk(std::FILE* out) {
  // The call stands before ok in each condition, so fsync and fclose still run after an earlier
  // failure and the handle is released either way.
  bool ok = std::fflush(out) == 0;
  ok = ::fsync(::fileno(out)) == 0 && ok;
  return std::fclose(out) == 0 && ok;
}

bool renameOver(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}

}  // namespace

fs::path withSuffix(const fs::path& file, const char* suffix) {
  fs::path out = file;
  out += suffix;
  return out;
}

bool replaceFile(const fs::path& file, const std::string& text) {
  const fs::path tmp = withSuffix(file, ".tmp");
  std::FILE* out = std::fopen(tmp.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  ok = closeOnDisk(out) && ok && renameOver(tmp, file);
  if (!ok) {
    // The removal below may change errno, which callers read for the cause.
    const int why = errno;
    std::error_code ec;
    fs::remove(tmp, ec);
    errno = why;
  }
  return ok;
}

bool replaceable(const fs::path& file) {
  std::error_code ec;
  const auto status = fs::status(file, ec);
  return !fs::exists(status) || fs::is_regular_file(status);
}

PartFile::PartFile(fs::path file) : file_(std::move(file)), part_(withSuffix(file_, ".part")) {
  out_ = std::fopen(part_.c_str(), "wb");
}

PartFile::~PartFile() {
  if (out_) std::fclose(out_);
}

bool PartFile::write(std::string_view text) {
  if (!out_) return false;
  // A failure sticks: later writes may succeed, but ok_ stays false and commit() then skips the
  // rename.
  ok_ = std::fwrite(text.data(), 1, text.size(), out_) == text.size() && ok_;
  ok_ = std::fflush(out_) == 0 && ok_;
  return ok_;
}

bool PartFile::commit() {
  if (!out_) return false;
  std::FILE* out = out_;
  out_ = nullptr;
  return closeOnDisk(out) && ok_ && renameOver(part_, file_);
}

void PartFile::discard() {
  if (!out_) return;
  std::fclose(out_);
  out_ = nullptr;
  std::error_code ec;
  fs::remove(part_, ec);
}

}  // namespace eng
