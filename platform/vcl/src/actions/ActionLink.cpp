/*
 * Binds one client to one action: SetAction registers the link with the action, whose changes then
 * reach the client through the link. FAction and FActionFreed work as a pair, because a dying
 * action sets the flag and leaves the pointer in place for comparison. Calls into the action are
 * therefore guarded by ActionAlive. The property setters here do nothing and leave the passing of
 * values to derived links.
 */
#include <vcl/ActnList.h>

namespace vcl {

TBasicActionLink::~TBasicActionLink() {
  if (ActionAlive()) FAction->UnRegisterChanges(this);
}

void TBasicActionLink::AssignClient(TObject*) {}

void TBasicActionLink::SetAction(TBasicAction* Value) {
  // A new action may get the address of a freed one, so an equal pointer means no change only
  // while the flag is clear.
  if (Value == FAction && !FActionFreed) return;
  // Unregistering sets FAction to null and clears the flag, so it has to come before the new value
  // is stored.
  if (ActionAlive()) FAction->UnRegisterChanges(this);
  FAction = Value;
  FActionFreed = false;
  if (Value) Value->RegisterChanges(this);
}

// The client hears which action changed.
void TBasicActionLink::Change() {
  if (OnChange) OnChange(FAction);
}

bool TBasicActionLink::Execute() { return ActionAlive() && FAction->Execute(); }

bool TBasicActionLink::Update() { return ActionAlive() && FAction->Update(); }

bool TBasicActionLink::IsOnExecuteLinked() { return true; }

void TBasicActionLink::SetOnExecute(const TNotifyEvent&) {}

// A client can follow a property only when the action carries it, that is a TCustomAction.
static bool CarriesProperties(const TBasicActionLink& Link) {
  // The alive test comes first because the type test reads the action object.
  return Link.ActionAlive() && Is<TCustomAction>(Link.Action());
}
bool TActionLink::IsCaptionLinked() { return CarriesProperties(*this); }
bool TActionLink::IsCheckedLinked() { return CarriesProperties(*this); }
bool TActionLink::IsEnabledLinked() { return CarriesProperties(*this); }
bool TActionLink::IsHelpContextLinked() { return CarriesProperties(*this); }
bool TActionLink::IsHintLinked() { return CarriesProperties(*this); }
bool TActionLink::IsImageIndexLinked() { return CarriesProperties(*this); }
bool TActionLink::IsShortCutLinked() { return CarriesProperties(*this); }
bool TActionLink::IsVisibleLinked() { return CarriesProperties(*this); }

// The base link has no client to pass values to.
void TActionLink::SetCaption(const String&) {}
void TActionLink::SetChecked(bool) {}
void TActionLink::SetEnabled(bool) {}
void TActionLink::SetHelpContext(THelpContext) {}
void TActionLink::SetHint(const String&) {}
void TActionLink::SetImageIndex(Integer) {}
void TActionLink::SetShortCut(TShortCut) {}
void TActionLink::SetVisible(bool) {}

}  // namespace vcl
