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
// exit code 0, and a modal loop ends as cancelled: a headless run never waits. A live back
// end changes that, and the clock, through DesktopHost.h.
#include <win/WinUser.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace win::xev {

// ---- The desktop -------------------------------------------------------------------------

constexpr int kDefaultDesktopWidth = 1024;
constexpr int kDefaultDesktopHeight = 768;

// FALSE for a size below 1 or above 8192 pixels on either side.
BOOL SetDesktopSize(int width, int height);
SIZE GetDesktopSize();

// Back to a fresh desktop: every window destroyed (with its messages), the queue, the
// pending quit and the input emptied, no active window, focus or capture, all keys up, the
// cursor at (0, 0), the screen to be composed and reported afresh. Classes and hooks stay. For
// tests that need a clean start.
void ResetDesktop();

// A new 32-bit bitmap (release it with DeleteObject) of the composed screen, or of one
// window's rectangle with its frame as the window painted it; null for an invalid window.
HBITMAP CaptureScreen();
HBITMAP CaptureWindow(HWND hwnd);
// The same as a PNG file; false when the window is invalid or the file cannot be written.
bool SaveScreenPng(const std::string& path);
bool SaveWindowPng(HWND hwnd, const std::string& path);

// ---- What changed on the screen ----------------------------------------------------------
//
// The screen is composed lazily: getting a screen context (GetDC(0)) composes nothing, and
// the screen is composed when its pixels are read (a capture, a read or a drawing call
// through a screen context, ComposedScreen), and then only where it changed since the last
// composition. Changes are recorded as damage rectangles:
//   - drawing into a shown top-level window or its children (through BeginPaint, GetDC,
//     GetWindowDC: window frames, menu bars, client areas, popup menus and their entries),
//     as the rectangles the drawing calls touched;
//   - a top-level window or popup shown, hidden, minimized, restored, destroyed, moved,
//     resized or moved in the stacking order: its old and its new rectangle;
//   - drawing through a screen context: the rectangles it touched (kept on the screen until
//     a composition finds a window changed over them, as a real screen keeps them until a
//     window repaints there);
//   - a new desktop size: the whole screen.
//
// A presenter (a live back end that shows the screen in a real window) asks for the damage
// and copies just those rectangles:
//   for (;;) {
//     const std::vector<RECT> damage = xev::TakeScreenDamage();
//     if (damage.empty()) { wait for input or a timer; continue; }
//     const xev::ScreenPixels screen = xev::ComposedScreen();
//     for (const RECT& r : damage) put r of screen.pixels on the display;
//   }

// The screen's pixels after composing what changed: 0x00RRGGBB (the TrueColor layout of a
// 24-bit X visual and of a top-down 32-bit DIB), rows top down, `width` pixels a row. The
// pointer stays valid until the desktop's size changes or ResetDesktop.
struct ScreenPixels {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};
ScreenPixels ComposedScreen();

// The rectangles of the screen that changed since the last call, in screen coordinates,
// inside the desktop and not overlapping one another (rectangles that meet are merged, and
// past a few dozen they become one bounding box). The first call, and the first after the
// desktop's size changed, return the whole screen; a call with nothing changed returns none.
// Taking the damage composes nothing and does not change what ComposedScreen composes.
std::vector<RECT> TakeScreenDamage();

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
// Press, release, press, release. Any second press of a button within GetDoubleClickTime()
// of the first, on the same window and within SM_CXDOUBLECLK x SM_CYDOUBLECLK of it, is a
// double click (WM_LBUTTONDBLCLK for windows of a CS_DBLCLKS class, WM_NCLBUTTONDBLCLK
// outside the client area); a third press starts over.
void DoubleClick(MouseButton button = MouseButton::Left);
// The wheel turned by `delta` (WHEEL_DELTA a notch, positive away from the user):
// WM_MOUSEWHEEL to the focus window (the active window when nothing has it).
void Wheel(int delta);
// WM_CHAR of a character that no key of the US layout types (a live back end's text).
void TypeCharacter(unsigned char ch);
// Time passes: the headless clock moves on by `ms` before the next step (due timers fire,
// a press after it is no double click). Every other step takes 10 ms.
void Wait(DWORD ms);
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
//   wheel DELTA           the wheel turned (120 a notch away from the user, -120 towards)
//   wait MS               time passes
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
