#pragma once
// GDI: the SDK's, mapped into namespace win.
#include <win/Win32Api.h>

namespace win::xev {

// Text is drawn as the system draws it (its font smoothing setting); the call only reports
// the setting asked for before, so that code written for the headless platform runs unchanged.
bool SetTextAntialiasing(bool enabled);

}  // namespace win::xev
