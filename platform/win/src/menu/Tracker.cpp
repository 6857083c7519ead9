/*
 * Tracks open menus for the one active tracker, which registers itself when constructed and
 * unregisters when destroyed. Begin announces menu mode and captures the mouse, a root popup or
 * cycle entry is then selected, Run handles messages until the done flag is set, and Finish closes
 * everything and delivers the choice. Open popups form a stack with the root at level 0, and a
 * submenu opens one level above the selected entry that holds it. Messages to the owner can run
 * code that changes menus or ends tracking, so ShowPopup and Execute check again after sending
 * them.
 */
#include "menu/Tracker.h"

#include <algorithm>

#include "menu/EntryPaint.h"
#include "menu/MenuMetrics.h"
#include "menu/MenuModel.h"
#include "menu/WindowMenus.h"
#include "window/MessageQueue.h"

namespace win::detail {

namespace {

MenuTracker*& ActiveSlot() {
  static MenuTracker* active = nullptr;
  return active;
}

// Disabled entries count as selectable: they can be highlighted, and Execute refuses them later.
bool Selectable(const MenuEntry& e) { return !e.IsSeparator(); }

// As on Windows, the highlighted entry carries MFS_HILITE while it is highlighted, so that an
// owner can ask GetMenuState which entry that is (to answer WM_MENUCHAR, say).
void MoveHilite(HMENU menu, int from, int to) {
  Menu* m = FindMenu(menu);
  if (!m) return;
  const auto mark = [m](int index, bool on) {
    // -1 stands for no entry, and an index past the end can remain after the owner has removed
    // entries.
    if (index < 0 || static_cast<std::size_t>(index) >= m->entries.size()) return;
    UINT& state = m->entries[static_cast<std::size_t>(index)].state;
    state = on ? state | MFS_HILITE : state & ~MFS_HILITE;
  };
  mark(from, false);
  mark(to, true);
}

// Places [pos, pos + size) inside [0, limit): a span that would leave at the far side flips
// to end at `flip` instead, and is then pushed inside.
int KeepInside(int pos, int size, int limit, int flip) {
  // With a limit of 1000, a span of 100 at 950 and a flip of 950 moves to 850.
  if (pos + size > limit) pos = flip - size;
  // A span larger than the limit starts at 0; without the max, the upper bound would be negative
  // and std::clamp undefined.
  return std::clamp(pos, 0, std::max(0, limit - size));
}

}  // namespace

MenuTracker* MenuTracker::Active() { return ActiveSlot(); }

MenuTracker::MenuTracker(Kind kind, HWND owner, HMENU root, UINT flags, bool inCycle)
    : m_kind(kind), m_owner(owner), m_root(root), m_flags(flags), m_inCycle(kind == Kind::kBar || inCycle) {
  const Menu* m = FindMenu(root);
  // A popup opened on a window's system menu handle is reported as a system menu too, so its
  // choice is posted as WM_SYSCOMMAND.
  m_system = kind == Kind::kPopup && m && m->system;
  if (kind == Kind::kSystem) {
    m_systemMenu = root;
    m_onSystem = true;
  }
  if (kind == Kind::kBar) {
    m_barMenu = root;
  } else if (m_inCycle) {
    const HMENU bar = GetMenu(owner);
    // A window can keep the handle of a destroyed bar, which is treated as having no bar.
    m_barMenu = IsMenu(bar) ? bar : nullptr;
  }
  ActiveSlot() = this;
}

MenuTracker::~MenuTracker() {
  for (OpenPopup& p : m_popups) DestroyWindow(p.window);
  if (m_systemEntry) {
    RemoveMenu(m_systemEntry, 0, MF_BYPOSITION);  // the system menu is not the tracker's
    DestroyMenu(m_systemEntry);
  }
  // Only the standard menu that SystemMenu made for this tracker is destroyed; a window's own copy
  // is left alone.
  DestroyMenu(m_temporarySystem);
  ActiveSlot() = nullptr;
}

bool MenuTracker::HasSystemEntry() const { return m_inCycle && (GetWindowLongA(m_owner, GWL_STYLE) & WS_SYSMENU) != 0; }

HMENU MenuTracker::SystemMenu() {
  if (!m_systemMenu) {
    m_systemMenu = WindowSystemMenu(m_owner);
    // Storing the handle twice records ownership: m_systemMenu is the one in use, and
    // m_temporarySystem marks it for the destructor.
    if (!m_systemMenu) m_systemMenu = m_temporarySystem = CreateStandardSystemMenu();
  }
  return m_systemMenu;
}

HMENU MenuTracker::CycleMenu() {
  if (!m_onSystem) return m_barMenu;
  // Built on first use and kept, so the owner sees the same handle for the rest of the tracking.
  if (!m_systemEntry) {
    m_systemEntry = CreateMenu();
    AppendMenuA(m_systemEntry, MF_POPUP, reinterpret_cast<UINT_PTR>(SystemMenu()), "");
  }
  return m_systemEntry;
}

void MenuTracker::Begin() {
  SendMessageA(m_owner, WM_ENTERMENULOOP, m_kind == Kind::kPopup ? TRUE : FALSE, 0);
  // Windows tells the owner that it is in menu mode by a cursor request that names no mouse
  // message (high word 0); owners choose the menu's cursor there.
  SendMessageA(m_owner, WM_SETCURSOR, reinterpret_cast<WPARAM>(m_owner), MAKELPARAM(HTCAPTION, 0));
  // Sent before the bar is laid out, so that entries the owner changes in its handler are measured
  // as changed.
  if (Notify()) SendMessageA(m_owner, WM_INITMENU, reinterpret_cast<WPARAM>(m_root), 0);
  if (m_barMenu) {
    const WindowMenus* record = FindWindowMenus(m_owner);
    const RECT bar = record ? record->barRect : RECT{0, 0, 0, 0};
    m_bar = LayoutBar(m_owner, m_barMenu, bar.right - bar.left);
  }
  SetCapture(m_owner);
}

// Greys the standard commands the window cannot carry out now, as Windows does before it
// shows a window's system menu.
void MenuTracker::PrepareSystemMenu(HMENU menu) {
  const LONG style = GetWindowLongA(m_owner, GWL_STYLE);
  const bool zoomed = IsZoomed(m_owner), iconic = IsIconic(m_owner);
  const auto enable = [menu](WPARAM command, bool on) {
    // A command missing from the menu is simply not found, and nothing changes.
    EnableMenuItem(menu, static_cast<UINT>(command), MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
  };
  enable(SC_RESTORE, zoomed || iconic);
  enable(SC_MOVE, !zoomed);
  enable(SC_SIZE, (style & WS_THICKFRAME) && !zoomed && !iconic);
  enable(SC_MINIMIZE, (style & WS_MINIMIZEBOX) && !iconic);
  enable(SC_MAXIMIZE, (style & WS_MAXIMIZEBOX) && !zoomed);
}

bool MenuTracker::ShowPopup(HMENU menu, WORD position, const Placement& place) {
  // Greying comes before WM_INITMENUPOPUP, which leaves the owner the last word on the entries'
  // states.
  if (menu == m_systemMenu) PrepareSystemMenu(menu);
  if (Notify())
    SendMessageA(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(position, System() ? 1 : 0));
  // The owner's handler may have destroyed the menu or called EndMenu, which sets m_done.
  if (!IsMenu(menu) || m_done) return false;
  OpenPopup popup;
  popup.menu = menu;
  // Measured only now, since owners often fill a popup while handling WM_INITMENUPOPUP.
  popup.layout = LayoutPopup(m_owner, menu);
  // Never larger than the screen, frame included: entries beyond it (a caption of a million
  // characters) are clipped by the window.
  const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  popup.layout.size = {std::min(popup.layout.size.cx, screen.cx), std::min(popup.layout.size.cy, screen.cy)};
  const SIZE size = popup.layout.size;
  int x = place.origin.x, y = place.origin.y;
  // Left and top alignment are zero flags and need no step. A popup 200 wide at x = 1000 with
  // TPM_RIGHTALIGN starts at 800.
  if (place.align & TPM_CENTERALIGN) x -= size.cx / 2;
  if (place.align & TPM_RIGHTALIGN) x -= size.cx;
  if (place.align & TPM_VCENTERALIGN) y -= size.cy / 2;
  if (place.align & TPM_BOTTOMALIGN) y -= size.cy;
  x = KeepInside(x, size.cx, screen.cx, place.flipX);
  y = KeepInside(y, size.cy, screen.cy, place.flipY);
  popup.window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, MenuWindowClass(), "", WS_POPUP,
                                 x, y, size.cx, size.cy, m_owner, nullptr, nullptr, nullptr);
  if (!popup.window) return false;
  // The popup must be on the stack before its window is shown, because PaintPopupWindow finds the
  // layout by searching m_popups for the window.
  m_popups.push_back(std::move(popup));
  ShowWindow(m_popups.back().window, SW_SHOWNOACTIVATE);
  UpdateWindow(m_popups.back().window);
  return true;
}

bool MenuTracker::OpenRoot(POINT at, bool selectFirst) {
  // Using the point itself as the flip position makes a popup without room end at that point.
  if (!ShowPopup(m_root, 0, Placement{at, m_flags, at.x, at.y})) return false;
  if (selectFirst) MoveSelection(0, 1, -1);
  return true;
}

bool MenuTracker::OpenSubmenu(std::size_t level, bool selectFirst) {
  // Whatever is open above this level belongs to an earlier selection and goes first, so the new
  // popup lands at level + 1.
  ClosePopups(level + 1);
  const OpenPopup& parent = m_popups[level];
  const MenuEntry* e = EntryAt(parent.menu, parent.selected);
  if (!e || !IsMenu(e->submenu) || (e->state & MF_GRAYED)) return false;
  const HMENU submenu = e->submenu;
  RECT window{};
  GetWindowRect(parent.window, &window);
  RECT item = parent.layout.items[static_cast<std::size_t>(parent.selected)];
  OffsetRect(&item, window.left, window.top);
  // Right of the parent with the first entries level; where there is no room, left of it,
  // or ending at the parent entry's bottom.
  const Placement place{{window.right - kPopupFrame, item.top - kPopupFrame},
                        TPM_LEFTALIGN,
                        window.left + kPopupFrame,
                        item.bottom + kPopupFrame};
  if (!ShowPopup(submenu, static_cast<WORD>(parent.selected), place)) return false;
  // The new popup is the last on the stack; starting from -1 with a step of 1 selects its first
  // entry that is not a separator.
  if (selectFirst) MoveSelection(m_popups.size() - 1, 1, -1);
  return true;
}

void MenuTracker::ClosePopups(std::size_t keep) {
  while (m_popups.size() > keep) {
    // The popup leaves the stack before the owner is told, so code run by the message no longer
    // finds it there. Its window is destroyed last.
    OpenPopup popup = std::move(m_popups.back());
    m_popups.pop_back();
    MoveHilite(popup.menu, popup.selected, -1);
    if (Notify())
      SendMessageA(m_owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(popup.menu),
                   MAKELPARAM(0, System() ? MF_SYSMENU : 0));
    DestroyWindow(popup.window);
  }
}

void MenuTracker::SendMenuSelect(HMENU menu, int index) {
  const MenuEntry* e = EntryAt(menu, index);
  if (!e || !Notify()) return;
  const UINT flags = e->type | e->state | MF_HILITE | (e->submenu ? MF_POPUP : 0) | (System() ? MF_SYSMENU : 0);
  // An entry with a submenu is reported by position, any other by the low 16 bits of its
  // identifier.
  const WORD item = e->submenu ? static_cast<WORD>(index) : static_cast<WORD>(e->id);
  SendMessageA(m_owner, WM_MENUSELECT, MAKEWPARAM(item, static_cast<WORD>(flags)), reinterpret_cast<LPARAM>(menu));
}

void MenuTracker::Select(std::size_t level, int index) {
  // Repeating the current selection does nothing, so an open submenu stays open and the owner gets
  // no second WM_MENUSELECT.
  if (level >= m_popups.size() || m_popups[level].selected == index) return;
  ClosePopups(level + 1);
  const int old = m_popups[level].selected;
  m_popups[level].selected = index;
  // The state bits move before the redraw and the message, so an owner calling GetMenuState from
  // its handler sees the new highlight.
  MoveHilite(m_popups[level].menu, old, index);
  RedrawEntry(level, old);
  RedrawEntry(level, index);
  if (index >= 0) SendMenuSelect(m_popups[level].menu, index);
}

void MenuTracker::MoveSelection(std::size_t level, int step, int from) {
  const Menu* m = FindMenu(m_popups[level].menu);
  if (!m || m->entries.empty()) return;
  const int n = static_cast<int>(m->entries.size());
  int i = from;
  // At most n tries, so a menu of separators alone ends the loop with its selection unchanged.
  for (int tries = 0; tries < n; ++tries) {
    // From none, a forward step starts at the first entry and a backward one at the last. Adding n
    // keeps the remainder positive: with 5 entries, -1 from entry 0 gives 4.
    i = i < 0 ? (step > 0 ? 0 : n - 1) : ((i + step) % n + n) % n;
    if (Selectable(m->entries[static_cast<std::size_t>(i)])) return Select(level, i);
  }
}

void MenuTracker::Execute(std::size_t level, int index) {
  const MenuEntry* e = EntryAt(m_popups[level].menu, index);
  if (!e || !Selectable(*e)) return;
  Select(level, index);
  // Select may send WM_MENUSELECT, whose handler can change the menu, so the earlier pointer is
  // not reused.
  e = EntryAt(m_popups[level].menu, index);
  // A highlighted disabled entry cannot be chosen, nor its submenu opened.
  if (!e || (e->state & (MF_GRAYED | MF_DISABLED))) return;
  if (e->submenu) {
    OpenSubmenu(level, true);
    return;
  }
  // Kept apart from the identifier because an entry may have identifier 0, which must still be
  // told from a cancelled menu.
  m_chosen = true;
  m_chosenId = e->id;
  m_done = true;
}

void MenuTracker::SelectBarEntry(int index, bool open, bool selectFirst) {
  // Popups close before m_onSystem changes, so their WM_UNINITMENUPOPUP still carries the flag of
  // the menu they belonged to.
  ClosePopups(0);
  // Choosing the same entry again sends no new WM_MENUSELECT but can still reopen its popup below.
  if (index != m_barSelected || m_onSystem) {
    m_onSystem = false;
    MoveHilite(m_barMenu, m_barSelected, index);
    m_barSelected = index;
    RedrawBar();
    SendMenuSelect(m_barMenu, index);
  }
  const MenuEntry* e = EntryAt(m_barMenu, index);
  if (!open || !e || !IsMenu(e->submenu) || (e->state & MF_GRAYED)) return;
  RECT item{0, 0, 0, 0};
  BarEntryScreenRect(m_owner, m_bar, index, &item);
  // Below the entry; where there is no room, above it or ending at its right edge.
  const Placement place{{item.left, item.bottom}, TPM_LEFTALIGN, item.right, item.top};
  if (ShowPopup(e->submenu, static_cast<WORD>(index), place) && selectFirst) MoveSelection(0, 1, -1);
}

void MenuTracker::SelectSystemEntry(bool open, bool selectFirst) {
  ClosePopups(0);
  if (!m_onSystem) {
    MoveHilite(m_barMenu, m_barSelected, -1);
    m_barSelected = -1;
    RedrawBar();
    // Set before the message: CycleMenu then returns the one-entry menu instead of the bar, and
    // System adds MF_SYSMENU.
    m_onSystem = true;
    SendMenuSelect(CycleMenu(), 0);
  }
  if (!open) return;
  // Under the caption's icon, as Alt+Space opens it.
  const POINT at = SystemMenuOrigin(m_owner);
  if (ShowPopup(SystemMenu(), 0, Placement{at, TPM_LEFTALIGN, at.x, at.y}) && selectFirst) MoveSelection(0, 1, -1);
}

void MenuTracker::MoveAround(int step, bool open) {
  // The system menu is position -1, before the bar's first entry.
  const int count = m_barMenu ? std::max(GetMenuItemCount(m_barMenu), 0) : 0;
  const int first = HasSystemEntry() ? -1 : 0;
  // With neither bar entries nor a system entry there is nowhere to move.
  if (count == 0 && first == 0) return;
  // With a system entry and 3 bar entries, Left from 0 gives -1, the system menu; Left again gives
  // -2, which wraps to 2. Right from 2 gives 3, which wraps to -1.
  int next = (m_onSystem ? -1 : m_barSelected) + step;
  if (next < first) next = count - 1;
  if (next >= count) next = first;
  if (next < 0)
    SelectSystemEntry(open, true);
  else
    SelectBarEntry(next, open, true);
}

void MenuTracker::ExecuteBarEntry(int index) {
  if (m_onSystem) return SelectSystemEntry(true, true);
  const MenuEntry* e = EntryAt(m_barMenu, index);
  if (!e || !Selectable(*e)) return;
  if (e->submenu) return SelectBarEntry(index, true, true);
  // An entry without a submenu is highlighted and reported first, even when it is disabled and the
  // next test refuses it.
  SelectBarEntry(index, false, false);
  if (e->state & (MF_GRAYED | MF_DISABLED)) return;
  m_chosen = true;
  m_chosenId = e->id;
  m_done = true;
}

EntryPaint MenuTracker::PopupEntryPaint(const OpenPopup& p, std::size_t index) const {
  EntryPaint paint;
  paint.owner = m_owner;
  paint.menu = p.menu;
  paint.index = index;
  paint.rect = p.layout.items[index];
  paint.shortcutX = p.layout.shortcutX[index];
  paint.selected = static_cast<int>(index) == p.selected;
  return paint;
}

void MenuTracker::RedrawEntry(std::size_t level, int index) {
  const OpenPopup& p = m_popups[level];
  // Select passes the old selection too, which is -1 when nothing was highlighted.
  if (index < 0 || static_cast<std::size_t>(index) >= p.layout.items.size()) return;
  HDC dc = GetDC(p.window);
  EntryPaint paint = PopupEntryPaint(p, static_cast<std::size_t>(index));
  // Marks the paint as a change of selection, unlike the full paint in PaintPopupWindow.
  paint.action = ODA_SELECT;
  PaintEntry(dc, paint);
  ReleaseDC(p.window, dc);
}

void MenuTracker::RedrawBar() {
  WindowMenus* record = FindWindowMenus(m_owner);
  if (!record || m_bar.items.empty()) return;
  record->hotBarEntry = m_barSelected;
  // The bar lies outside the client area, so a window DC is needed to draw it.
  HDC dc = GetWindowDC(m_owner);
  PaintBar(m_owner, dc, record->barRect, m_bar, m_barSelected);
  ReleaseDC(m_owner, dc);
}

void MenuTracker::PaintPopupWindow(HWND window, HDC dc) {
  for (const OpenPopup& p : m_popups) {
    if (p.window != window) continue;
    PaintPopupBackground(dc, p.layout);
    for (std::size_t i = 0; i < p.layout.items.size(); ++i) PaintEntry(dc, PopupEntryPaint(p, i));
  }
}

bool MenuTracker::OpenEntryRect(HMENU menu, int index, HWND hwnd, RECT* rect) const {
  for (const OpenPopup& p : m_popups) {
    // The index is checked against the layout made when the popup opened, not against the menu's
    // present entries.
    if (p.menu != menu || index < 0 || static_cast<std::size_t>(index) >= p.layout.items.size()) continue;
    POINT origin{0, 0};
    ClientToScreen(hwnd ? hwnd : p.window, &origin);
    *rect = p.layout.items[static_cast<std::size_t>(index)];
    OffsetRect(rect, origin.x, origin.y);
    return true;
  }
  return false;
}

void MenuTracker::Run() {
  while (!m_done) {
    // Handling a message can destroy the owner or the root menu, so both are tested before each
    // wait.
    if (!IsWindow(m_owner) || !IsMenu(m_root)) break;
    MSG msg;
    HWND idle = m_popups.empty() ? nullptr : m_popups.back().window;
    if (!WaitModalMessage(&msg, m_owner, MSGF_MENU, idle)) break;
    HandleMessage(msg);
  }
  // Also set when the loop breaks off, so that ShowPopup refuses to open anything afterwards.
  m_done = true;
}

UINT MenuTracker::Finish() {
  ClosePopups(0);
  MoveHilite(m_barMenu, m_barSelected, -1);
  // The owner may be gone by now; its bar is redrawn only while the window exists.
  if (m_barSelected >= 0 && IsWindow(m_owner)) {
    m_barSelected = -1;
    RedrawBar();
  }
  // Capture is released only if the owner still holds it, since another window may have taken it
  // meanwhile.
  if (GetCapture() == m_owner) ReleaseCapture();
  if (IsWindow(m_owner)) {
    // Flags of 0xFFFF with a null menu are the standard sign that the menu has closed.
    if (Notify()) SendMessageA(m_owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    SendMessageA(m_owner, WM_EXITMENULOOP, m_kind == Kind::kPopup ? TRUE : FALSE, 0);
  }
  if (!m_chosen) return 0;
  // The owner is tested again because the messages just sent may have destroyed it. The command is
  // posted, not sent, so it is handled after tracking has ended.
  if (!(m_flags & TPM_RETURNCMD) && Notify() && IsWindow(m_owner)) {
    if (System()) {
      POINT cursor{0, 0};
      GetCursorPos(&cursor);
      PostMessageA(m_owner, WM_SYSCOMMAND, m_chosenId,
                   MAKELPARAM(static_cast<WORD>(cursor.x), static_cast<WORD>(cursor.y)));
    } else {
      PostMessageA(m_owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_chosenId), 0), 0);
    }
  }
  return m_chosenId;
}

}  // namespace win::detail
