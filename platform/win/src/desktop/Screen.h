#pragma once
// The screen surface of the headless desktop.
#include "Surface.h"

namespace win::detail {

// The screen with the shown top-level windows drawn on it bottom to top, as they are now.
Surface& ComposeScreen();

}  // namespace win::detail
