// A shared library the backend opens the first time it needs it rather than
// with the runtime module: SDL_image and SDL_mixer bring some forty libraries
// of their own (image formats, audio codecs, a synthesiser), which would
// otherwise be loaded and relocated before the first frame, whether the game
// has an image file or a sound device to use them on or not.
#pragma once

#include <string>

namespace eng::sdl {

class LateLibrary {
 public:
  // `file` is the library's soname, as the dynamic linker finds it.
  explicit LateLibrary(const char* file) : file_(file) {}
  LateLibrary(const LateLibrary&) = delete;
  LateLibrary& operator=(const LateLibrary&) = delete;

  // Points `function` at the library's `name`; false (the reason in error())
  // when the library or the function is not there. The library is opened on
  // the first call and stays open.
  template <class Function>
  bool bind(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(symbol(name));
    return function != nullptr;
  }
  const std::string& error() const { return error_; }

 private:
  void* symbol(const char* name);

  const char* file_;
  void* handle_ = nullptr;
  bool opened_ = false;
  std::string error_;
};

}  // namespace eng::sdl
