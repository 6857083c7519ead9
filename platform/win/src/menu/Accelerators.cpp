// Accelerator tables: key combinations that stand for commands.
#include <win/WinMenu.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "HandleTable.h"
#include "ResourceCounts.h"
#include "menu/WindowMenus.h"

namespace win {

namespace {

using AccelTable = std::vector<ACCEL>;

detail::HandleTable<AccelTable>& Table() {
  static detail::HandleTable<AccelTable> table(detail::kAccel, &detail::GetResourceCounts().user);
  return table;
}

AccelTable* FindTable(HACCEL table) { return Table().Find(reinterpret_cast<std::uintptr_t>(table)); }

bool KeyDown(int vk) { return GetKeyState(vk) < 0; }

// Whether `accel` stands for the key message: virtual keys come as key-down messages with
// every modifier as the entry asks; characters come as character messages, Alt alone compared.
bool Matches(const ACCEL& accel, const MSG& msg) {
  const bool altDown = (msg.lParam & 0x20000000) != 0;
  if (((accel.fVirt & FALT) != 0) != altDown) return false;
  if (accel.fVirt & FVIRTKEY) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
    return accel.key == static_cast<WORD>(msg.wParam) && ((accel.fVirt & FSHIFT) != 0) == KeyDown(VK_SHIFT) &&
           ((accel.fVirt & FCONTROL) != 0) == KeyDown(VK_CONTROL);
  }
  if (msg.message != WM_CHAR && msg.message != WM_SYSCHAR) return false;
  return accel.key == static_cast<WORD>(msg.wParam);
}

// The entry of the window's menus with the command, telling whether it is disabled.
enum class Target { kNone, kMenu, kSystemMenu, kDisabled };
Target FindTarget(HWND hwnd, WORD cmd) {
  for (HMENU menu : {detail::WindowSystemMenu(hwnd), GetMenu(hwnd)}) {
    const UINT state = GetMenuState(menu, cmd, MF_BYCOMMAND);
    if (state == 0xFFFFFFFF) continue;
    if (state & (MF_GRAYED | MF_DISABLED)) return Target::kDisabled;
    return menu == GetMenu(hwnd) ? Target::kMenu : Target::kSystemMenu;
  }
  return Target::kNone;
}

}  // namespace

HACCEL WINAPI CreateAcceleratorTableA(LPACCEL accel, int count) {
  if (!accel || count <= 0) return nullptr;
  auto table = std::make_unique<AccelTable>(accel, accel + count);
  return reinterpret_cast<HACCEL>(Table().Add(std::move(table)));
}

int WINAPI CopyAcceleratorTableA(HACCEL table, LPACCEL accel, int count) {
  const AccelTable* entries = FindTable(table);
  if (!entries) return 0;
  if (!accel) return static_cast<int>(entries->size());
  const int n = std::clamp(count, 0, static_cast<int>(entries->size()));
  std::copy_n(entries->begin(), n, accel);
  return n;
}

BOOL WINAPI DestroyAcceleratorTable(HACCEL table) {
  return Table().Remove(reinterpret_cast<std::uintptr_t>(table)) ? TRUE : FALSE;
}

int WINAPI TranslateAcceleratorA(HWND hwnd, HACCEL table, LPMSG msg) {
  const AccelTable* entries = FindTable(table);
  if (!entries || !msg || !IsWindow(hwnd)) return 0;
  const auto match = std::find_if(entries->begin(), entries->end(), [&](const ACCEL& a) { return Matches(a, *msg); });
  if (match == entries->end()) return 0;
  switch (FindTarget(hwnd, match->cmd)) {
    case Target::kDisabled:
      break;  // the key is taken, but a disabled command does not run
    case Target::kSystemMenu:
      SendMessageA(hwnd, WM_SYSCOMMAND, match->cmd, MAKELPARAM(1, 0));
      break;
    case Target::kMenu:
    case Target::kNone:
      SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(match->cmd, 1), 0);
      break;
  }
  return 1;
}

}  // namespace win
