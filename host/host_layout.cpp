#include "host/host_layout.h"

namespace desktop {
namespace {

// Sizes at a window 768 pixels tall.
constexpr float kDesignHeight = 768;
constexpr eng::Size kRectangleBanner{300, 250};
// The close button sits on the panel's top-right corner, its centre this far in.
constexpr float kCloseSize = 64, kCloseInset = 14;
constexpr eng::Size kPanel{640, 440};
// The panel's lines of text, down from its top edge.
constexpr float kTitleDown = 58, kLine1Down = 112, kLine2Down = 150, kProgressDown = 178;
// The keypad: its top down from the panel's top, the keys and the gaps between them.
constexpr float kKeypadDown = 200;
constexpr float kKeySize = 84, kKeyGap = 14;
constexpr int kKeysPerRow = 5;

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
  l.scale = k;
  l.screen = {0, 0, window.width, window.height};
  l.rectangleBanner = centred(cx, cy, scaled(kRectangleBanner, k));
  l.panel = centred(cx, cy, scaled(kPanel, k));
  const float close = kCloseSize * k;
  l.closeButton = {l.panel.maxX() - kCloseInset * k - close / 2,
                   l.panel.minY() + kCloseInset * k - close / 2, close, close};
  const float top = l.panel.minY();
  l.title = {cx, top + kTitleDown * k};
  l.line1 = {cx, top + kLine1Down * k};
  l.line2 = {cx, top + kLine2Down * k};
  l.progress = {cx, top + kProgressDown * k};
  const float rowWidth = kKeysPerRow * kKeySize + (kKeysPerRow - 1) * kKeyGap;
  for (int i = 0; i < ParentalGate::kKeys; ++i) {
    const int row = i / kKeysPerRow, column = i % kKeysPerRow;
    l.keypad[i] = {cx + (column * (kKeySize + kKeyGap) - rowWidth / 2) * k,
                   top + (kKeypadDown + row * (kKeySize + kKeyGap)) * k, kKeySize * k,
                   kKeySize * k};
  }
  return l;
}

eng::Rect HostLayout::topBanner(int height) const {
  // The height is already in window pixels, so unlike the other sizes it is not scaled.
  return {0, 0, window.width, static_cast<float>(height)};
}

}  // namespace desktop
