// The banner fit: an activity layer shrinks vertically towards its bottom
// edge by the top banner's share of the screen height, so the banner never
// covers the scene.
#pragma once

#include "engine/core/node.h"

namespace game {

// Runs GameApplication::fitUnderBanner(node) now and then every second for
// as long as the node lives; it halts while the engine is paused.
void viewScale(eng::Node* node);

// The banner's share of the screen: bannerPixels / Device_Resosultion_Height;
// 0, with one warning, before the launch has measured the screen or for a
// height that is negative or not below the screen height.
float bannerShare(int bannerPixels);

}  // namespace game
