// What the item does for its action when menus open, when the action goes, and after loading
// (where the native menus left for the end of loading are filled).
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

// The first item loaded into a menu fills the menu's entries; an item's own entries follow when it
// is loaded itself.
void TXEVMenuItem::Loaded() {
  inherited::Loaded();
  if (FParent && FParent->FRebuildWhenLoaded && FParent->ShowsEntries()) FParent->RebuildHandle();
  if (FRebuildWhenLoaded && ShowsEntries()) RebuildHandle();
  if (vcl::TBasicAction* action = Action()) ActionChange(action, true);
}
