// Creating and destroying windows, with their messages in Windows' order.
#include <algorithm>

#include "MenuBridge.h"
#include "window/Activation.h"
#include "window/MessageQueue.h"
#include "window/NonClient.h"
#include "window/Timers.h"
#include "window/Window.h"

namespace win {

namespace detail {

namespace {

constexpr int kDefaultX = 40;
constexpr int kDefaultY = 40;
constexpr int kDefaultWidth = 480;
constexpr int kDefaultHeight = 360;

// The last steps of a window: children first, then the window leaves its parent's list or
// the z-order, the menu manager forgets it, and its handle goes stale.
void SendNcDestroyAndFree(HWND hwnd) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return;
  for (HWND child : std::vector<HWND>(w->children)) SendNcDestroyAndFree(child);
  SendMessageA(hwnd, WM_NCDESTROY, 0, 0);
  w = FindWindowObject(hwnd);
  if (!w) return;
  if (Window* parent = FindWindowObject(w->parent); parent && w->IsChild()) {
    std::vector<HWND>& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
  }
  std::vector<HWND>& order = TopLevelOrder();
  order.erase(std::remove(order.begin(), order.end(), hwnd), order.end());
  if (GetMenuBridge().WindowDestroyed) GetMenuBridge().WindowDestroyed(hwnd);
  PurgeWindowMessages(hwnd);
  KillWindowTimers(hwnd);
  --w->cls->windows;
  RemoveWindowObject(hwnd);
}

// WM_DESTROY reaches the window before its children, as in Windows.
void SendDestroy(HWND hwnd) {
  Window* w = FindWindowObject(hwnd);
  if (!w) return;
  w->destroying = true;
  SendMessageA(hwnd, WM_DESTROY, 0, 0);
  w = FindWindowObject(hwnd);
  if (!w) return;
  for (HWND child : std::vector<HWND>(w->children)) SendDestroy(child);
}

// A new child goes to the bottom of its siblings, as in Windows (the first control made comes
// first in tab order), but an MDI child to the top; a new top-level window to the top of its band.
void Link(Window& w, HWND parentOrOwner) {
  if (w.IsChild()) {
    std::vector<HWND>& siblings = FindWindowObject(parentOrOwner)->children;
    siblings.insert((w.exStyle & WS_EX_MDICHILD) ? siblings.begin() : siblings.end(), w.self);
    return;
  }
  if (parentOrOwner == HWND_MESSAGE) return;  // message-only windows are never shown
  w.owner = parentOrOwner ? TopLevelOf(FindWindowObject(parentOrOwner))->self : nullptr;
  TopLevelOrder().push_back(w.self);
  BringToTopOfBand(w.self);
}

// WM_NCCALCSIZE, WM_CREATE: the creation messages after WM_NCCREATE; false when the window
// refused to be created (it is then destroyed).
bool RunCreation(HWND hwnd, CREATESTRUCTA* cs) {
  if (!SendMessageA(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs))) {
    SendNcDestroyAndFree(hwnd);
    return false;
  }
  Window* w = FindWindowObject(hwnd);
  if (!w) return false;
  NCCALCSIZE_PARAMS params{};
  params.rgrc[0] = w->rect;
  SendMessageA(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
  if (!(w = FindWindowObject(hwnd))) return false;
  w->client = RECT{params.rgrc[0].left - w->rect.left, params.rgrc[0].top - w->rect.top,
                   params.rgrc[0].right - w->rect.left, params.rgrc[0].bottom - w->rect.top};
  if (SendMessageA(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs)) == -1) {
    DestroyWindow(hwnd);
    return false;
  }
  return IsWindow(hwnd) != FALSE;
}

// WM_SIZE and WM_MOVE with the window's client size and position; false when the window
// did not survive them.
bool SendSizeAndMove(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!w) return false;
  SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED,
               MAKELPARAM(static_cast<WORD>(w->client.right - w->client.left),
                          static_cast<WORD>(w->client.bottom - w->client.top)));
  if (!(w = FindWindowObject(hwnd))) return false;
  SendMessageA(
      hwnd, WM_MOVE, 0,
      MAKELPARAM(static_cast<WORD>(w->rect.left + w->client.left), static_cast<WORD>(w->rect.top + w->client.top)));
  return FindWindowObject(hwnd) != nullptr;
}

}  // namespace

}  // namespace detail

