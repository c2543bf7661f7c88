// Something drawn above the game in window pixels and offered pointer input
// before the game: the desktop host's banners, ads and parental gate use it.
// Backends provide the painter; overlays never see SDL.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace eng {

// Window pixels, origin top-left.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual Size size() const = 0;
  virtual void fillRect(const Rect& pixels, Color4 colour) = 0;
  virtual void fillRoundedRect(const Rect& pixels, float radius, Color4 colour) = 0;
  // A convex polygon, its corners in order (either way round).
  virtual void fillPolygon(const std::vector<Vec2>& corners, Color4 colour) = 0;
  // Text centred on `centre`, `height` pixels tall.
  virtual void drawText(const std::string& text, Vec2 centre, float height, Color4 colour) = 0;
};

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void draw(Painter& painter) = 0;
  // A pointer event in window pixels; true when the overlay took it, so the
  // game never sees it.
  virtual bool onPointer(TouchEvent event, Vec2 pixel) = 0;
  // A key release; true when the overlay took it (something of its own is on
  // top), so the game never hears it.
  virtual bool onKey(Key) { return false; }
  // True while the overlay shows something full-screen in the app's place,
  // as a phone's ad activity does: the app is in the background under it.
  virtual bool coversApp() const { return false; }
  // Real time passing (the overlay runs on the wall clock of the window).
  virtual void advance(double dt) = 0;
};

}  // namespace eng
