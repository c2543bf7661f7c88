// Key releases as the game hears them.
#pragma once

namespace eng {

// The back key, or any other key; the desktop maps Escape and Backspace to Back.
enum class Key { Back, Other };

}  // namespace eng
