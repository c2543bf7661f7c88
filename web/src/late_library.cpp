// The browser build links SDL_image and SDL_mixer into the program: there is
// no library to open, so a name the backend binds is looked up among the
// functions linked in.
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <map>
#include <string_view>

#include "engine/backends/sdl/late_library.h"

namespace eng::sdl {
namespace {

template <class Function>
void* address(Function* function) {
  return reinterpret_cast<void*>(function);
}

using FunctionTable = std::map<std::string_view, void*>;

FunctionTable& linkedFunctions() {
  static FunctionTable functions{
      {"IMG_Load", address(&IMG_Load)},
      {"IMG_SavePNG_RW", address(&IMG_SavePNG_RW)},
      {"IMG_LoadSizedSVG_RW", address(&IMG_LoadSizedSVG_RW)},
      {"Mix_Init", address(&Mix_Init)},
      {"Mix_Quit", address(&Mix_Quit)},
      {"Mix_OpenAudio", address(&Mix_OpenAudio)},
      {"Mix_CloseAudio", address(&Mix_CloseAudio)},
      {"Mix_AllocateChannels", address(&Mix_AllocateChannels)},
      {"Mix_HaltChannel", address(&Mix_HaltChannel)},
      {"Mix_HaltMusic", address(&Mix_HaltMusic)},
      {"Mix_FreeMusic", address(&Mix_FreeMusic)},
      {"Mix_FreeChunk", address(&Mix_FreeChunk)},
      {"Mix_LoadMUS", address(&Mix_LoadMUS)},
      {"Mix_LoadWAV_RW", address(&Mix_LoadWAV_RW)},
      {"Mix_VolumeMusic", address(&Mix_VolumeMusic)},
      {"Mix_PlayMusic", address(&Mix_PlayMusic)},
      {"Mix_PauseMusic", address(&Mix_PauseMusic)},
      {"Mix_ResumeMusic", address(&Mix_ResumeMusic)},
      {"Mix_PlayingMusic", address(&Mix_PlayingMusic)},
      {"Mix_PlayChannelTimed", address(&Mix_PlayChannelTimed)},
      {"Mix_Volume", address(&Mix_Volume)},
      {"Mix_SetPanning", address(&Mix_SetPanning)},
      {"Mix_Pause", address(&Mix_Pause)},
      {"Mix_Resume", address(&Mix_Resume)},
      {"Mix_Playing", address(&Mix_Playing)},
      {"Mix_Paused", address(&Mix_Paused)},
  };
  return functions;
}

}  // namespace

// The library's handle is the table of the functions linked in.
void* LateLibrary::symbol(const char* name) {
  if (!opened_) {
    opened_ = true;
    handle_ = &linkedFunctions();
  }
  const auto& functions = *static_cast<const FunctionTable*>(handle_);
  const auto found = functions.find(name);
  if (found != functions.end()) return found->second;
  error_ = std::string(file_) + " has no " + name + " in the browser build";
  return nullptr;
}

}  // namespace eng::sdl
