// Key releases as the game hears them.
#pragma once

namespace eng {

// The back key, or any other key. The window delivers only the back key
// (Escape, Backspace, AC Back, the mouse's back button), as a phone does; a
// scenario's `key other` still tries what any other key would do.
enum class Key { Back, Other };

}  // namespace eng
