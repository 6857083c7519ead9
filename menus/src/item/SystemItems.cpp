#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <XEVMenuUnit.h>
#include <win/WinUser.h>

#include <array>

#include "item/TreeChanges.h"

namespace {
// The window system command each system item issues, indexed by TXEVSystemItem (sicNone has
// none).
constexpr std::array<win::WPARAM, 10> SystemCommands = {
    0,
    win::SC_RESTORE,
    win::SC_MAXIMIZE,
    win::SC_MINIMIZE,
    win::SC_SIZE,
    win::SC_MOVE,
    win::SC_CLOSE,
    win::SC_CONTEXTHELP,
    win::SC_TASKLIST,
    win::SC_MONITORPOWER,
};
}  // namespace

// A system item carries the system command in place of a pool identifier, so that the entry
// answers like the window's own system menu entry.
void TXEVMenuItem::SetSystemItem(TXEVSystemItem Value) {
  if (FSystemItem == Value) return;
  ItemTreesChanged();
  if (Value != sicNone) {
    if (FSystemItem == sicNone) ReleaseCommandId(FCommand);
    FCommand = static_cast<win::WORD>(SystemCommands[Value]);
    OnClick = vcl::TNotifyEvent(this, &TXEVMenuItem::SystemClick);
  } else {
    FCommand = NewCommandId();
    OnClick = nullptr;
  }
  FSystemItem = Value;
  MenuChanged(true);
}

void TXEVMenuItem::SystemClick(vcl::TObject* Sender) {
  auto* item = dynamic_cast<TXEVMenuItem*>(Sender);
  if (!item) return;
  TXEVMenu* menu = item->GetXEVMenu();
  if (!menu) return;
  win::SendMessageA(menu->GetWindowHandle(), win::WM_SYSCOMMAND, item->Command(), static_cast<win::LPARAM>(-1));
}
