// The standard cursors and the current one. A cursor is only a value here: the headless
// desktop shows none, but programs set, compare and restore them.
#include <win/WinUser.h>

namespace win {

namespace {

struct StandardCursor {
  ULONG_PTR id;
  int unused;
};

StandardCursor g_standard[] = {{32512, 0}, {32513, 0}, {32514, 0}, {32515, 0}, {32516, 0}, {32642, 0}, {32643, 0},
                               {32644, 0}, {32645, 0}, {32646, 0}, {32648, 0}, {32649, 0}, {32650, 0}, {32651, 0}};

HCURSOR& Current() {
  static HCURSOR current = LoadCursorA(nullptr, IDC_ARROW);
  return current;
}

}  // namespace

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR cursorName) {
  if (instance) return nullptr;  // no module carries cursor resources
  for (StandardCursor& c : g_standard)
    if (c.id == reinterpret_cast<ULONG_PTR>(cursorName)) return reinterpret_cast<HCURSOR>(&c);
  return nullptr;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  HCURSOR previous = Current();
  Current() = cursor;
  return previous;
}

HCURSOR WINAPI GetCursor() { return Current(); }

}  // namespace win