using detail::FindWindowObject;
using detail::Window;

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                            int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  detail::WindowClass* cls = detail::FindClass(className, instance);
  if (!cls) return nullptr;
  if (exStyle & WS_EX_MDICHILD) {
    // An MDI child lives in an MDI client and keeps off its siblings; it has a child's frame
    // unless the client lets it choose its styles.
    const Window* client = FindWindowObject(parent);
    if (!detail::IsMdiClient(client)) return nullptr;
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (!(client->style & MDIS_ALLCHILDSTYLES))
      style |= WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  }
  const bool child = (style & WS_CHILD) != 0;
  if (child && !FindWindowObject(parent)) return nullptr;
  if (!child && parent && parent != HWND_MESSAGE && !FindWindowObject(parent)) return nullptr;
  // An overlapped window always has a caption, as in Windows.
  if (!child && !(style & WS_POPUP)) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if (x == CW_USEDEFAULT) x = y = child ? 0 : detail::kDefaultX;
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : detail::kDefaultWidth;
    height = child ? 0 : detail::kDefaultHeight;
  }
  if (y == CW_USEDEFAULT) y = detail::kDefaultY;

  auto object = std::make_unique<Window>();
  Window& w = *object;
  w.cls = cls;
  w.proc = cls->proc;
  // WS_VISIBLE is applied by ShowWindow after WM_CREATE.
  w.style = style & ~WS_VISIBLE;
  w.exStyle = child ? exStyle & ~WS_EX_TOPMOST : exStyle;  // a child is made outside the topmost band
  if ((exStyle & WS_EX_DLGMODALFRAME) || (style & (WS_DLGFRAME | WS_THICKFRAME))) w.exStyle |= WS_EX_WINDOWEDGE;
  w.instance = instance;
  w.text = windowName ? windowName : "";
  w.rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  w.restore = w.rect;
  if (child) {
    w.parent = parent;
    w.id = reinterpret_cast<LONG_PTR>(menu);
  }
  const HWND hwnd = detail::AddWindowObject(std::move(object));
  if (!hwnd) return nullptr;
  ++cls->windows;
  detail::Link(*FindWindowObject(hwnd), parent);
  detail::UpdateClientArea(*FindWindowObject(hwnd));

  CREATESTRUCTA cs{param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                   windowName, className, exStyle};
  if (!detail::RunCreation(hwnd, &cs)) return nullptr;
  // As on Windows, a window created hidden gets WM_SIZE and WM_MOVE at once; one created
  // visible gets them from the WM_WINDOWPOSCHANGED of its showing, after its activation.
  const bool visible = (style & WS_VISIBLE) != 0;
  if (visible)
    FindWindowObject(hwnd)->sizeMoveDue = true;
  else if (!detail::SendSizeAndMove(hwnd))
    return nullptr;
  if (child && !(exStyle & WS_EX_NOPARENTNOTIFY))
    SendMessageA(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, static_cast<WORD>(FindWindowObject(hwnd)->id)),
                 reinterpret_cast<LPARAM>(hwnd));
  if (visible && IsWindow(hwnd)) {
    const int show = (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
    ShowWindow(hwnd, show);
  }
  return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
  Window* w = FindWindowObject(hwnd);
  if (!w || w->destroying) return FALSE;
  // Owned windows go first, entirely.
  for (HWND other : std::vector<HWND>(detail::TopLevelOrder())) {
    const Window* o = FindWindowObject(other);
    if (o && o->owner == hwnd) DestroyWindow(other);
  }
  if (!(w = FindWindowObject(hwnd))) return TRUE;
  if (w->style & WS_VISIBLE) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  detail::WindowLeaving(hwnd);
  if (Window* again = FindWindowObject(hwnd); again && again->IsChild() && !(again->exStyle & WS_EX_NOPARENTNOTIFY))
    SendMessageA(again->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, static_cast<WORD>(again->id)),
                 reinterpret_cast<LPARAM>(hwnd));
  detail::SendDestroy(hwnd);
  detail::SendNcDestroyAndFree(hwnd);
  return TRUE;
}

}  // namespace win
