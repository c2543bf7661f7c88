// Preloaded into the window game (LD_PRELOAD), it times the gaps between
// presented frames and writes the longest to standard error when the program
// exits, twice: in wall time ("frame gaps", what the player sees) and in the
// CPU time the frame loop's thread spent from one present to the next
// ("frame work", the same without the time a busy machine gave to other
// programs). Each line gives the number of presents, the longest gap and when
// it ended (seconds after the first present), how many took over 33 ms, and
// the five longest as ms@s. The launch, up to the first present, is no gap.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// An hour of frames at 60 a second.
constexpr size_t kMaxPresents = 60 * 60 * 60;
constexpr double kBudgetMs = 33.0;

struct Present {
  double wall, cpu;  // seconds
};
std::array<Present, kMaxPresents> presents;
size_t count = 0;

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void reportGaps(const char* what, double Present::*time) {
  struct Gap {
    double ms, at;
  };
  std::array<Gap, 5> longest{};
  size_t over = 0;
  for (size_t i = 1; i < count; ++i) {
    const Gap gap{(presents[i].*time - presents[i - 1].*time) * 1000,
                  presents[i].wall - presents[0].wall};
    if (gap.ms > kBudgetMs) ++over;
    if (gap.ms <= longest.back().ms) continue;
    longest.back() = gap;
    std::sort(longest.begin(), longest.end(), [](Gap a, Gap b) { return a.ms > b.ms; });
  }
  char text[512];
  int n = std::snprintf(text, sizeof text,
                        "%s: %zu presents, longest %.1f ms at %.2f s, %zu over %.0f ms;", what,
                        count, longest[0].ms, longest[0].at, over, kBudgetMs);
  for (const Gap& gap : longest)
    if (gap.ms > 0 && n > 0 && static_cast<size_t>(n) < sizeof text)
      n += std::snprintf(text + n, sizeof text - static_cast<size_t>(n), " %.1f@%.2f", gap.ms,
                         gap.at);
  if (n > 0 && static_cast<size_t>(n) < sizeof text - 1) text[n++] = '\n';
  if (n > 0) (void)!write(2, text, std::min(static_cast<size_t>(n), sizeof text));
}

__attribute__((destructor)) void report() {
  reportGaps("frame gaps", &Present::wall);
  reportGaps("frame work", &Present::cpu);
}

}  // namespace

extern "C" void SDL_RenderPresent(void* renderer) {
  using PresentFunction = void (*)(void*);
  // SDL comes in with the runtime module, out of the global scope: look it
  // up by its library, already loaded by then.
  static PresentFunction present = [] {
    void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return sdl ? reinterpret_cast<PresentFunction>(dlsym(sdl, "SDL_RenderPresent")) : nullptr;
  }();
  if (present) present(renderer);
  if (count < kMaxPresents)
    presents[count++] = {seconds(CLOCK_MONOTONIC), seconds(CLOCK_THREAD_CPUTIME_ID)};
}
