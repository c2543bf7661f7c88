/*
 * Works out where the host's banners, panel and buttons lie in a window, scaling the design sizes
 * by the window's height alone.
 */
#include "host/host_layout.h"

namespace desktop {
namespace {

// Sizes at a window 768 pixels tall.
constexpr float kDesignHeight = 768;
constexpr eng::Size kRectangleBanner{300, 250};
constexpr float kCloseSize = 64, kCloseMargin = 16;
constexpr eng::Size kPanel{640, 400};
constexpr eng::Size kHoldButton{260, 96};
constexpr float kHoldButtonBelowCentre = 70;

eng::Rect centred(float cx, float cy, eng::Size size) {
  return {cx - size.width / 2, cy - size.height / 2, size.width, size.height};
}

eng::Size scaled(eng::Size size, float k) {
  return {size.width * k, size.height * k};
}

}  // namespace

HostLayout HostLayout::forWindow(eng::Size window) {
  const float k = window.height / kDesignHeight;
  const float cx = window.width / 2, cy = window.height / 2;
  HostLayout l;
  l.window = window;
  l.screen = {0, 0, window.width, window.height};
  l.rectangleBanner = centred(cx, cy, scaled(kRectangleBanner, k));
  const float close = kCloseSize * k;
  // In a 1024 by 768 window k is 1, so the left edge is 1024 - 16 - 64 = 944 and the top is 16.
  l.closeButton = {window.width - kCloseMargin * k - close, kCloseMargin * k, close, close};
  l.panel = centred(cx, cy, scaled(kPanel, k));
  l.holdButton = centred(cx, cy + kHoldButtonBelowCentre * k, scaled(kHoldButton, k));
  return l;
}

eng::Rect HostLayout::topBanner(int height) const {
  // The height is already in window pixels, so unlike the other sizes it is not scaled.
  return {0, 0, window.width, static_cast<float>(height)};
}

}  // namespace desktop
