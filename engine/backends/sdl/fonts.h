// TrueType fonts for labels, placeholders and overlays. A font named by a
// label is looked up in the asset directory; system font names, and files
// that are not there, fall back to Andika (or DejaVu Sans without it).
#pragma once

#include <SDL_ttf.h>

#include <string>

#include "engine/core/math.h"

namespace eng::sdl {

// The file a font name resolves to now; empty when not even the fallback exists.
std::string resolveFontFile(const std::string& name);

// An open font of `file` at `points` (at least 1), shared and kept open; null
// (with one warning) when the file cannot be opened.
TTF_Font* openFont(const std::string& file, int points);

// The fallback font at `points`, or null when there is none.
TTF_Font* fallbackFont(int points);

// The size of `text` (lines split at '\n') in `font`.
Size measureText(TTF_Font* font, const std::string& text);

// `text` rendered anti-aliased in `colour`, one line per '\n'; null for an
// empty text or on failure. The caller frees the surface.
SDL_Surface* renderText(TTF_Font* font, const std::string& text, Color4 colour);

}  // namespace eng::sdl
