#include <vcl/Forms.h>
#include <vcl/Menus.h>
#include <win/WinMenu.h>

namespace vcl {

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

void TPopupMenu::DoPopup(TObject* Sender) {
  if (OnPopup) OnPopup(Sender);
}

void TPopupMenu::Popup(int X, int Y) {
  static constexpr win::UINT kAlignments[] = {win::TPM_LEFTALIGN, win::TPM_RIGHTALIGN, win::TPM_CENTERALIGN};
  static constexpr win::UINT kButtons[] = {win::TPM_RIGHTBUTTON, win::TPM_LEFTBUTTON};
  DoPopup(this);
  win::HWND owner = WindowHandle();
  if (!owner && Application) owner = Application->Handle();
  // Without a native menu the call fails and nothing is shown.
  win::TrackPopupMenu(GetHandle(), kAlignments[FAlignment] | kButtons[FTrackButton], X, Y, 0, owner, nullptr);
}

}  // namespace vcl
