#pragma once
// Window procedures that call an object's method, and hidden utility windows served by one.
//
// MakeObjectInstance turns a method taking a TMessage into a real WNDPROC: the value can be
// installed with SetWindowLongPtrA(GWLP_WNDPROC), compared with other procedures and passed to
// CallWindowProcA. The method receives the message with Result 0 and its Result is the
// procedure's answer.
#include <win/WinDef.h>
#include <win/WinUser.h>

#include <vcl/Closure.h>
#include <vcl/Messages.h>

namespace vcl {

using TWndMethod = TClosure<void(TMessage& Message)>;

// Raises EOutOfResources when no procedure is left, EInvalidOperation for an empty method.
win::WNDPROC MakeObjectInstance(const TWndMethod& Method);
// Anything not made by MakeObjectInstance, or freed already, is ignored.
void FreeObjectInstance(win::WNDPROC ObjectInstance);

// A hidden top-level window of class "TPUtilWindow" whose procedure is Method (an empty method
// leaves it with DefWindowProcA). Raises EOutOfResources when the window cannot be made.
win::HWND AllocateHWnd(const TWndMethod& Method);
// Destroys the window and releases its procedure.
void DeallocateHWnd(win::HWND Wnd);

// The platform the system reports through GetVersion: VER_PLATFORM_WIN32_NT (2) or
// VER_PLATFORM_WIN32_WINDOWS (1) or VER_PLATFORM_WIN32s (0); read again whenever the class
// library's package is loaded.
constexpr int VER_PLATFORM_WIN32s = 0;
constexpr int VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr int VER_PLATFORM_WIN32_NT = 2;
extern int Win32Platform;
extern int Win32MajorVersion;
extern int Win32MinorVersion;
void InitPlatformId();

}  // namespace vcl
