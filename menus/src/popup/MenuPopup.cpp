// Popping a menu up at a screen point, and the root item's click.
#include <XEVMenuBase.h>
#include <XEVMenuConst.h>
#include <XEVMenuItem.h>
#include <win/WinMenu.h>

#include "item/MenuError.h"

namespace {
constexpr win::UINT kAlignmentFlags[] = {win::TPM_LEFTALIGN, win::TPM_RIGHTALIGN, win::TPM_CENTERALIGN};
}

void TXEVMenu::DoPopup(vcl::TObject* Sender) {
  if (OnPopup) OnPopup(Sender);
}

// The root's stored menu is shown as it is: it was built when the component was made (or is
// the system menu it took over). A menu bar shows its top-level items in a temporary popup
// that borrows the bar's submenus.
void TXEVMenu::Popup(int X, int Y) {
  DoPopup(this);
  const win::UINT flags = kAlignmentFlags[FPopupAlignment] | win::TPM_RIGHTBUTTON;
  if (!IsMenuBar()) {
    win::TrackPopupMenu(FItems->Handle(), flags, X, Y, 0, FWindowHandle, nullptr);
    return;
  }
  // Made before the root lets go of the bar, which thus stays the root's when this fails.
  const win::HMENU popup = win::CreatePopupMenu();
  if (!popup) RaiseMenuError(SOutOfResources);
  const win::HMENU bar = FItems->Handle();
  FItems->SetHandle(popup);
  // Also when building the popup fails: the bar goes back to the root, and the temporary menu
  // is emptied first, since the submenus in it are the bar's.
  const auto giveBack = [&] {
    FItems->SetHandle(bar);
    while (win::GetMenuItemCount(popup) > 0) win::RemoveMenu(popup, 0, win::MF_BYPOSITION);
    win::DestroyMenu(popup);
  };
  try {
    SendMenuChanged(FWindowHandle);
    FItems->PopulateMenu();
    win::TrackPopupMenu(popup, flags, X, Y, 0, FWindowHandle, nullptr);
  } catch (...) {
    giveBack();
    throw;
  }
  giveBack();
}

win::HMENU TXEVMenu::GetHandle() { return FItems->GetHandle(); }

void TXEVMenu::MenuChanged(vcl::TObject*, vcl::TMenuItem*, bool) {}
