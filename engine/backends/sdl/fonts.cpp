/*
 * Turns a label's font name into a file, opens that file once per point size, and measures or
 * renders text with the shared font. openFont starts SDL_ttf on first need, so callers have no
 * set-up step. installFontMeasurer joins the same steps into a call-back for Label, which then
 * gets sizes from real font metrics. The open fonts sit in one process-wide map with no lock, so
 * openFont must not run on two threads at once.
 */
#include "engine/backends/sdl/fonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/backends/sdl/sdl_runtime.h"
#include "engine/core/label.h"
#include "engine/core/log.h"
#include "engine/runtime/director.h"

namespace eng::sdl {
namespace {

// Andika first: a font made for children learning to read, so every label a
// studio has not given its own font file is drawn in it. DejaVu Sans stands in
// where Andika is not installed.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
    "/usr/share/fonts/andika/Andika-Regular.ttf",
    "/usr/share/fonts/TTF/Andika-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};

// Asks for the init count first, so SDL_ttf is started once. After a failure each later call tries
// again, but the warning appears once.
bool ensureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() == 0) return true;
  log::warnOnce("ttf-init", std::string("fonts unavailable: ") + TTF_GetError());
  return false;
}

// The search runs on the first call and its answer is kept, even an empty one; openFont turns an
// empty file into null.
const std::string& fallbackFile() {
  static const std::string file = [] {
    for (const char* candidate : kFallbackFonts) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate, ec)) return std::string(candidate);
    }
    log::warn("no fallback font found (Andika or DejaVu Sans); text is not drawn");
    return std::string();
  }();
  return file;
}

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>>& openFonts() {
  static std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, FontCloser>> fonts;
  return fonts;
}

// Gives one more piece than there are newlines: "a\n\nb" becomes "a", "" and "b", and an empty
// text one empty line.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (true) {
    auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

std::string resolveFontFile(const std::string& name) {
  if (!name.empty()) {
    const auto& dir = Director::instance().imageCache().assetDir();
    if (!dir.empty()) {
      std::error_code ec;
      auto file = dir / name;
      if (std::filesystem::is_regular_file(file, ec)) return file.string();
    }
  }
  return fallbackFile();
}

TTF_Font* openFont(const std::string& file, int points) {
  if (file.empty() || !ensureTtf()) return nullptr;
  // Clamped before the key is built, so 0 and negative sizes share the entry for 1.
  points = std::max(points, 1);
  auto& fonts = openFonts();
  auto key = std::make_pair(file, points);
  auto found = fonts.find(key);
  if (found != fonts.end()) return found->second.get();
  TTF_Font* font = TTF_OpenFont(file.c_str(), points);
  if (!font) log::warnOnce("font:" + file, "cannot open font " + file + ": " + TTF_GetError());
  // A failed open is remembered too, so it is not retried every frame.
  return fonts.emplace(key, font).first->second.get();
}

TTF_Font* fallbackFont(int points) {
  return openFont(fallbackFile(), points);
}

// Needs a non-null font; installFontMeasurer checks for that first.
Size measureText(TTF_Font* font, const std::string& text) {
  int widest = 0;
  auto lines = splitLines(text);
  for (const auto& line : lines) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0)
      widest = std::max(widest, w);
  }
  int lineSkip = TTF_FontLineSkip(font);
  // Only the last line counts with its full height, the others with the line skip: height 20 and
  // skip 24 give 20 + 2 * 24 = 68 for three lines.
  int height = TTF_FontHeight(font) + lineSkip * (static_cast<int>(lines.size()) - 1);
  return {static_cast<float>(widest), static_cast<float>(height)};
}

SDL_Surface* renderText(TTF_Font* font, const std::string& text, Color4 colour) {
  if (!font || text.empty()) return nullptr;
  SDL_Color c{colour.r, colour.g, colour.b, colour.a};
  // Wrap length 0 breaks lines at '\n' only.
  return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, 0);
}

void installFontMeasurer() {
  Label::setMeasurer([](const std::string& font, float size, const std::string& text) -> Size {
    // Fonts open at whole points, so 17.5 is measured at 18; the estimate below takes the
    // unrounded size.
    TTF_Font* ttf = openFont(resolveFontFile(font), static_cast<int>(std::lround(size)));
    if (!ttf) return Label::estimateSize(size, text);
    return measureText(ttf, text);
  });
}

}  // namespace eng::sdl
