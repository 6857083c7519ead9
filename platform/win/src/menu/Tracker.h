#pragma once
// The menu manager's modal loop: one tracker per open menu (a popup from TrackPopupMenu, a
// window's bar, or its system menu), holding the stack of open popup windows and the
// selection in each. It sends the owner the menu messages in Windows' order.
//
// A window's bar and its system menu are tracked as one cycle, as on Windows: the system menu
// comes before the bar's first entry (when the window has WS_SYSMENU), and Left and Right move
// around the cycle, from either end to the other. While the system menu is the selection, the owner
// is told of it through a menu of one entry whose submenu is the system menu (the tracker's
// own, gone with it), as Windows reports the caption icon's entry.
#include <vector>

#include <win/WinMenu.h>

#include "menu/Layout.h"

namespace win::detail {

struct EntryPaint;

struct OpenPopup {
  HMENU menu = nullptr;
  HWND window = nullptr;
  PopupLayout layout;
  int selected = -1;
};

class MenuTracker {
 public:
  enum class Kind { kPopup, kBar, kSystem };

  // `root` is the popup menu, the bar or the system menu. A bar, and a system menu opened from
  // its window (`inCycle`), are tracked in the window's cycle. Only one tracker runs at a time:
  // callers check Active() first.
  MenuTracker(Kind kind, HWND owner, HMENU root, UINT flags, bool inCycle = false);
  ~MenuTracker();
  MenuTracker(const MenuTracker&) = delete;
  MenuTracker& operator=(const MenuTracker&) = delete;

  static MenuTracker* Active();

  // Sends WM_ENTERMENULOOP, the menu mode's WM_SETCURSOR and WM_INITMENU, and takes the mouse.
  void Begin();
  // Opens the root popup at a screen point, aligned by the TPM_ flags.
  bool OpenRoot(POINT at, bool selectFirst);
  // Bar tracking: highlights bar entry `index`, opening its popup when `open`.
  void SelectBarEntry(int index, bool open, bool selectFirst);
  // Runs the loop until an entry is chosen or the menu is cancelled.
  void Run();
  // Closes everything with WM_UNINITMENUPOPUP, the closing WM_MENUSELECT and
  // WM_EXITMENULOOP; then posts the command unless TPM_RETURNCMD. Returns the chosen
  // identifier, 0 when cancelled.
  UINT Finish();
  void Cancel() { m_done = true; }
  // A character typed while the menu is open: its mnemonic, or the owner's WM_MENUCHAR answer.
  void HandleChar(char ch);
  bool Opened() const { return !m_popups.empty() || m_barSelected >= 0 || m_onSystem; }
  HWND Owner() const { return m_owner; }
  // The rectangle of entry `index` of an open popup showing `menu`, mapped to the screen
  // through the client area of `hwnd` (the popup's own window when null).
  bool OpenEntryRect(HMENU menu, int index, HWND hwnd, RECT* rect) const;

  // The popup window's WM_PAINT.
  void PaintPopupWindow(HWND window, HDC dc);

 private:
  bool Notify() const { return (m_flags & TPM_NONOTIFY) == 0; }
  // Whether the open menus are the system menu's (or a popup of a system menu handle).
  bool System() const { return m_onSystem || m_system; }
  OpenPopup* Top() { return m_popups.empty() ? nullptr : &m_popups.back(); }

  // Where a popup goes: at `origin` aligned by the TPM_ flags; a popup that would leave
  // the screen ends at flipX (flipY) instead, and is then pushed inside.
  struct Placement {
    POINT origin;
    UINT align;
    int flipX;
    int flipY;
  };
  bool ShowPopup(HMENU menu, WORD position, const Placement& place);
  bool OpenSubmenu(std::size_t level, bool selectFirst);
  // Closes the popups above the first `keep`, the top one first.
  void ClosePopups(std::size_t keep);
  void Select(std::size_t level, int index);
  void MoveSelection(std::size_t level, int step, int from);
  void Execute(std::size_t level, int index);
  // Enter (or a mnemonic) on the cycle's selection: a bar entry, or the system menu.
  void ExecuteBarEntry(int index);
  // The system menu as the cycle's selection, opened under the caption's icon when `open`.
  void SelectSystemEntry(bool open, bool selectFirst);
  // Left (-1) or Right (+1) around the window's cycle, keeping the popup open when one is.
  void MoveAround(int step, bool open);
  bool HasSystemEntry() const;
  // The cycle's menu now: the bar, or the one-entry menu that holds the system menu.
  HMENU CycleMenu();
  HMENU SystemMenu();
  void SendMenuSelect(HMENU menu, int index);
  // Entry `index` of an open popup as painted in full.
  EntryPaint PopupEntryPaint(const OpenPopup& p, std::size_t index) const;
  void RedrawEntry(std::size_t level, int index);
  void RedrawBar();
  void PrepareSystemMenu(HMENU menu);

  void HandleMessage(MSG& msg);
  bool HandleKeyDown(int vk);
  void HandleMouse(UINT message, POINT screen);
  void Help();

  struct Hit {
    int level = -1;  // the popup under the point, -1 for none
    int index = -1;  // the entry under the point, -1 for none
    int bar = -1;    // the bar entry under the point, -1 for none
  };
  Hit HitTest(POINT screen) const;

  Kind m_kind;
  HWND m_owner;
  HMENU m_root;
  UINT m_flags;
  bool m_inCycle;
  bool m_system = false;  // a popup tracked from a system menu handle
  std::vector<OpenPopup> m_popups;
  HMENU m_barMenu = nullptr;  // the window's bar, in a cycle
  int m_barSelected = -1;
  BarLayout m_bar;
  bool m_onSystem = false;  // the system menu is the cycle's selection
  HMENU m_systemMenu = nullptr;
  HMENU m_temporarySystem = nullptr;  // a standard one, for a window without its own copy
  HMENU m_systemEntry = nullptr;      // the one-entry menu reported for the system menu
  bool m_done = false;
  bool m_chosen = false;
  UINT m_chosenId = 0;
};

}  // namespace win::detail
