// Parents, owners, children and finding windows.
#include <algorithm>
#include <cctype>
#include <cstring>

#include <win/WinBase.h>

#include "window/Paint.h"
#include "window/Window.h"

namespace win {

using detail::FindWindowObject;
using detail::Window;

namespace {

bool SameText(const std::string& a, LPCSTR b) {
  // Checking the length first keeps std::equal from reading past the end of b.
  if (a.size() != std::strlen(b)) return false;
  return std::equal(a.begin(), a.end(), b, [](char x, char y) {
    // The casts matter: std::tolower is undefined for negative values other than EOF, which a
    // plain char above 127 may become.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Descendants follow their parent, as in Windows; false once the procedure said stop.
bool EnumDescendants(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  const Window* w = FindWindowObject(parent);
  if (!w) return true;
  // Walks a copy, because the callback may create, destroy or reorder children. The check below
  // skips those destroyed since the copy was made.
  for (HWND child : std::vector<HWND>(w->children)) {
    if (!IsWindow(child)) continue;
    if (!proc(child, lParam) || !EnumDescendants(child, proc, lParam)) return false;
  }
  return true;
}

}  // namespace

BOOL WINAPI IsWindow(HWND hwnd) { return FindWindowObject(hwnd) ? TRUE : FALSE; }

BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!parent || !FindWindowObject(parent)) return FALSE;
  // Climbs only through WS_CHILD windows, so an owned popup is not a child of its owner, and a
  // window is not its own child.
  while (w && w->IsChild()) {
    if (w->parent == parent) return TRUE;
    w = FindWindowObject(w->parent);
  }
  return FALSE;
}

HWND WINAPI GetParent(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!w) return nullptr;
  if (w->IsChild()) return w->parent;
  // An owner is reported only for WS_POPUP windows; GetWindow with GW_OWNER gives it for any
  // window that is not a child.
  return (w->style & WS_POPUP) ? w->owner : nullptr;
}

// This platform marks child windows by WS_CHILD: a window given a parent becomes a child
// (WS_CHILD set), one given none becomes top-level (WS_CHILD cleared). Coordinates are kept.
HWND WINAPI SetParent(HWND child, HWND newParent) {
  Window* w = FindWindowObject(child);
  if (!w || (newParent && !FindWindowObject(newParent))) return nullptr;
  // Refuses a window's own descendant as its new parent: that would close a loop in the parent
  // chain, and walks such as IsChild's would not end.
  if (newParent == child || IsChild(child, newParent)) return nullptr;
  // Null for a window that was top-level, so a null result does not by itself mean failure.
  const HWND old = w->IsChild() ? w->parent : nullptr;
  std::vector<HWND>& order = detail::TopLevelOrder();
  if (Window* p = FindWindowObject(old)) {
    // The window leaves its old z-order list before it enters the new one, so it is never listed
    // twice.
    p->children.erase(std::remove(p->children.begin(), p->children.end(), child), p->children.end());
    detail::InvalidateUncovered(old);
  } else {
    order.erase(std::remove(order.begin(), order.end(), child), order.end());
  }
  if (newParent) {
    // The style has to change along with the list, since Siblings uses WS_CHILD to decide which
    // list a window belongs to.
    w->style = (w->style | WS_CHILD) & ~WS_POPUP;
    w->parent = newParent;
    w->owner = nullptr;
    FindWindowObject(newParent)->children.insert(FindWindowObject(newParent)->children.begin(), child);
  } else {
    w->style &= ~WS_CHILD;
    w->parent = nullptr;
    // BringToTopOfBand gives up on a window it can't find in the list, so it is inserted first and
    // then moved below any topmost windows if it isn't topmost itself.
    order.insert(order.begin(), child);
    detail::BringToTopOfBand(child);
  }
  if (w->style & WS_VISIBLE) detail::InvalidateWhole(*w);
  return old;
}

HWND WINAPI GetWindow(HWND hwnd, UINT relation) {
  const Window* w = FindWindowObject(hwnd);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return w->IsChild() ? nullptr : w->owner;
  // Null for a child whose parent is gone, which has no z-order to walk.
  const std::vector<HWND>* siblings = detail::Siblings(*w);
  if (!siblings || siblings->empty()) return nullptr;
  auto it = std::find(siblings->begin(), siblings->end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings->front();
    case GW_HWNDLAST:
      return siblings->back();
    case GW_HWNDNEXT:
      // Lists run from the top of the z-order down, so next means the window below and previous
      // the one above.
      return it == siblings->end() || it + 1 == siblings->end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return it == siblings->end() || it == siblings->begin() ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

// Returns the highest match in the z-order. A null argument matches anything; class names ignore
// case, but the title must match exactly.
HWND WINAPI FindWindowA(LPCSTR className, LPCSTR windowName) {
  for (HWND top : detail::TopLevelOrder()) {
    const Window* w = FindWindowObject(top);
    if (!w) continue;
    if (className &&
        (reinterpret_cast<ULONG_PTR>(className) < 0x10000 ? w->cls->atom != reinterpret_cast<ULONG_PTR>(className)
                                                          : !SameText(w->cls->name, className)))
      continue;
    if (windowName && w->text != windowName) continue;
    return top;
  }
  return nullptr;
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
  if (!proc) return FALSE;
  // A copy again, so the callback may destroy or restack windows during the walk.
  for (HWND top : std::vector<HWND>(detail::TopLevelOrder()))
    if (IsWindow(top) && !proc(top, lParam)) return FALSE;
  return TRUE;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
  if (!FindWindowObject(parent) || !proc) return FALSE;
  // The result is dropped: a callback that stops early still gives TRUE here, unlike in
  // EnumWindows.
  EnumDescendants(parent, proc, lParam);
  return TRUE;
}

DWORD WINAPI GetWindowThreadProcessId(HWND hwnd, LPDWORD processId) {
  if (!FindWindowObject(hwnd)) return 0;
  // All windows belong to the one process, which is numbered 1.
  if (processId) *processId = 1;
  return GetCurrentThreadId();
}

}  // namespace win
