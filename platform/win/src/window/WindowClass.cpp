// Window classes: a process-wide registry keyed by name without regard to case, or by the
// atom RegisterClassA returned (a class "name" below 0x10000 is an atom, as MAKEINTATOM makes).
#include <algorithm>
#include <cctype>
#include <cstring>
#include <list>

#include "window/Window.h"

namespace win {

namespace detail {

namespace {

std::list<WindowClass>& Classes() {
  static std::list<WindowClass> classes;
  return classes;
}

bool IsAtom(LPCSTR name) { return reinterpret_cast<ULONG_PTR>(name) < 0x10000; }

bool SameName(const std::string& a, LPCSTR b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

WindowClass* FindClass(LPCSTR name) {
  if (!name) return nullptr;
  for (WindowClass& c : Classes()) {
    if (IsAtom(name) ? c.atom == reinterpret_cast<ULONG_PTR>(name) : SameName(c.name, name)) return &c;
  }
  return nullptr;
}

}  // namespace detail

using detail::FindClass;
using detail::WindowClass;

ATOM WINAPI RegisterClassA(const WNDCLASSA* wndClass) {
  static ATOM nextAtom = 0xC000;
  if (!wndClass || !wndClass->lpfnWndProc || !wndClass->lpszClassName) return 0;
  if (reinterpret_cast<ULONG_PTR>(wndClass->lpszClassName) < 0x10000 || !*wndClass->lpszClassName) return 0;
  if (FindClass(wndClass->lpszClassName) || nextAtom == 0xFFFF) return 0;
  WindowClass c;
  c.atom = nextAtom++;
  c.name = wndClass->lpszClassName;
  c.style = wndClass->style;
  c.proc = wndClass->lpfnWndProc;
  c.instance = wndClass->hInstance;
  c.icon = wndClass->hIcon;
  c.cursor = wndClass->hCursor;
  c.background = wndClass->hbrBackground;
  detail::Classes().push_back(std::move(c));
  return detail::Classes().back().atom;
}

BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE) {
  WindowClass* c = FindClass(className);
  if (!c || c->windows > 0) return FALSE;
  detail::Classes().remove_if([c](const WindowClass& other) { return &other == c; });
  return TRUE;
}

BOOL WINAPI GetClassInfoA(HINSTANCE, LPCSTR className, LPWNDCLASSA wndClass) {
  const WindowClass* c = FindClass(className);
  if (!c || !wndClass) return FALSE;
  *wndClass =
      WNDCLASSA{c->style, c->proc, 0, 0, c->instance, c->icon, c->cursor, c->background, nullptr, c->name.c_str()};
  return TRUE;
}

int WINAPI GetClassNameA(HWND hwnd, LPSTR className, int maxCount) {
  const detail::Window* w = detail::FindWindowObject(hwnd);
  if (!w || !className || maxCount <= 0) return 0;
  const int n = std::min<int>(static_cast<int>(w->cls->name.size()), maxCount - 1);
  std::memcpy(className, w->cls->name.data(), static_cast<std::size_t>(n));
  className[n] = '\0';
  return n;
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND hwnd, int index) {
  const detail::Window* w = detail::FindWindowObject(hwnd);
  if (!w) return 0;
  switch (index) {
    case GCLP_HCURSOR:
      return reinterpret_cast<ULONG_PTR>(w->cls->cursor);
    case GCLP_HBRBACKGROUND:
      return reinterpret_cast<ULONG_PTR>(w->cls->background);
    case GCLP_WNDPROC:
      return reinterpret_cast<ULONG_PTR>(w->cls->proc);
    case GCL_STYLE:
      return w->cls->style;
    default:
      return 0;
  }
}

}  // namespace win
