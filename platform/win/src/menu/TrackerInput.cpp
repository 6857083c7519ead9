// The tracker's input: keys, characters (mnemonics) and the mouse.
#include <vector>

#include "menu/MenuModel.h"
#include "menu/Mnemonic.h"
#include "menu/Tracker.h"
#include "menu/WindowMenus.h"

namespace win::detail {

namespace {

// Takes in the wheel as well as moves and buttons. Frame messages outside the range, such as those
// of the extra buttons, are dispatched like other window messages.
bool IsMouseMessage(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONDBLCLK);
}

// Mouse messages of the client area carry client coordinates, those of the frame screen ones.
POINT ScreenPoint(const MSG& msg) {
  // The macros sign-extend, so a point left of or above the primary screen stays negative.
  POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  if (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ClientToScreen(msg.hwnd, &p);
  return p;
}

// Client and frame button messages as the client ones.
UINT ClientMouseMessage(UINT m) { return m <= WM_NCMBUTTONDBLCLK ? m - WM_NCMOUSEMOVE + WM_MOUSEMOVE : m; }

}  // namespace

// Keys, characters and mouse messages stop here and drive the menu. Everything else is dispatched,
// so windows go on painting and handling timers while the menu is open.
void MenuTracker::HandleMessage(MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      // Keys the menu does not use become characters, read next as mnemonics.
      if (!HandleKeyDown(static_cast<int>(msg.wParam))) TranslateMessage(&msg);
      return;
    case WM_CHAR:
    case WM_SYSCHAR:
      HandleChar(static_cast<char>(msg.wParam));
      return;
    // Releases are swallowed. Dispatched, an F10 release could reach DefWindowProcA, which answers
    // it with SC_KEYMENU.
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return;
    default:
      break;
  }
  if (IsMouseMessage(msg.message))
    HandleMouse(ClientMouseMessage(msg.message), ScreenPoint(msg));
  else
    DispatchMessageA(&msg);
}

// Acts on the innermost popup, or on the bar when none is open. True means the key is used up,
// even if it changed nothing; false lets HandleMessage turn it into a character.
bool MenuTracker::HandleKeyDown(int vk) {
  OpenPopup* top = Top();
  // The 0 for an empty list is only a filler: the branches that use `level` first check that a
  // popup is there.
  const std::size_t level = m_popups.empty() ? 0 : m_popups.size() - 1;
  const bool cycle = m_inCycle;
  switch (vk) {
    case VK_UP:
    case VK_DOWN:
      // With no popup open, the direction is ignored: Up and Down do the same on the system entry
      // or the bar.
      if (top)
        MoveSelection(level, vk == VK_DOWN ? 1 : -1, top->selected);
      else if (m_onSystem)
        SelectSystemEntry(true, true);
      else if (cycle)
        SelectBarEntry(m_barSelected, true, true);
      return true;
    case VK_HOME:
    case VK_END:
      // Both start from -1 instead of the current entry, so the result does not depend on where
      // the highlight was.
      if (top) MoveSelection(level, vk == VK_HOME ? 1 : -1, -1);
      return true;
    case VK_LEFT:
      // With two popups open this passes 1, the index of the inner one. Only from the first popup,
      // or from the bare bar, does Left move around the cycle.
      if (m_popups.size() > 1)
        ClosePopups(m_popups.size() - 1);
      else if (cycle)
        MoveAround(-1, top != nullptr);
      return true;
    case VK_RIGHT: {
      const MenuEntry* selected = top ? EntryAt(top->menu, top->selected) : nullptr;
      if (selected && selected->submenu)
        OpenSubmenu(level, true);
      else if (cycle)
        MoveAround(1, top != nullptr);
      return true;
    }
    case VK_RETURN:
      // Nothing highlighted is -1: Enter then does nothing but is still used up.
      if (top && top->selected >= 0)
        Execute(level, top->selected);
      else if (!top && cycle)
        ExecuteBarEntry(m_barSelected);
      return true;
    // Outside a cycle, Esc on the only popup cancels the whole menu. In a cycle the second Esc
    // does, as no popup is left by then.
    case VK_ESCAPE:
      // In a cycle the first Esc closes the popup and leaves its entry selected.
      if (m_popups.size() > 1 || (cycle && top))
        ClosePopups(m_popups.size() - 1);
      else
        Cancel();
      return true;
    case VK_F1:
      Help();
      return true;
    case VK_MENU:
    case VK_F10:
      Cancel();
      return true;
    default:
      return false;
  }
}

