// The kayak race's tables shared by its course and its play.
#pragma once

namespace game::kayak {

// The result popup's sounds, at the start and after the win.
inline constexpr char kPopupOpen[] = "pop_up_open.mp3";
inline constexpr char kPopupClose[] = "pop_up_close.mp3";

}  // namespace game::kayak
