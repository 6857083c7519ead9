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
// The number of live GDI or USER objects of the process. (Wine answers 0 for USER objects,
// so the leak checks that count windows and menus hold on this platform only.)
DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags);

// The Windows version: the major version in the low byte, the minor version in the next
// byte, and bit 31 clear on Windows NT (set on the Windows 95 family). By default an NT 4.0
// system (0x00000004 | build); win::xev::SetEmulatedVersion (Desktop.h) changes it.
DWORD WINAPI GetVersion();
// The identifier of the calling thread.
DWORD WINAPI GetCurrentThreadId();
// Milliseconds of the desktop's clock: logical on the headless desktop (see DesktopHost.h).
DWORD WINAPI GetTickCount();

// The calling thread's last error code, which a failing call sets where Windows sets one
// (a call that succeeds leaves it as it was).
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_CLASS_DOES_NOT_EXIST = 1411;
DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD errorCode);

}  // namespace win