// Looks the character up among the mnemonics of the innermost popup, or of the bar in a cycle. One
// match is executed, several are stepped through, and with none the owner decides through
// WM_MENUCHAR.
void MenuTracker::HandleChar(char ch) {
  OpenPopup* top = Top();
  const bool inBar = !top && m_inCycle;
  if (!top && !inBar) return;
  const HMENU menu = top ? top->menu : CycleMenu();
  const Menu* m = FindMenu(menu);
  if (!m) return;
  const char key = LowerAscii(ch);
  std::vector<int> matches, disabled;
  for (std::size_t i = 0; i < m->entries.size(); ++i) {
    const MenuEntry& e = m->entries[i];
    // A zero key matches nothing, so entries without a mnemonic cannot be hit by it.
    if (!e.IsOwnerDrawn() && !e.IsSeparator() && key && MnemonicKey(e.text) == key)
      (e.state & (MF_GRAYED | MF_DISABLED) ? disabled : matches).push_back(static_cast<int>(i));
  }
  // A disabled entry answers only where no enabled one has its mnemonic (and is then only
  // highlighted).
  if (matches.empty()) matches = disabled;
  const std::size_t level = m_popups.empty() ? 0 : m_popups.size() - 1;
  const auto execute = [&](int index) { inBar ? ExecuteBarEntry(index) : Execute(level, index); };
  if (matches.size() == 1) return execute(matches[0]);
  if (matches.size() > 1) {
    // Several entries share the mnemonic: each press highlights the next of them.
    const int current = inBar ? m_barSelected : top->selected;
    // Starts at the first match so that the search wraps. With matches 1, 4 and 6, current 4 gives
    // 6, while current 6 finds nothing higher and goes back to 1.
    int next = matches[0];
    for (int i : matches)
      if (i > current) {
        next = i;
        break;
      }
    return inBar ? SelectBarEntry(next, false, false) : Select(level, next);
  }
  const WORD flags = static_cast<WORD>((top ? MF_POPUP : 0) | (System() ? MF_SYSMENU : 0));
  // The owner gets the character as typed, not lowered. The BYTE cast stops sign extension: a char
  // of value 0xE4 goes out as 0x00E4, not 0xFFE4.
  const LRESULT answer =
      SendMessageA(m_owner, WM_MENUCHAR, MAKEWPARAM(static_cast<BYTE>(ch), flags), reinterpret_cast<LPARAM>(menu));
  // The low word is an entry's position, the high word the action. DefWindowProcA's answer of 0 is
  // MNC_IGNORE and leaves the menu as it is.
  const int position = LOWORD(static_cast<DWORD_PTR>(answer));
  switch (HIWORD(static_cast<DWORD_PTR>(answer))) {
    case MNC_EXECUTE:
      return execute(position);
    case MNC_SELECT:
      if (inBar) return m_onSystem ? void() : SelectBarEntry(position, false, false);
      if (EntryAt(menu, position)) Select(level, position);
      return;
    case MNC_CLOSE:
      return Cancel();
    default:
      return;  // MNC_IGNORE
  }
}

