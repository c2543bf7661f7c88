// Where the desktop host draws its ads and cards in a window of a given size
// (window pixels, origin top-left). Sizes follow the window height so the
// cards look the same at any window size.
#pragma once

#include "engine/core/math.h"

namespace desktop {

struct HostLayout {
  eng::Size window;
  eng::Rect screen;           // the whole window: full-screen cards take every touch
  eng::Rect rectangleBanner;  // the rectangle banner, in the middle of the window
  eng::Rect closeButton;      // top-right corner of a full-screen card
  eng::Rect panel;            // the grown-up panel and the page cards
  eng::Rect holdButton;       // the button of the parental gate

  static HostLayout forWindow(eng::Size window);
  // The top banner strip for a banner `height` pixels tall.
  eng::Rect topBanner(int height) const;
};

}  // namespace desktop
