// libFuzzer target: the store. Any bytes as the store file must load without
// a fault; then one write and a reload must give back exactly what the store
// holds. The first line of the input is also tried as a key, which must be
// taken exactly when it is valid UTF-8.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/store/store.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratch() {
  static const fs::path dir = [] {
    eng::log::setSink([](eng::log::Level, std::string_view, std::string_view) {});
    const fs::path d =
        fs::temp_directory_path() / ("pinecamp-fuzz-store-" + std::to_string(getpid()));
    fs::create_directories(d);
    std::atexit([] { fs::remove_all(scratch()); });
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const fs::path file = scratch() / eng::Store::kFileName;
  std::error_code ec;
  fs::remove(file, ec);
  fs::remove(fs::path(file).concat(".corrupt"), ec);
  std::ofstream(file, std::ios::binary) << bytes;

  eng::Store store(file);
  const std::string key = bytes.substr(0, bytes.find('\n'));
  if (store.setBool(key, true) != eng::isValidUtf8(key)) std::abort();
  if (!store.setBool("fuzz", false)) std::abort();
  if (eng::Store(file).all() != store.all()) std::abort();
  return 0;
}
