// A menu component's part in the component model: loading and the notifications of its
// siblings.
#include <XEVKMhkClass.h>
#include <XEVMainMenu.h>
#include <XEVMenuBase.h>

#include <XEVMenuShortCuts.h>

// A menu bar read from a form file replaces the bar built while its items were still being read.
void TXEVMenu::Loaded() {
  inherited::Loaded();
  if (vcl::Is<TXEVMainMenu>(this)) {
    BeforeReloadHook(FHook);
    FHook->UpdateMenuHooks();
    ReloadHook(FHook);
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
  if (Operation == vcl::opInsert && control && vcl::Is<vcl::TMainMenu>(AComponent) && AComponent->Owner() == control)
    throw vcl::Exception("You can not use a TMainMenu in conjunction with TXEVMainMenu ");
  if (Operation == vcl::opRemove && AComponent == FImages) FImages = nullptr;
}
