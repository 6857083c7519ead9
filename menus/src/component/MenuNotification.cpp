// A menu component's part in the component model: loading and the notifications of its
// siblings.
#include <XEVKMhkClass.h>
#include <XEVMainMenu.h>
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

#include <XEVMenuShortCuts.h>
#include <win/WinMenu.h>

#include <vector>

namespace {
// The native menus of the root and of every item below it.
void CollectMenus(const TXEVMenuItem* Item, std::vector<win::HMENU>& Menus) {
  if (Item->Handle() && win::IsMenu(Item->Handle())) Menus.push_back(Item->Handle());
  for (int i = 0; i < Item->Count(); ++i) CollectMenus(Item->Items(i), Menus);
}
}  // namespace

// A menu bar read from a form file replaces the bar built while its items were still being read.
// That bar is still the window's (unlike after a re-created window, whose bar died with it), so
// it is destroyed once the new one is attached. Each menu is emptied first: destroying it must
// not take along a submenu that is not of this tree (the children of a merged menu).
void TXEVMenu::Loaded() {
  inherited::Loaded();
  if (IsMenuBar()) {
    std::vector<win::HMENU> built;
    CollectMenus(FItems, built);
    BeforeReloadHook(FHook);
    FHook->UpdateMenuHooks();
    ReloadHook(FHook);
    for (win::HMENU menu : built) {
      while (win::GetMenuItemCount(menu) > 0) win::RemoveMenu(menu, 0, win::MF_BYPOSITION);
      win::DestroyMenu(menu);
    }
  } else {
    FHook->UpdateMenuHooks();
  }
}

void TXEVMenu::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  const vcl::TComponentState state = ComponentState();
  // A sibling takes over answering shortcuts from the menu that goes; one that goes itself
  // would leave the role to a menu about to be freed.
  if (Operation == vcl::opRemove && AComponent == ShortCutMenu && vcl::Is<TXEVMenu>(AComponent) &&
      !state.Contains(vcl::csDesigning) && !state.Contains(vcl::csDestroying))
    ShortCutMenu = this;
  auto* control = dynamic_cast<vcl::TWinControl*>(Owner());
  if (control && vcl::Is<TXEVMainMenu>(AComponent)) control->Refresh();
  if (Operation == vcl::opInsert && control && vcl::Is<vcl::TMainMenu>(AComponent) && AComponent->Owner() == control) {
    const vcl::String message = "You can not use a TMainMenu in conjunction with TXEVMainMenu ";
    // While the form is read the form file is at fault: the reader's error, as for any other
    // component a file may not hold.
    if (control->ComponentState().Contains(vcl::csLoading)) throw vcl::EReadError(message);
    throw vcl::Exception(message);
  }
  if (Operation == vcl::opRemove && AComponent == FImages) FImages = nullptr;
}
