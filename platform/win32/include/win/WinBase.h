#pragma once
// On the real Windows API this header is the SDK's, mapped into namespace win.
#include <win/Win32Api.h>
