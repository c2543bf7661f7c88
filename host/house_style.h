// The game's house style for what the desktop host draws over it: the
// palette, rounded cream panels, bright outlined buttons with a darker lip
// and a highlight (light from the top left), and simple white glyphs. Sizes
// are in window pixels; `k` is the layout's scale (window height over 768).
#pragma once

#include "engine/core/math.h"
#include "engine/runtime/overlay.h"

namespace desktop::style {

inline constexpr eng::Color4 kOutline{0x3B, 0x2A, 0x20, 255};
inline constexpr eng::Color4 kCream{0xFF, 0xF6, 0xE0, 255};
inline constexpr eng::Color4 kCreamEdge{0xE9, 0xD8, 0xB4, 255};
inline constexpr eng::Color4 kWhite{0xFF, 0xFF, 0xFF, 255};
inline constexpr eng::Color4 kSky{0xCF, 0xEA, 0xF5, 255};
inline constexpr eng::Color4 kForest{0x86, 0xB9, 0x8A, 255};
inline constexpr eng::Color4 kPine{0x3E, 0x7D, 0x55, 255};
inline constexpr eng::Color4 kWater{0x3A, 0x9B, 0xD0, 255};
inline constexpr eng::Color4 kWood{0xB0, 0x7A, 0x45, 255};
inline constexpr eng::Color4 kSunshine{0xFF, 0xD2, 0x3F, 255};
inline constexpr eng::Color4 kOrange{0xFF, 0x9F, 0x1C, 255};
inline constexpr eng::Color4 kTomato{0xF2, 0x5C, 0x54, 255};
inline constexpr eng::Color4 kPink{0xFF, 0x7E, 0xB3, 255};
inline constexpr eng::Color4 kViolet{0x9B, 0x7B, 0xD8, 255};
inline constexpr eng::Color4 kGrass{0x5C, 0xC2, 0x5A, 255};
inline constexpr eng::Color4 kTeal{0x2E, 0xC4, 0xB6, 255};
inline constexpr eng::Color4 kBlue{0x3D, 0x8B, 0xFF, 255};

// The shade of a colour (about 20 % darker), a muted one for backgrounds
// (half way to the cream), and a colour with another alpha.
eng::Color4 shade(eng::Color4 c);
eng::Color4 muted(eng::Color4 c);
eng::Color4 withAlpha(eng::Color4 c, std::uint8_t alpha);

enum class Glyph { Cross, Tick, Play, Star, Arrow };

// A rounded cream panel with its outline and a darker edge along its bottom.
void panel(eng::Painter& p, const eng::Rect& r, float k);
// A bright button: outline, a darker lip at the bottom, a highlight at the top
// left. Pressed, it sits down on its lip. A round button has a radius of half
// its height.
void button(eng::Painter& p, const eng::Rect& r, float radius, eng::Color4 accent, float k,
            bool pressed = false);
// A glyph in the square `box`, its strokes `k`-scaled.
void glyph(eng::Painter& p, Glyph g, const eng::Rect& box, eng::Color4 colour, float k);
// A small "Ad" tag at the top-left corner of `r`, as ads carry.
void adTag(eng::Painter& p, const eng::Rect& r, float k);
// A soft veil over the game under a card.
void veil(eng::Painter& p, const eng::Rect& screen);

}  // namespace desktop::style
