// Renders docs/style_sheet.png from the art itself: the palette of
// assets/art/STYLE.md as named swatches, then the girl standing, the girl in
// her kayak, one tool, one item, one button and a piece of one background,
// side by side at design size (one design unit, one pixel). A picture whose
// SVG is not there yet keeps an empty, named slot.
//
//   pinecamp_style_sheet ASSET_DIR OUT.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Lets a unique_ptr own an SDL surface, so the sheet, each picture and each line of text are freed
// on every way out.
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Swatch {
  std::string name;
  Uint8 r, g, b;
};

// One picture of the sheet: the SVG's stem, its size in design units, and
// for a background the part of it shown.
struct Picture {
  const char* stem;
  const char* caption;
  int width, height;
  std::optional<SDL_Rect> crop;
};

// Text is optional: on a machine without this font the sheet is still drawn, with no names or
// captions.
constexpr const char* kFont = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";
constexpr int kMargin = 40;
constexpr int kGap = 36;
// At 90 pixels a column, 19 swatches end at x = 1746, inside the right margin of the 1860 pixel
// sheet that the pictures below add up to. A 20th would end at 1836, in the margin.
constexpr int kSwatchW = 86, kSwatchH = 48, kSwatchNameH = 22, kSwatchesPerRow = 19;
constexpr int kCaptionH = 34;
constexpr SDL_Color kInk{0x3B, 0x2A, 0x20, 255};
constexpr SDL_Color kPaper{0xF6, 0xF1, 0xE7, 255};
constexpr SDL_Color kSlot{0xD8, 0xCF, 0xC0, 255};

// A crop is in pixels of the picture at its full design size and has to lie within it: 704 + 320 =
// 1024 and 168 + 600 = 768, so the background shows its bottom right part.
const Picture kPictures[] = {
    {"girl_standing", "the girl", 300, 600, std::nullopt},
    {"Character_Boat_01", "in her kayak", 300, 200, std::nullopt},
    {"01_Towel_Use_06", "a tool: the hair dryer", 200, 160, std::nullopt},
    {"Dress_Use_01", "an item: a dress", 220, 280, std::nullopt},
    {"Play_Button", "a button", 260, 130, std::nullopt},
    {"Main_Screen_Bg", "a background", 1024, 768, SDL_Rect{704, 168, 320, 600}},
};

// The palette table of the style guide: rows "| role | name | `#RRGGBB` ... |"
// between the "## Palette" heading and the next heading.
std::vector<Swatch> readPalette(const fs::path& guide) {
  // A guide that cannot be opened gives an empty list, which main reports as having no palette.
  std::ifstream in(guide);
  std::vector<Swatch> swatches;
  // Captures the second column without its surrounding spaces and the first colour of the third.
  // The table's heading and divider rows hold no colour there, so they do not match.
  const std::regex row(R"(^\|[^|]*\|\s*([^|`]+?)\s*\|\s*`#([0-9A-Fa-f]{6})`)");
  bool inPalette = false;
  for (std::string line; std::getline(in, line);) {
    // Only second-level headings open or close the section, and the palette's must match to the
    // last character, trailing spaces included.
    if (line.rfind("## ", 0) == 0) inPalette = line == "## Palette";
    std::smatch m;
    if (!inPalette || !std::regex_search(line, m, row)) continue;
    const unsigned long rgb = std::stoul(m[2].str(), nullptr, 16);
    // The casts keep the low eight bits: F6F1E7 shifted by 8 is F6F1, which leaves F1 for green.
    swatches.push_back({m[1].str(), static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                        static_cast<Uint8>(rgb)});
  }
  return swatches;
}

// Searches the whole tree and takes the first match. Directory order is unspecified, so a stem
// should occur once. An error while walking ends the search as if nothing were found.
std::optional<fs::path> findSvg(const fs::path& artDir, const std::string& stem) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it(artDir, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename() == stem + ".svg") return it->path();
  return std::nullopt;
}

Surface rasterise(const fs::path& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
  if (!rw) return nullptr;
  Surface s(IMG_LoadSizedSVG_RW(rw, width, height));
  // The loader leaves the stream open, so it is closed here whether or not the drawing loaded.
  SDL_RWclose(rw);
  return s;
}

void fill(SDL_Surface* sheet, SDL_Rect r, SDL_Color c) {
  SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, c.r, c.g, c.b, c.a));
}

// The border lies inside the rectangle, so a slot takes no more room than its picture would.
void frame(SDL_Surface* sheet, SDL_Rect r, int w, SDL_Color c) {
  fill(sheet, {r.x, r.y, r.w, w}, c);
  fill(sheet, {r.x, r.y + r.h - w, r.w, w}, c);
  fill(sheet, {r.x, r.y, w, r.h}, c);
  fill(sheet, {r.x + r.w - w, r.y, w, r.h}, c);
}

// Does nothing without a font, so callers need not check for one; x and y are the text's top left
// corner.
void write(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y) {
  if (!font || text.empty()) return;
  Surface line(TTF_RenderUTF8_Blended(font, text.c_str(), kInk));
  if (!line) return;
  SDL_Rect at{x, y, 0, 0};
  SDL_BlitSurface(line.get(), nullptr, sheet, &at);
}

