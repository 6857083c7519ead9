// What the item does for its action when menus open, when the action goes and after loading.
#include <XEVMenuActionLink.h>
#include <XEVMenuItem.h>

void TXEVMenuItem::InitiateAction() {
  if (FActionLink) FActionLink->Update();
}

// Only the level about to be shown: deeper levels update when their own submenu opens.
void TXEVMenuItem::InitiateActions() {
  for (int i = 0; i < Count(); ++i) Items(i)->InitiateAction();
}

// The link still names an action that is being freed, so that its removal is recognised here.
void TXEVMenuItem::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == vcl::opRemove && AComponent && AComponent == Action()) SetAction(nullptr);
}

void TXEVMenuItem::Loaded() {
  inherited::Loaded();
  if (vcl::TBasicAction* action = Action()) ActionChange(action, true);
}
