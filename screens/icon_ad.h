// The icon advertisement of the front-end screens: a pulsing frame that
// stands far off screen until the screen decides to show the host's icon ad
// in it, or to hide both.
#pragma once

#include <memory>

#include "engine/actions/action.h"
#include "engine/core/sprite.h"

namespace game {

inline constexpr const char* kIconAdFrameImage = "Ad_Button_UI.png";
inline constexpr int kIconAdFrameZ = 50;
inline constexpr eng::Size kIconAdSize{100, 100};

// The frame's idle pulse: 1.1 and back to 1.0, 0.5 s each, for ever.
std::shared_ptr<eng::Action> iconAdFramePulse();

// Moves the frame to `framePosition` and shows the icon ad centred at
// `adCentre` (design units).
void showIconAdIn(eng::Sprite& frame, eng::Vec2 framePosition, eng::Vec2 adCentre);
// Hides the icon ad and its frame.
void hideIconAdWith(eng::Sprite& frame);
// Shows the icon ad in its frame when the host has one loaded, else hides both.
void showIconAdIfLoaded(eng::Sprite& frame, eng::Vec2 framePosition, eng::Vec2 adCentre);

}  // namespace game
