#pragma once
// KERNEL32 services.
#include <win/WinDef.h>

namespace win {

// number * numerator / denominator with a 64-bit intermediate, rounded to the nearest
// integer with halves away from zero; -1 when the denominator is 0 or the result does not
// fit in 32 bits.
int WINAPI MulDiv(int number, int numerator, int denominator);

constexpr DWORD GR_GDIOBJECTS = 0;
constexpr DWORD GR_USEROBJECTS = 1;

// The pseudo handle of the calling process.
HANDLE WINAPI GetCurrentProcess();
// The number of live GDI or USER objects of the process.
DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags);

// The Windows version: the major version in the low byte, the minor version in the next
// byte, and bit 31 clear on Windows NT (set on the Windows 95 family). By default an NT 4.0
// system (0x00000004 | build); win::xev::SetEmulatedVersion (Desktop.h) changes it.
DWORD WINAPI GetVersion();
// The identifier of the calling thread.
DWORD WINAPI GetCurrentThreadId();
// Milliseconds of the desktop's clock: logical on the headless desktop (see DesktopHost.h).
DWORD WINAPI GetTickCount();

}  // namespace win
