#pragma once
// The screen surface of the headless desktop, composed from the top-level windows' backing
// stores when someone reads it, and only where something changed.
#include <win/WinDef.h>

#include "Surface.h"

namespace win::detail {

// The screen with the shown top-level windows drawn on it bottom to top, as they are now:
// the parts that changed since the last composition are composed again first.
Surface& ComposeScreen();

// Forgets the composed screen and its damage: the next look composes and reports the whole
// screen, as for a fresh desktop.
void ForgetScreen();

// A context on the screen (GetDC of no window). Getting one composes nothing; the screen is
// composed when a call draws on or reads through it.
HDC CreateScreenDC();

}  // namespace win::detail
