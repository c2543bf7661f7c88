// The desktop host's banners, icon ad and cards, drawn in the game's house
// style in window pixels.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "host/desktop_host.h"
#include "host/house_style.h"

namespace desktop {
namespace {

// Text heights at a window 768 pixels tall.
constexpr float kTitleText = 44, kBodyText = 26, kKeyText = 44;
// The key radius is also used by drawCard for the keypad; the card radius rounds the tiles under a
// page's words. Both are multiplied by the layout's scale where they are used.
constexpr float kKeyRadius = 22, kCardRadius = 28;
// The gate's dots of right digits pressed: their radius and the gap between their middles.
constexpr float kDotRadius = 8, kDotGap = 28;

// What each page card says, and the gate's name for it.
struct PageWords {
  Card card;
  const char* gateTitle;
  const char* title;
  const char* line1;
  const char* line2;
};
// The gate in front of a page shows gateTitle, while the page itself shows title and its lines. An
// empty line2 means there is no second line, and drawCard skips it.
constexpr PageWords kPages[] = {
    {Card::MoreApps, "More apps", "More apps", "The page of more apps opens here", ""},
    {Card::RatingPrompt, "Rate this app", "Rate Pinecamp", "The rating prompt opens here", ""},
    {Card::AppStore, "App store", "App store", "A phone would open the app store here,",
     "at the page of the app in the ad"},
};

// A card without an entry gets the first one, so the reference returned is valid for any card. It
// points into the constant table and never dangles.
const PageWords& wordsOf(Card page) {
  for (const PageWords& w : kPages)
    if (w.card == page) return w;
  return kPages[0];
}

// The accent of each key of the gate's keypad, in reading order.
constexpr eng::Color4 kKeyColours[] = {style::kBlue,   style::kTeal,  style::kGrass, style::kOrange,
                                       style::kViolet, style::kPink,  style::kBlue,  style::kTeal,
                                       style::kGrass,  style::kOrange};
// drawCard indexes the colours by key number, so a keypad with more keys than colours would read
// past the end of the array.
static_assert(std::size(kKeyColours) == ParentalGate::kKeys);

eng::Vec2 centreOf(const eng::Rect& r) {
  return {r.midX(), r.midY()};
}

// Rounds up, so the countdown shows 1 until the time is used up: 4.2 gives 5 and 0.1 gives 1. The
// tiny subtraction keeps a rounding error such as 3.0000000001 from showing as 4, and the maximum
// keeps a negative rest at 0.
int secondsLeft(double left) {
  return std::max(0, static_cast<int>(std::ceil(left - 1e-9)));
}

}  // namespace

void DesktopHost::draw(eng::Painter& painter) {
  // Must come before layout(), which prefers this size to the director's window. Pointer positions
  // are later tested against the same layout, so touches land where things were drawn.
  painted_ = painter.size();
  const HostLayout l = layout();
  const float k = l.scale;
  if (topBanner_ && settings_.bannerHeight > 0) {
    // The banner height is in real window pixels and is not scaled, unlike the 3 * k edge below
    // it.
    const eng::Rect strip = l.topBanner(settings_.bannerHeight);
    painter.fillRect(strip, style::kOutline);
    eng::Rect face = strip;
    // The cream face is shorter than the dark strip already painted, which leaves a dark edge
    // along the bottom. At scale 1 a 50 pixel banner has a 47 pixel face; the maximum keeps a very
    // low banner from getting a negative height.
    face.size.height = std::max(0.0f, face.size.height - 3 * k);
    painter.fillRect(face, style::kCream);
    style::adTag(painter, strip, k);
    painter.drawText("Ad banner", centreOf(strip), strip.size.height * 0.45f, style::kOutline);
  }
  if (rectangleBanner_) drawRectangleBanner(painter, l);
  if (const auto icon = iconAd()) {
    // The corner radius follows the shorter side, so an icon that is not square still gets even
    // corners.
    const float side = std::min(icon->size.width, icon->size.height);
    style::button(painter, *icon, side * 0.24f, style::kViolet, k, iconPressed_);
    style::glyph(painter, style::Glyph::Star, *icon, style::kSunshine, k);
    style::adTag(painter, *icon, k);
  }
  // Drawn last, so that the card lies over the banners and the icon. Cards behind the front one
  // wait undrawn.
  if (!cards_.empty()) drawCard(painter, l, cards_.front());
}

void DesktopHost::drawCard(eng::Painter& painter, const HostLayout& l, const Shown& shown) {
  const float k = l.scale;
  const eng::Vec2 centre = centreOf(l.screen);
  const eng::Vec2 below{centre.x, centre.y + 60 * k};
  switch (shown.card) {
    case Card::Interstitial:
    case Card::RewardedVideo: {
      // An ad fills the screen: a muted sky, a panel, and its countdown.
      const bool video = shown.card == Card::RewardedVideo;
      painter.fillRect(l.screen, video ? style::muted(style::kViolet) : style::kSky);
      style::panel(painter, l.panel, k);
      painter.drawText(video ? "Video ad" : "Advertisement", l.title, kTitleText * k,
                       style::kOutline);
      // A square of 120 with a corner radius of 60 comes out as a circle around the middle of the
      // screen. The countdown sits 120 below that middle, which is 60 below the badge's edge.
      const eng::Rect badge{centre.x - 60 * k, centre.y - 60 * k, 120 * k, 120 * k};
      style::button(painter, badge, 60 * k, video ? style::kTeal : style::kOrange, k);
      style::glyph(painter, video ? style::Glyph::Play : style::Glyph::Star, badge, style::kWhite,
                   k);
      painter.drawText(std::string(video ? "reward in " : "closes in ") +
                           std::to_string(secondsLeft(shown.left)) + " s",
                       {centre.x, below.y + 60 * k}, kBodyText * k, style::kOutline);
      // Leaves before the close button is drawn, in step with cardPointer, which accepts no close
      // on a rewarded video.
      if (video) return;
      break;
    }
    case Card::ParentalGate: {
      style::veil(painter, l.screen);
      style::panel(painter, l.panel, k);
      const GateWords words = shown.gate.words(wordsOf(shown.page).gateTitle);
      painter.drawText(words.page, l.title, kTitleText * k, style::kOutline);
      painter.drawText(words.who, l.line1, kBodyText * k, style::kOutline);
      painter.drawText(words.how, l.line2, kBodyText * k, style::kOutline);
      for (int i = 0; i < ParentalGate::kDigits; ++i) {
        // Dot 1 sits on the middle of the row, so dots 0, 1 and 2 stand at -28, 0 and 28 times the
        // scale.
        const eng::Vec2 at{l.progress.x + (i - 1) * kDotGap * k, l.progress.y};
        const float r = kDotRadius * k;
        painter.fillRoundedRect({at.x - r, at.y - r, 2 * r, 2 * r}, r, style::kOutline);
        // The inner disc is inset by 0.35 of the radius: at scale 1 a disc of 5.2 lies on one of
        // 8, leaving a dark ring of 2.8.
        const float in = r * 0.35f;
        painter.fillRoundedRect({at.x - r + in, at.y - r + in, 2 * (r - in), 2 * (r - in)}, r - in,
                                i < shown.gate.pressedRight() ? style::kGrass : style::kCreamEdge);
      }
      const std::optional<int> held = shown.gate.heldKey();
      for (int i = 0; i < ParentalGate::kKeys; ++i) {
        const eng::Rect& key = l.keypad[i];
        // An empty optional equals no number, so without a held key none is drawn as pressed.
        const bool down = held == i;
        style::button(painter, key, kKeyRadius * k, kKeyColours[i], k, down);
        // The digit moves down with the pressed key; otherwise it would seem to float above it.
        const float sink = down ? 5 * k : 0;
        // The label is the digit the gate placed at this position, not the position itself, while
        // the colour belongs to the position.
        painter.drawText(std::to_string(shown.gate.keypad()[i]),
                         {key.midX(), key.midY() - 3 * k + sink}, kKeyText * k, style::kWhite);
      }
      break;
    }
    case Card::MoreApps:
    case Card::RatingPrompt:
    case Card::AppStore: {
      style::veil(painter, l.screen);
      style::panel(painter, l.panel, k);
      const PageWords& words = wordsOf(shown.card);
      painter.drawText(words.title, l.title, kTitleText * k, style::kOutline);
      painter.drawText(words.line1, l.line1, kBodyText * k, style::kOutline);
      if (*words.line2) painter.drawText(words.line2, l.line2, kBodyText * k, style::kOutline);
      drawPagePicture(painter, l, shown.card);
      break;
    }
  }
  // Reached by all cards but the rewarded video, and drawn after the panel because the button
  // overlaps its corner.
  style::button(painter, l.closeButton, l.closeButton.size.height / 2, style::kTomato, k);
  style::glyph(painter, style::Glyph::Cross, l.closeButton, style::kWhite, k);
}

// The rectangle banner: a panel holding a little landscape picture, and "Ad".
void DesktopHost::drawRectangleBanner(eng::Painter& painter, const HostLayout& l) {
  const float k = l.scale;
  const eng::Rect& r = l.rectangleBanner;
  style::panel(painter, r, k);
  const float in = 18 * k;
  // At scale 1 the banner is 300 by 250, so the picture is 264 wide and 137 high: its bottom lies
  // at 0.62 * 250 = 155 from the banner's top, leaving 95 for the word below.
  const eng::Rect picture{r.minX() + in, r.minY() + in, r.size.width - 2 * in,
                          r.size.height * 0.62f - in};
  painter.fillRoundedRect(picture, 14 * k, style::kSky);
  const float sun = picture.size.height * 0.36f;
  painter.fillRoundedRect({picture.minX() + sun * 0.5f, picture.minY() + sun * 0.3f, sun, sun},
                          sun / 2, style::kSunshine);
  // The hill takes the lowest 45 percent of the picture. The sun ends about 47 percent down, so
  // the two do not touch.
  const float hill = picture.size.height * 0.45f;
  painter.fillRoundedRect({picture.minX(), picture.maxY() - hill, picture.size.width, hill}, 14 * k,
                          style::kForest);
  painter.drawText("Ad", {r.midX(), picture.maxY() + (r.maxY() - picture.maxY()) * 0.45f},
                   kTitleText * k, style::kOutline);
  style::adTag(painter, r, k);
}

// Below a page's words, what the page would hold: app tiles, the rating's
// stars, the way to the store.
void DesktopHost::drawPagePicture(eng::Painter& painter, const HostLayout& l, Card page) {
  const float k = l.scale;
  constexpr style::Glyph kTiles[] = {style::Glyph::Star, style::Glyph::Play, style::Glyph::Tick};
  constexpr eng::Color4 kTileColours[] = {style::kOrange, style::kTeal, style::kPink};
  // Pages have no keypad; its second key merely lends a size and a height that already follow the
  // window. At scale 1 a key of 84 gives tiles of 100.8 with gaps of 40.3, starting 225.2 below
  // the panel's top.
  const eng::Rect& first = l.keypad[1];
  const float side = first.size.width * 1.2f, gap = side * 0.4f;
  const float top = first.minY() + first.size.height * 0.3f;
  switch (page) {
    case Card::MoreApps:
      for (int i = 0; i < 3; ++i) {
        const eng::Rect tile{l.panel.midX() + (i - 1) * (side + gap) - side / 2, top, side, side};
        style::button(painter, tile, kCardRadius * k, kTileColours[i], k);
        style::glyph(painter, kTiles[i], tile, style::kWhite, k);
      }
      break;
    case Card::RatingPrompt:
      for (int i = 0; i < 5; ++i) {
        const float star = side * 0.9f;
        // Star 2 is centred on the panel and its neighbours are 1.15 star widths apart. At scale 1
        // the five stars span about 508 of the panel's 640.
        const eng::Rect box{l.panel.midX() + (i - 2) * star * 1.15f - star / 2, top, star, star};
        style::glyph(painter, style::Glyph::Star, box, style::kOutline, k);
        // A smaller yellow star over the dark one leaves an outline. Its top inset is a little
        // larger than its side inset, which shifts it down slightly.
        const float in = star * 0.09f;
        style::glyph(painter, style::Glyph::Star,
                     {box.minX() + in, box.minY() + in * 1.2f, star - 2 * in, star - 2 * in},
                     style::kSunshine, k);
      }
      break;
    // drawCard passes just the three page cards, so this is the store page.
    default: {
      const eng::Rect tile{l.panel.midX() - side / 2, top, side, side};
      style::button(painter, tile, kCardRadius * k, style::kBlue, k);
      style::glyph(painter, style::Glyph::Arrow, tile, style::kWhite, k);
      break;
    }
  }
}

}  // namespace desktop
