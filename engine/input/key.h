#pragma once

namespace eng {

// Keys the game can be told about; the desktop maps Escape and Backspace to Back.
enum class Key { Back, Menu, Other };

}  // namespace eng