// Rounds up to whole rows: 19 swatches take one, 20 take two, or 164 pixels. The row height must
// match the step in drawPalette, or the pictures would overlap the swatches.
int paletteHeight(std::size_t count) {
  const int rows = static_cast<int>((count + kSwatchesPerRow - 1) / kSwatchesPerRow);
  return rows * (kSwatchH + kSwatchNameH + 12);
}

void drawPalette(SDL_Surface* sheet, TTF_Font* font, const std::vector<Swatch>& swatches) {
  for (std::size_t i = 0; i < swatches.size(); ++i) {
    const int col = static_cast<int>(i % kSwatchesPerRow),
              row = static_cast<int>(i / kSwatchesPerRow);
    const int x = kMargin + col * (kSwatchW + 4);
    const int y = kMargin + row * (kSwatchH + kSwatchNameH + 12);
    const SDL_Rect box{x, y, kSwatchW, kSwatchH};
    // The ink box shows as a 2 pixel border round the colour, which keeps swatches close to the
    // paper's colour visible.
    fill(sheet, box, kInk);
    fill(sheet, {x + 2, y + 2, kSwatchW - 4, kSwatchH - 4},
         {swatches[i].r, swatches[i].g, swatches[i].b, 255});
    write(sheet, font, swatches[i].name, x, y + kSwatchH + 2);
  }
}

// The pictures on one baseline, each with its caption below; returns false
// when a picture had no SVG (its slot is left empty).
bool drawPictures(SDL_Surface* sheet, TTF_Font* font, const fs::path& artDir, int top,
                  int tallest) {
  bool complete = true;
  int x = kMargin;
  for (const Picture& p : kPictures) {
    const int w = p.crop ? p.crop->w : p.width, h = p.crop ? p.crop->h : p.height;
    // Lower pictures start further down so that all end on one line: with a tallest of 600, the
    // 130 pixel button begins 470 below top.
    SDL_Rect at{x, top + tallest - h, w, h};
    const auto svg = findSvg(artDir, p.stem);
    // Rasterised at full design size even when cropped, since the crop is cut out of that by the
    // blit. A file that fails to load gets an empty slot, just like a missing one.
    Surface art = svg ? rasterise(*svg, p.width, p.height) : nullptr;
    if (art) {
      SDL_Rect from = p.crop.value_or(SDL_Rect{0, 0, p.width, p.height});
      SDL_BlitSurface(art.get(), &from, sheet, &at);
    } else {
      std::fprintf(stderr, "style sheet: no art for %s yet; its slot is left empty\n", p.stem);
      frame(sheet, at, 3, kSlot);
      write(sheet, font, std::string(p.stem) + ".svg", x + 10, at.y + h / 2);
      complete = false;
    }
    write(sheet, font, p.caption, x, top + tallest + 8);
    x += w + kGap;
  }
  return complete;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s ASSET_DIR OUT.png\n", argv[0]);
    return 2;
  }
  const fs::path assets = argv[1];
  const auto swatches = readPalette(assets / "art" / "STYLE.md");
  // Without a palette there is no sheet, whereas missing text or art only leaves gaps in it.
  if (swatches.empty()) {
    std::fprintf(stderr, "style sheet: no palette in %s\n", (assets / "art" / "STYLE.md").c_str());
    return 1;
  }
  if (TTF_Init() != 0) std::fprintf(stderr, "style sheet: no text: %s\n", TTF_GetError());
  TTF_Font* font = TTF_WasInit() ? TTF_OpenFont(kFont, 13) : nullptr;
  if (!font) std::fprintf(stderr, "style sheet: no font %s; the names are left out\n", kFont);

  // Adds up the same widths and gaps that drawPictures steps through, so the two must change
  // together.
  int width = kMargin, tallest = 0;
  for (const Picture& p : kPictures) {
    width += (p.crop ? p.crop->w : p.width) + kGap;
    tallest = std::max(tallest, p.crop ? p.crop->h : p.height);
  }
  // The last picture has a margin after it instead of a gap.
  width += kMargin - kGap;
  const int top = kMargin + paletteHeight(swatches.size()) + kGap;
  const int height = top + tallest + kCaptionH + kMargin;

  // Drawing goes to a surface in memory, which needs no window or video driver.
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!sheet) {
    std::fprintf(stderr, "style sheet: %s\n", SDL_GetError());
    return 1;
  }
  fill(sheet.get(), {0, 0, width, height}, kPaper);
  drawPalette(sheet.get(), font, swatches);
  const bool complete = drawPictures(sheet.get(), font, assets / "art", top, tallest);
  const int saved = IMG_SavePNG(sheet.get(), argv[2]);
  if (font) TTF_CloseFont(font);
  if (saved != 0) {
    std::fprintf(stderr, "style sheet: cannot write %s: %s\n", argv[2], IMG_GetError());
    return 1;
  }
  // Empty slots are mentioned in the output but still count as success; the exit status is 1 for a
  // failure and 2 for wrong arguments.
  std::printf("%s: %d x %d%s\n", argv[2], width, height, complete ? "" : " (with empty slots)");
  return 0;
}
