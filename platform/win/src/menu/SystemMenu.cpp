// Windows' bars and system menus: SetMenu, GetMenu, GetSystemMenu and the per-window records.
#include <unordered_map>

#include "menu/MenuModel.h"
#include "menu/WindowMenus.h"

namespace win {

namespace detail {

namespace {

std::unordered_map<HWND, WindowMenus>& Records() {
  static std::unordered_map<HWND, WindowMenus> records;
  return records;
}

// Any program that uses menus links this file; the bridge is then filled before main.
[[maybe_unused]] const bool kInstalled = (InstallMenuManager(), true);

}  // namespace

WindowMenus* FindWindowMenus(HWND hwnd, bool create) {
  auto& records = Records();
  if (create) return &records[hwnd];
  auto it = records.find(hwnd);
  return it == records.end() ? nullptr : &it->second;
}

HMENU WindowSystemMenu(HWND hwnd) {
  WindowMenus* record = FindWindowMenus(hwnd);
  return record && IsMenu(record->system) ? record->system : nullptr;
}

HMENU CreateStandardSystemMenu() {
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  struct Standard {
    WPARAM command;
    const char* text;
  };
  static constexpr Standard kEntries[] = {{SC_RESTORE, "&Restore"},    {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
                                          {SC_MINIMIZE, "Mi&nimize"},  {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},
                                          {SC_CLOSE, "&Close\tAlt+F4"}};
  for (const Standard& e : kEntries) AppendMenuA(menu, e.text ? MF_STRING : MF_SEPARATOR, e.command, e.text);
  SetMenuDefaultItem(menu, static_cast<UINT>(SC_CLOSE), FALSE);
  FindMenu(menu)->system = true;
  return menu;
}

void ForgetWindow(HWND hwnd) {
  auto& records = Records();
  auto it = records.find(hwnd);
  if (it == records.end()) return;
  DestroyMenu(it->second.bar);
  DestroyMenu(it->second.system);
  records.erase(it);
}

}  // namespace detail

BOOL WINAPI SetMenu(HWND hwnd, HMENU menu) {
  if (!IsWindow(hwnd) || (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return FALSE;
  if (menu && !IsMenu(menu)) return FALSE;
  detail::WindowMenus* record = detail::FindWindowMenus(hwnd, true);
  record->bar = menu;
  record->hotBarEntry = -1;
  // The bar's height is part of the frame: have the window layer compute it again.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  return TRUE;
}

HMENU WINAPI GetMenu(HWND hwnd) {
  detail::WindowMenus* record = detail::FindWindowMenus(hwnd);
  return record && IsWindow(hwnd) ? record->bar : nullptr;
}

HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert) {
  if (!IsWindow(hwnd)) return nullptr;
  detail::WindowMenus* record = detail::FindWindowMenus(hwnd, true);
  if (revert) {
    DestroyMenu(record->system);
    record->system = nullptr;
    return nullptr;
  }
  // A copy destroyed with DestroyMenu stays the window's, dead, until it is reverted.
  if (!record->system) record->system = detail::CreateStandardSystemMenu();
  return record->system;
}

}  // namespace win
