// The item's tie to its action: making, reusing and freeing the link, and taking the action's
// values over.
#include <memory>

#include <XEVMenuActionLink.h>
#include <XEVMenuItem.h>

vcl::TBasicAction* TXEVMenuItem::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

TXEVMenuActionLinkClass TXEVMenuItem::GetXEVActionLinkClass() const { return TXEVMenuActionLink::ClassInfo(); }

void TXEVMenuItem::SetAction(vcl::TBasicAction* Value) {
  if (!Value) {
    FActionLink.reset();
    return;
  }
  if (!FActionLink) {
    // Virtual construction through the class reference, then the client, as the link's own
    // constructor would hand it over.
    std::unique_ptr<TXEVMenuActionLink> link(GetXEVActionLinkClass().Create());
    link->AssignClient(this);
    FActionLink = std::move(link);
  }
  FActionLink->SetAction(Value);
  FActionLink->OnChange = vcl::TNotifyEvent(this, &TXEVMenuItem::DoActionChange);
  ActionChange(Value, Value->ComponentState().Contains(vcl::csLoading));
  Value->FreeNotification(this);
}

void TXEVMenuItem::DoActionChange(vcl::TObject* Sender) {
  if (Sender && Sender == Action()) ActionChange(Sender, false);
}

// Under CheckDefaults a value the item already has of its own (one that differs from a new
// item's) is kept: it was read from the form file and wins over the action.
void TXEVMenuItem::ActionChange(vcl::TObject* Sender, bool CheckDefaults) {
  if (!FActionLink || !FActionLink->ActionAlive() || !vcl::Is<vcl::TCustomAction>(Action())) return;
  // Callers pass the item's own action; anything else is a caller's error, not a crash.
  auto* action = vcl::As<vcl::TCustomAction>(Sender);
  if (!action) return;
  if (!CheckDefaults || Caption().empty()) SetCaption(action->Caption());
  if (!CheckDefaults || !Checked()) SetChecked(action->Checked());
  if (!CheckDefaults || Enabled()) SetEnabled(action->Enabled());
  if (!CheckDefaults || HelpContext() == 0) FHelpContext = action->HelpContext();
  if (!CheckDefaults || Hint().empty()) FHint = action->Hint();
  if (!CheckDefaults || ImageIndex() == -1) SetImageIndex(action->ImageIndex());
  if (!CheckDefaults || ShortCut() == 0) SetShortCut(action->ShortCut());
  if (!CheckDefaults || Visible()) SetVisible(action->Visible());
  if (!CheckDefaults || !OnClick) OnClick = action->OnExecute();
}
