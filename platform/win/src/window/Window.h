#pragma once
// The window objects behind HWND values and the class registry, shared by the window
// layer's files. Geometry: `rect` is the window rectangle in the parent's client
// coordinates (screen coordinates for a top-level window); `client` is the client area in
// window coordinates (relative to the window rectangle's top-left corner).
#include <win/WinUser.h>

#include <memory>
#include <string>
#include <vector>

#include "Damage.h"
#include "Surface.h"

namespace win::detail {

struct WindowClass {
  ATOM atom = 0;
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;  // the module that registered it; any module finds a system class
  bool system = false;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  int windows = 0;  // live windows of the class: it cannot be unregistered while any exist
};

struct Window {
  HWND self = nullptr;
  WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  HWND parent = nullptr;       // child windows only
  HWND owner = nullptr;        // top-level windows only
  std::vector<HWND> children;  // top of the z-order first
  HINSTANCE instance = nullptr;
  RECT rect{0, 0, 0, 0};
  RECT client{0, 0, 0, 0};
  RECT restore{0, 0, 0, 0};  // the normal rectangle while minimized or maximized
  std::string text;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  bool destroying = false;
  // Created visible and not sent WM_SIZE and WM_MOVE yet: its first position change sends them.
  bool sizeMoveDue = false;
  bool ncActive = false;  // the caption looks active (WM_NCACTIVATE)
  // Pending painting: a bounding box of the invalid client area, in client coordinates.
  bool needsPaint = false;
  bool needsErase = false;
  bool needsFrame = false;  // WM_NCPAINT is due with the next painting
  RECT update{0, 0, 0, 0};
  bool inPaint = false;
  // The backing store of a top-level window, as large as the window rectangle; children
  // paint into their top-level window's store.
  std::unique_ptr<Surface> surface;
  // What painting changed in the store since the desktop last looked (store coordinates).
  DamageList damage;

  bool IsChild() const { return (style & WS_CHILD) != 0; }
};

// Null for 0, stale and foreign handles.
Window* FindWindowObject(HWND hwnd);
// The window table (kind kWindow, counted as USER objects).
HWND AddWindowObject(std::unique_ptr<Window> window);
std::unique_ptr<Window> RemoveWindowObject(HWND hwnd);
// Every live window, in creation order of their slots.
std::vector<HWND> AllWindows();

// Top-level windows from the top of the z-order down; topmost windows come first.
std::vector<HWND>& TopLevelOrder();
// The z-order a window takes part in: its parent's children, or the top-level windows (null
// for a child whose parent is gone).
std::vector<HWND>* Siblings(const Window& w);
// Puts a window on top of its band among its siblings (topmost or not), and the owned windows
// of a top-level window above it.
void BringToTopOfBand(HWND hwnd);

// The class `name` (or atom) of module `instance`, the process's module for a null one, and
// otherwise the system class of that name; null when there is neither.
WindowClass* FindClass(LPCSTR name, HINSTANCE instance);
// Registers a class of the platform's own (the menu window's), which every module finds and
// GetClassInfoA finds with a null instance.
ATOM RegisterSystemClass(const WNDCLASSA* wndClass);
// The system classes that exist before a program registers anything (the MDI client's),
// registered on the registry's first use.
inline constexpr char kMdiClientClass[] = "MDICLIENT";
void RegisterMdiClientClass();
bool IsMdiClient(const Window* w);

// The top-level window that contains `hwnd` (itself when top-level); null when invalid.
Window* TopLevelOf(Window* w);
// The window's rectangle and client area in screen coordinates.
RECT ScreenRect(const Window* w);
RECT ScreenClientRect(const Window* w);
// Visible itself and through all its ancestors.
bool IsShown(const Window* w);

}  // namespace win::detail
