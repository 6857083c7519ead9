#include <vcl/Forms.h>
#include <vcl/Menus.h>
#include <win/WinMenu.h>

#include <vector>

namespace vcl {

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

void TPopupMenu::DoPopup(TObject* Sender) {
  if (OnPopup) OnPopup(Sender);
}

namespace {
// A native copy of the items below Parent; Commands[i] is the item of command i + 1.
win::HMENU BuildTransientMenu(TMenuItem* Parent, std::vector<TMenuItem*>& Commands) {
  win::HMENU menu = win::CreatePopupMenu();
  for (int i = 0; menu && i < Parent->Count(); ++i) {
    TMenuItem* item = Parent->Items(i);
    if (!item->Visible()) continue;
    if (item->Caption() == "-") {
      win::AppendMenuA(menu, win::MF_SEPARATOR, 0, nullptr);
      continue;
    }
    win::UINT state = (item->Enabled() ? 0 : win::MF_GRAYED) | (item->Checked() ? win::MF_CHECKED : 0);
    if (item->Count() > 0) {
      win::HMENU sub = BuildTransientMenu(item, Commands);
      win::AppendMenuA(menu, win::MF_POPUP | state, reinterpret_cast<win::UINT_PTR>(sub), item->Caption().c_str());
    } else {
      Commands.push_back(item);
      win::AppendMenuA(menu, win::MF_STRING | state, Commands.size(), item->Caption().c_str());
    }
  }
  return menu;
}
}  // namespace

void TPopupMenu::Popup(int X, int Y) {
  static constexpr win::UINT kAlignments[] = {win::TPM_LEFTALIGN, win::TPM_RIGHTALIGN, win::TPM_CENTERALIGN};
  static constexpr win::UINT kButtons[] = {win::TPM_RIGHTBUTTON, win::TPM_LEFTBUTTON};
  DoPopup(this);
  win::HWND owner = WindowHandle();
  if (!owner && Application) owner = Application->Handle();
  win::UINT flags = kAlignments[FAlignment] | kButtons[FTrackButton];
  if (win::HMENU handle = GetHandle()) {
    win::TrackPopupMenu(handle, flags, X, Y, 0, owner, nullptr);
    return;
  }
  // The model has no native menu of its own: a transient one shows the items, and the chosen
  // item is clicked once the menu has closed.
  std::vector<TMenuItem*> commands;
  win::HMENU menu = BuildTransientMenu(Items(), commands);
  if (!menu) return;
  auto chosen =
      static_cast<std::size_t>(win::TrackPopupMenu(menu, flags | win::TPM_RETURNCMD, X, Y, 0, owner, nullptr));
  win::DestroyMenu(menu);
  if (chosen >= 1 && chosen <= commands.size()) commands[chosen - 1]->Click();
}

}  // namespace vcl
