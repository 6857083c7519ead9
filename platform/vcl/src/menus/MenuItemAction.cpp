// A menu item's tie to its action.
#include <vcl/Menus.h>

namespace vcl {

// Ties a menu item to an action through a link object. SetAction makes the link, listens for the
// action's changes and copies the action's properties into the item. Later changes arrive either
// as a whole through DoActionChange or one by one through the setters of TMenuActionLink, which
// leave alone what the item has changed for itself. The same Linked tests tell the form writer
// which properties it may leave out.
void TMenuItem::SetAction(TBasicAction* Value) {
  if (!Value) {
    // Without the link the item keeps the values last copied from the action. Notification also
    // comes this way when the action is removed.
    FActionLink.reset();
    return;
  }
  if (!FActionLink) FActionLink = TBasicActionLink::Create<TMenuActionLink>(this);
  FActionLink->SetAction(Value);
  FActionLink->OnChange = TNotifyEvent(this, &TMenuItem::DoActionChange);
  // An action that is still loading fills just the properties the item has not set; Loaded repeats
  // that step for the item.
  ActionChange(Value, Value->ComponentState().Contains(csLoading));
  // Watching the action brings its removal to Notification, which drops the link.
  Value->FreeNotification(this);
}

void TMenuItem::DoActionChange(TObject* Sender) {
  // A change copies all the properties, even over values the item has set itself, unlike the
  // link's setters.
  if (Sender && Sender == Action()) ActionChange(Sender, false);
}

// With CheckDefaults a property is copied only while it holds its initial value. For an item
// "Open" and an action "Load", true keeps "Open" and false gives "Load".
void TMenuItem::ActionChange(TObject* Sender, bool CheckDefaults) {
  auto* action = Is<TCustomAction>(Sender) ? static_cast<TCustomAction*>(Sender) : nullptr;
  if (!action) return;
  if (!CheckDefaults || FCaption.empty()) SetCaption(action->Caption());
  if (!CheckDefaults || !FChecked) SetChecked(action->Checked());
  // Enabled and Visible start out true, so here true counts as not set: an item disabled by itself
  // stays disabled.
  if (!CheckDefaults || FEnabled) SetEnabled(action->Enabled());
  if (!CheckDefaults || FHelpContext == 0) SetHelpContext(action->HelpContext());
  if (!CheckDefaults || FHint.empty()) SetHint(action->Hint());
  if (!CheckDefaults || FImageIndex == -1) SetImageIndex(action->ImageIndex());
  if (!CheckDefaults || FShortCut == 0) SetShortCut(action->ShortCut());
  if (!CheckDefaults || FVisible) SetVisible(action->Visible());
  // The item then holds the action's own handler. Click sees the same Code in both and runs the
  // link instead of calling OnClick directly.
  if (!CheckDefaults || !OnClick) OnClick = action->OnExecute();
}

void TMenuItem::InitiateAction() {
  // IsShortCut calls this before Click, so the action can refresh the item's Enabled state before
  // Click tests it.
  if (FActionLink) FActionLink->Update();
}

// A property that equals the action's is taken from the action, not from the form file.
bool TMenuItem::IsCaptionStored() const { return !FActionLink || !FActionLink->IsCaptionLinked(); }
bool TMenuItem::IsCheckedStored() const { return !FActionLink || !FActionLink->IsCheckedLinked(); }
bool TMenuItem::IsEnabledStored() const { return !FActionLink || !FActionLink->IsEnabledLinked(); }
bool TMenuItem::IsHintStored() const { return !FActionLink || !FActionLink->IsHintLinked(); }
bool TMenuItem::IsHelpContextStored() const { return !FActionLink || !FActionLink->IsHelpContextLinked(); }
bool TMenuItem::IsImageIndexStored() const { return !FActionLink || !FActionLink->IsImageIndexLinked(); }
bool TMenuItem::IsShortCutStored() const { return !FActionLink || !FActionLink->IsShortCutLinked(); }
bool TMenuItem::IsVisibleStored() const { return !FActionLink || !FActionLink->IsVisibleLinked(); }
bool TMenuItem::IsOnClickStored() const { return !FActionLink || !FActionLink->IsOnExecuteLinked(); }

void TMenuActionLink::AssignClient(TObject* AClient) { FClient = As<TMenuItem>(AClient); }

namespace {
// Null if the action is gone or is no TCustomAction. The Linked tests use the result unchecked, so
// the inherited test must stay on the left of each &&.
TCustomAction* CustomAction(TBasicActionLink& Link) {
  return Link.ActionAlive() && Is<TCustomAction>(Link.Action()) ? static_cast<TCustomAction*>(Link.Action()) : nullptr;
}
}  // namespace

// Linked: the action carries the property and the item still shows the action's value.
bool TMenuActionLink::IsCaptionLinked() {
  return TActionLink::IsCaptionLinked() && FClient->Caption() == CustomAction(*this)->Caption();
}
bool TMenuActionLink::IsCheckedLinked() {
  return TActionLink::IsCheckedLinked() && FClient->Checked() == CustomAction(*this)->Checked();
}
bool TMenuActionLink::IsEnabledLinked() {
  return TActionLink::IsEnabledLinked() && FClient->Enabled() == CustomAction(*this)->Enabled();
}
bool TMenuActionLink::IsHelpContextLinked() {
  return TActionLink::IsHelpContextLinked() && FClient->HelpContext() == CustomAction(*this)->HelpContext();
}
bool TMenuActionLink::IsHintLinked() {
  return TActionLink::IsHintLinked() && FClient->Hint() == CustomAction(*this)->Hint();
}
bool TMenuActionLink::IsImageIndexLinked() {
  return TActionLink::IsImageIndexLinked() && FClient->ImageIndex() == CustomAction(*this)->ImageIndex();
}
bool TMenuActionLink::IsShortCutLinked() {
  return TActionLink::IsShortCutLinked() && FClient->ShortCut() == CustomAction(*this)->ShortCut();
}
bool TMenuActionLink::IsVisibleLinked() {
  return TActionLink::IsVisibleLinked() && FClient->Visible() == CustomAction(*this)->Visible();
}
bool TMenuActionLink::IsOnExecuteLinked() {
  // Compares the handlers by Code, as Click does. OnExecute belongs to TBasicAction, so no cast to
  // TCustomAction is needed.
  return TActionLink::IsOnExecuteLinked() && ActionAlive() && FClient->OnClick.Code() == Action()->OnExecute().Code();
}

void TMenuActionLink::SetCaption(const String& Value) {
  // The test compares the item with the action's present value, so the action must call this
  // before it stores the new one. With both at "Open", a change to "Load" reaches the item; an
  // item renamed "Open file" keeps its caption. The setters below work alike.
  if (IsCaptionLinked()) FClient->SetCaption(Value);
}
void TMenuActionLink::SetChecked(bool Value) {
  if (IsCheckedLinked()) FClient->SetChecked(Value);
}
void TMenuActionLink::SetEnabled(bool Value) {
  if (IsEnabledLinked()) FClient->SetEnabled(Value);
}
void TMenuActionLink::SetHelpContext(THelpContext Value) {
  if (IsHelpContextLinked()) FClient->SetHelpContext(Value);
}
void TMenuActionLink::SetHint(const String& Value) {
  if (IsHintLinked()) FClient->SetHint(Value);
}
void TMenuActionLink::SetImageIndex(Integer Value) {
  if (IsImageIndexLinked()) FClient->SetImageIndex(Value);
}
void TMenuActionLink::SetShortCut(TShortCut Value) {
  if (IsShortCutLinked()) FClient->SetShortCut(Value);
}
void TMenuActionLink::SetVisible(bool Value) {
  if (IsVisibleLinked()) FClient->SetVisible(Value);
}
void TMenuActionLink::SetOnExecute(const TNotifyEvent& Value) {
  if (IsOnExecuteLinked()) FClient->OnClick = Value;
}

}  // namespace vcl
