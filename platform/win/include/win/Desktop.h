#pragma once
// Extensions of this platform (namespace win::xev): the headless desktop that stands in for
// the screen, the scripted input that stands in for the user, the version the system
// reports, and window procedures bound to an object.
//
// The desktop is a 32-bit screen of a set size that composes the shown top-level windows in
// z-order (topmost windows, such as popup menus, above the others), each with its classic
// 3D frame, caption, menu bar and client area as the window painted it.
//
// Input is a list of steps (mouse moves, button presses and releases, key presses and
// releases) that are delivered lazily: the next step enters the thread's queue only when
// the queue is empty, as the messages Windows would post for it (WM_MOUSEMOVE,
// WM_LBUTTONDOWN, WM_NCLBUTTONDOWN with the hit-test code, WM_KEYDOWN, WM_SYSKEYDOWN ...)
// to the window with the capture, under the cursor, or with the focus (the active window
// when nothing has it). A button press first activates the top-level window it falls on.
// When the queue is empty and no step is left, GetMessageA returns 0 as for a WM_QUIT with
// exit code 0, and a modal loop ends as cancelled: a headless run never waits.
#include <win/WinUser.h>

#include <functional>
#include <string>

namespace win::xev {

// ---- The desktop -------------------------------------------------------------------------

constexpr int kDefaultDesktopWidth = 1024;
constexpr int kDefaultDesktopHeight = 768;

// FALSE for a size below 1 or above 8192 pixels on either side.
BOOL SetDesktopSize(int width, int height);
SIZE GetDesktopSize();

// Back to a fresh desktop: every window destroyed (with its messages), the queue, the
// pending quit and the input emptied, no active window, focus or capture, all keys up, the
// cursor at (0, 0). Classes and hooks stay. For tests that need a clean start.
void ResetDesktop();

// A new 32-bit bitmap (release it with DeleteObject) of the composed screen, or of one
// window's rectangle with its frame as the window painted it; null for an invalid window.
HBITMAP CaptureScreen();
HBITMAP CaptureWindow(HWND hwnd);
// The same as a PNG file; false when the window is invalid or the file cannot be written.
bool SaveScreenPng(const std::string& path);
bool SaveWindowPng(HWND hwnd, const std::string& path);

// ---- Scripted input ----------------------------------------------------------------------

enum class MouseButton { Left, Right, Middle };

// Modifier keys for PressKey (the values of RegisterHotKey's MOD_ constants).
constexpr UINT kModAlt = 0x0001;
constexpr UINT kModControl = 0x0002;
constexpr UINT kModShift = 0x0004;

// Each call appends steps after those already waiting.
void MoveMouse(int x, int y);
void ButtonDown(MouseButton button = MouseButton::Left);
void ButtonUp(MouseButton button = MouseButton::Left);
// Press and release at the cursor.
void Click(MouseButton button = MouseButton::Left);
// Press, release, a second press (WM_LBUTTONDBLCLK for windows of a CS_DBLCLKS class) and
// release.
void DoubleClick(MouseButton button = MouseButton::Left);
void KeyDown(int vk);
void KeyUp(int vk);
// The modifiers go down, the key goes down and up, the modifiers go up.
void PressKey(int vk, UINT modifiers = 0);
// Each character as the key presses that type it on a US keyboard (with Shift where
// needed); false, and nothing appended, when a character has no key.
bool TypeText(const std::string& text);

// Appends the steps of a script in the text format, one command a line:
//   move X Y              the cursor to the screen point
//   click | rclick | dblclick
//   down left|right|middle, up left|right|middle
//   key NAME              a key with optional modifiers: key Down, key Alt+F, key Ctrl+Shift+F5
//   type TEXT             the rest of the line, typed
//   # a comment; blank lines are ignored
// Key names: letters and digits, F1 to F12, Left Right Up Down Home End PageUp PageDown
// Enter Esc Tab Space Backspace Insert Delete Alt Ctrl Shift Apps. On an error nothing is
// appended and `error`, when given, names the line and the fault.
bool QueueInputScript(const std::string& script, std::string* error = nullptr);

// True while steps are waiting.
bool InputPending();
// Forgets the waiting steps.
void ClearInput();

// The application's loop, for tests and tools: GetMessageA, TranslateMessage and
// DispatchMessageA until GetMessageA returns 0 (a WM_QUIT, or nothing queued and no input
// left). Returns the WM_QUIT's exit code, 0 when the input ran out.
int PumpUntilIdle();

// ---- Menu loops at rest ------------------------------------------------------------------

// A menu loop (a menu bar's, TrackPopupMenu's) is at rest when it has taken every message and
// no input step is left: its menus are open and painted. It then sends WM_ENTERIDLE
// (MSGF_MENU) to its owner and, after that, calls the handler set here. What the handler
// queues (a hover that opens a submenu, a key) the loop takes next; when it queues nothing the
// loop ends as cancelled. One handler for the thread; an empty one removes it. Programs that
// want a picture of an open menu call vcl::CaptureOpenMenu (<vcl/MenuCapture.h>), built on it.
void SetMenuRestHandler(std::function<void()> handler);

// ---- The reported version ----------------------------------------------------------------

// GetVersion's value: major version in the low byte, minor in the next, build number in
// the high word with bit 31 clear for Windows NT and set for the Windows 95 family (and
// Win32s with a major version below 4).
constexpr DWORD kVersionWindowsNT4 = 0x05650004;  // 4.0, build 1381
constexpr DWORD kVersionWindows95 = 0xC3B60004;   // 4.0, build 950
constexpr DWORD kVersionWin32s = 0x80000A03;      // 3.10
void SetEmulatedVersion(DWORD version);

// ---- Procedures bound to an object -------------------------------------------------------

using ProcThunkTarget = LRESULT (*)(void* context, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The number of procedures that can be live at once.
constexpr int kProcThunkCount = 4096;

// A real window procedure (a plain function pointer, so procedures compare by value) that
// calls target(context, ...). The procedures are a fixed pool of generated functions rather
// than code written at run time: no executable memory, nothing for the sanitizers to
// object to, and the same values in every run. Null when all kProcThunkCount are in use or
// `target` is null.
WNDPROC AllocateProcThunk(void* context, ProcThunkTarget target);
// Gives a procedure back to the pool; anything not from AllocateProcThunk is ignored. A
// freed procedure that is still called returns 0.
void FreeProcThunk(WNDPROC proc);

}  // namespace win::xev
