// Where the desktop host draws its ads and cards in a window of a given size
// (window pixels, origin top-left). Sizes follow the window height so the
// cards look the same at any window size.
#pragma once

#include "engine/core/math.h"
#include "host/parental_gate.h"

namespace desktop {

struct HostLayout {
  eng::Size window;
  float scale = 1;            // window height over the 768 pixels the sizes are given at
  eng::Rect screen;           // the whole window: full-screen cards take every touch
  eng::Rect rectangleBanner;  // the rectangle banner, in the middle of the window
  eng::Rect panel;            // the panel of every card
  eng::Rect closeButton;      // on the panel's top-right corner
  // Centres of the panel's lines of text: its title and two lines below it.
  eng::Vec2 title, line1, line2;
  // The gate's keys, five to a row in two rows, in reading order, and the
  // middle of the dots above them that fill as the right digits are pressed.
  ParentalGate::Keys keypad;
  eng::Vec2 progress;

  static HostLayout forWindow(eng::Size window);
  // The top banner strip for a banner `height` pixels tall.
  eng::Rect topBanner(int height) const;
};

}  // namespace desktop