// Reports the highlighted entry of the innermost popup, or else of the bar, to the owner. With no
// entry found, iCtrlId stays 0 and only the menu handle tells what help is wanted for.
void MenuTracker::Help() {
  const OpenPopup* top = Top();
  const HMENU menu = top ? top->menu : m_inCycle ? CycleMenu() : m_root;
  const MenuEntry* e = EntryAt(menu, top ? top->selected : m_onSystem ? 0 : m_barSelected);
  HELPINFO info{};
  info.cbSize = sizeof info;
  info.iContextType = HELPINFO_MENUITEM;
  if (e) info.iCtrlId = static_cast<int>(e->id);
  info.hItemHandle = menu;
  GetCursorPos(&info.MousePos);
  SendMessageA(m_owner, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

MenuTracker::Hit MenuTracker::HitTest(POINT screen) const {
  Hit hit;
  // Searches from the innermost popup outwards, since a submenu can overlap the popup it came
  // from. The counter is signed so that it can pass 0 and end the loop.
  for (int level = static_cast<int>(m_popups.size()) - 1; level >= 0; --level) {
    const OpenPopup& p = m_popups[static_cast<std::size_t>(level)];
    RECT window{};
    GetWindowRect(p.window, &window);
    if (!PtInRect(&window, screen)) continue;
    hit.level = level;
    // Item rectangles count from the window's corner: with the window at (100, 50), screen point
    // (110, 75) becomes (10, 25).
    const POINT local{screen.x - window.left, screen.y - window.top};
    for (std::size_t i = 0; i < p.layout.items.size(); ++i)
      if (PtInRect(&p.layout.items[i], local)) hit.index = static_cast<int>(i);
    // Returns even when no item was hit, so a popup's border hides the popups and the bar beneath
    // it.
    return hit;
  }
  for (int i = 0; i < static_cast<int>(m_bar.items.size()); ++i) {
    RECT entry{};
    if (BarEntryScreenRect(m_owner, m_bar, i, &entry) && PtInRect(&entry, screen)) hit.bar = i;
  }
  return hit;
}

// Checks the bar first, then points outside the menu, then separators and borders, and last real
// entries. Each group returns before the next, so later code can count on a valid level and entry.
void MenuTracker::HandleMouse(UINT message, POINT screen) {
  const Hit hit = HitTest(screen);
  const bool right = message == WM_RBUTTONDOWN || message == WM_RBUTTONUP;
  const bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  const bool up = message == WM_LBUTTONUP || message == WM_RBUTTONUP;
  // The right button chooses entries only under TPM_RIGHTBUTTON, but its press outside still
  // cancels.
  const bool buttonUsable = !right || (m_flags & TPM_RIGHTBUTTON);
  if (hit.bar >= 0) {
    // Moving along the bar follows the pointer only once an entry is selected, and opens the new
    // entry's popup only if one was open already.
    if (message == WM_MOUSEMOVE && hit.bar != m_barSelected && m_barSelected >= 0)
      SelectBarEntry(hit.bar, !m_popups.empty(), false);
    else if (down && hit.bar == m_barSelected && !m_popups.empty())
      Cancel();  // a click on the open entry closes the menu
    else if (down)
      SelectBarEntry(hit.bar, true, false);
    else if (up && hit.bar == m_barSelected && m_popups.empty())
      ExecuteBarEntry(hit.bar);
    return;
  }
  if (hit.level < 0) {
    if (down) Cancel();  // a click outside the menu cancels it
    return;
  }
  const std::size_t level = static_cast<std::size_t>(hit.level);
  const MenuEntry* e = EntryAt(m_popups[level].menu, hit.index);
  if (!e || e->IsSeparator()) {
    // Only the innermost popup loses its highlight here. In an outer one the highlighted entry is
    // the one whose submenu is open, and must stay so.
    if (message == WM_MOUSEMOVE && level + 1 == m_popups.size()) Select(level, -1);
    return;
  }
  const bool hasSubmenu = e->submenu != nullptr;
  if (message == WM_MOUSEMOVE || (down && buttonUsable)) {
    // Read before Select changes the selection. With entry 3 selected at level 0 and two popups
    // open, further moves over entry 3 do not open its submenu again.
    const bool alreadyOpen = m_popups[level].selected == hit.index && m_popups.size() > level + 1;
    Select(level, hit.index);
    // Submenus cascade as soon as the pointer rests on their entry.
    if (hasSubmenu && !alreadyOpen) OpenSubmenu(level, false);
  } else if (up && buttonUsable && !hasSubmenu) {
    // Commands run on release, so the user can press on one entry and slide to another.
    Execute(level, hit.index);
  }
}

}  // namespace win::detail
