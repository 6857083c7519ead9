#pragma once
// The live back end: the platform's desktop shown in one X11 window (through libxcb) and
// driven by the real mouse and keyboard.
//
// The window shows the desktop 1:1 from its top-left corner and has the desktop's size;
// resizing it resizes the desktop. While an X11Desktop is open it is the desktop's host
// (win/DesktopHost.h): GetMessageA and the modal loops wait on the X connection and the
// next timer without spinning, time is real, and X events enter the desktop's input path
// as the scripted input does (buttons, wheel, motion compressed to its last position, keys
// through a US-layout key map plus the Latin-1 text of keys without a virtual key). Losing
// the focus to another application releases the keys and buttons held and closes the menus.
// The window manager's close button posts WM_CLOSE to the close target; when the X window is
// destroyed from outside or the server goes away, the waits end as in the headless desktop
// (GetMessageA returns 0).
#include <win/DesktopHost.h>
#include <win/WinUser.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace win::live {

struct LiveOptions {
  std::string display;  // empty: $DISPLAY
  std::string title = "XEV Menus";
  bool useShm = true;  // MIT-SHM when the server offers it
};

struct PresentStats {
  std::uint64_t frames = 0;  // presents that put anything
  std::uint64_t pixels = 0;  // pixels put
};

class X11Desktop : public xev::DesktopHost {
 public:
  // Connects, makes and maps the window and installs itself as the desktop's host. Null,
  // with `error` saying why, when the display cannot be opened or has no 24-bit TrueColor
  // visual with 32-bit pixels.
  static std::unique_ptr<X11Desktop> Open(const LiveOptions& options, std::string* error);
  ~X11Desktop() override;  // uninstalls itself and closes the window
  X11Desktop(const X11Desktop&) = delete;
  X11Desktop& operator=(const X11Desktop&) = delete;

  DWORD Now() override;
  bool WaitIdle(DWORD timeoutMs) override;

  // WM_CLOSE goes to `hwnd` when the window is closed; with none (or a stale one) the
  // application is told to quit (WM_QUIT).
  void SetCloseTarget(HWND hwnd) { m_closeTarget = hwnd; }
  // A right click where no window lies posts `message` to the thread (0: the click is
  // ignored), for what a desktop's own menu or task bar would do.
  void SetBareDesktopMessage(UINT message) { m_bareDesktopMessage = message; }

  // Shows what changed on the desktop's screen since the last present (its damage), or all
  // of it after the X window was exposed.
  void Present();
  // Puts these rectangles of the screen as it is now, whatever changed.
  void PresentRects(const std::vector<RECT>& rects);

  std::uint32_t WindowId() const { return m_window; }
  bool UsesShm() const;
  const PresentStats& Stats() const { return m_stats; }

 private:
  struct Connection;  // the libxcb side, kept out of this header
  X11Desktop(std::unique_ptr<Connection> connection, const LiveOptions& options);
  // Takes the events that arrived; true when there were any.
  bool TakeEvents();
  void UpdateCursor();

  std::unique_ptr<Connection> m_x;
  std::uint32_t m_window = 0;
  HWND m_closeTarget = nullptr;
  UINT m_bareDesktopMessage = 0;
  HCURSOR m_shownCursor = nullptr;
  bool m_gone = false;    // the X window was destroyed, or the connection broke: nothing will come
  bool m_exposed = true;  // the X window lost its pixels: the next present puts all
  PresentStats m_stats;
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

}  // namespace win::live
