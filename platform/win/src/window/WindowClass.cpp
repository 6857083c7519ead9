// Window classes: a process-wide registry keyed by name without regard to case, or by the
// atom RegisterClassA returned (a class "name" below 0x10000 is an atom, as MAKEINTATOM makes).
// As on Windows an application's class belongs to the module that registered it, and only
// the system's classes are found by any module: looking a class up with the wrong instance
// (a null one among them) misses it.
#include <win/WinBase.h>
#include <win/WinResource.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <list>
#include <utility>

#include "window/Window.h"

namespace win {

namespace detail {

namespace {

// A list rather than a vector, because windows and callers hold pointers to its elements, and
// these must stay valid when classes are added or others removed.
std::list<WindowClass>& Classes() {
  static std::list<WindowClass> classes;
  return classes;
}

// Null also counts as an atom here, so callers that accept names test for null themselves or rely
// on this to reject it.
bool IsAtom(LPCSTR name) { return reinterpret_cast<ULONG_PTR>(name) < 0x10000; }

bool SameName(const std::string& a, LPCSTR b) {
  const std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The atom test comes first because an atom is not a readable address and must not reach SameName.
bool Names(const WindowClass& c, LPCSTR name) {
  return IsAtom(name) ? c.atom == reinterpret_cast<ULONG_PTR>(name) : SameName(c.name, name);
}

HINSTANCE ModuleOf(HINSTANCE instance) { return instance ? instance : GetModuleHandleA(nullptr); }

// Skips system classes, so RegisterClassA can register a class with a system class's name for its
// own module, and UnregisterClassA can't remove a system class.
WindowClass* FindLocal(LPCSTR name, HINSTANCE module) {
  for (WindowClass& c : Classes())
    if (!c.system && c.instance == module && Names(c, name)) return &c;
  return nullptr;
}

WindowClass* FindSystem(LPCSTR name) {
  static bool registered = false;
  // The flag is set before the call: registering through RegisterSystemClass comes back into
  // FindSystem, which would otherwise recurse without end.
  if (!std::exchange(registered, true)) RegisterMdiClientClass();
  for (WindowClass& c : Classes())
    if (c.system && Names(c, name)) return &c;
  return nullptr;
}

bool ValidRequest(const WNDCLASSA* wndClass) {
  // The order matters: the name's first character is read only once the pointer is known not to be
  // null or an atom. Empty names are refused.
  return wndClass && wndClass->lpfnWndProc && wndClass->lpszClassName && !IsAtom(wndClass->lpszClassName) &&
         *wndClass->lpszClassName;
}

ATOM Register(const WNDCLASSA& wndClass, HINSTANCE module, bool system) {
  static ATOM nextAtom = 0xC000;
  // Atoms run from 0xC000 to 0xFFFE and are not reused after a class is removed, which allows
  // 16383 registrations in the life of the process.
  if (nextAtom == 0xFFFF) return 0;
  WindowClass c;
  c.atom = nextAtom++;
  // The name is copied, so the caller's string may go away after registration.
  c.name = wndClass.lpszClassName;
  c.style = wndClass.style;
  c.proc = wndClass.lpfnWndProc;
  c.instance = module;
  c.system = system;
  c.icon = wndClass.hIcon;
  c.cursor = wndClass.hCursor;
  c.background = wndClass.hbrBackground;
  Classes().push_back(std::move(c));
  return Classes().back().atom;
}

}  // namespace

WindowClass* FindClass(LPCSTR name, HINSTANCE instance) {
  if (!name) return nullptr;
  WindowClass* local = FindLocal(name, ModuleOf(instance));
  // The module's own class hides a system class of the same name.
  return local ? local : FindSystem(name);
}

ATOM RegisterSystemClass(const WNDCLASSA* wndClass) {
  if (!ValidRequest(wndClass) || FindSystem(wndClass->lpszClassName)) return 0;
  return Register(*wndClass, nullptr, true);
}

}  // namespace detail

using detail::WindowClass;

ATOM WINAPI RegisterClassA(const WNDCLASSA* wndClass) {
  if (!detail::ValidRequest(wndClass)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // Resolved before the duplicate check, so a null instance and the process's own module handle
  // count as the same module.
  const HINSTANCE module = detail::ModuleOf(wndClass->hInstance);
  if (detail::FindLocal(wndClass->lpszClassName, module)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  return detail::Register(*wndClass, module, false);
}

BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance) {
  WindowClass* c = className ? detail::FindLocal(className, detail::ModuleOf(instance)) : nullptr;
  if (!c) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // Each window points to its class through cls, so removing a class in use would leave that
  // pointer dangling.
  if (c->windows > 0) return FALSE;
  // Compares addresses, so a class of the same name in another module stays.
  detail::Classes().remove_if([c](const WindowClass& other) { return &other == c; });
  return TRUE;
}

// A null instance asks for the system's classes only, as on Windows.
BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, LPWNDCLASSA wndClass) {
  const WindowClass* c = !className ? nullptr
                         : instance ? detail::FindClass(className, instance)
                                    : detail::FindSystem(className);
  if (!c) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  if (!wndClass) return FALSE;
  *wndClass =
      WNDCLASSA{c->style, c->proc, 0, 0, c->instance, c->icon, c->cursor, c->background, nullptr, c->name.c_str()};
  return TRUE;
}

int WINAPI GetClassNameA(HWND hwnd, LPSTR className, int maxCount) {
  const detail::Window* w = detail::FindWindowObject(hwnd);
  if (!w || !className || maxCount <= 0) return 0;
  // One place is kept for the terminator: "MDICLIENT" with a maxCount of 5 is cut to "MDIC" and
  // returns 4.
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
      // This is the class's procedure; one set on a single window with SetWindowLongPtrA does not
      // show here.
      return reinterpret_cast<ULONG_PTR>(w->cls->proc);
    case GCL_STYLE:
      return w->cls->style;
    default:
      return 0;
  }
}

}  // namespace win
