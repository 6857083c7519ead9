// Popping a menu up at a screen point, and the root item's click.
#include <XEVMainMenu.h>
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
  if (!vcl::Is<TXEVMainMenu>(this)) {
    win::TrackPopupMenu(FItems->Handle(), flags, X, Y, 0, FWindowHandle, nullptr);
    return;
  }
  const win::HMENU bar = FItems->Handle();
  FItems->SetHandle(win::CreatePopupMenu());
  SendMenuChanged(FWindowHandle);
  const win::HMENU popup = FItems->Handle();
  if (!popup) {
    FItems->SetHandle(bar);  // the bar stays the root's, so that it is still kept up and freed
    RaiseMenuError(SOutOfResources);
  }
  // Also when building the popup fails: the bar goes back to the root, and the temporary menu
  // is emptied first, since the submenus in it are the bar's.
  const auto giveBack = [&] {
    FItems->SetHandle(bar);
    while (win::GetMenuItemCount(popup) > 0) win::RemoveMenu(popup, 0, win::MF_BYPOSITION);
    win::DestroyMenu(popup);
  };
  try {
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
