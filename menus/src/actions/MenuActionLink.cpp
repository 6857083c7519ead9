#include <XEVMenuActionLink.h>
#include <XEVMenuItem.h>

void TXEVMenuActionLink::AssignClient(vcl::TObject* AClient) { FClient = vcl::As<TXEVMenuItem>(AClient); }

namespace {
// Whether the item shows the same value as the action. Called only once the inherited test
// has made sure the action is alive and a TCustomAction.
template <class R>
bool Shows(const TXEVMenuItem* Client, vcl::TBasicAction* Action, R (TXEVMenuItem::*ItemValue)() const,
           R (vcl::TCustomAction::*ActionValue)() const) {
  return Client && (Client->*ItemValue)() == (static_cast<vcl::TCustomAction*>(Action)->*ActionValue)();
}
}  // namespace

bool TXEVMenuActionLink::IsCaptionLinked() {
  return TActionLink::IsCaptionLinked() &&
         Shows(FClient, Action(), &TXEVMenuItem::Caption, &vcl::TCustomAction::Caption);
}
bool TXEVMenuActionLink::IsCheckedLinked() {
  return TActionLink::IsCheckedLinked() &&
         Shows(FClient, Action(), &TXEVMenuItem::Checked, &vcl::TCustomAction::Checked);
}
bool TXEVMenuActionLink::IsEnabledLinked() {
  return TActionLink::IsEnabledLinked() &&
         Shows(FClient, Action(), &TXEVMenuItem::Enabled, &vcl::TCustomAction::Enabled);
}
bool TXEVMenuActionLink::IsHelpContextLinked() {
  return TActionLink::IsHelpContextLinked() &&
         Shows(FClient, Action(), &TXEVMenuItem::HelpContext, &vcl::TCustomAction::HelpContext);
}
bool TXEVMenuActionLink::IsHintLinked() {
  return TActionLink::IsHintLinked() && Shows(FClient, Action(), &TXEVMenuItem::Hint, &vcl::TCustomAction::Hint);
}
bool TXEVMenuActionLink::IsImageIndexLinked() {
  return TActionLink::IsImageIndexLinked() &&
         Shows(FClient, Action(), &TXEVMenuItem::ImageIndex, &vcl::TCustomAction::ImageIndex);
}
bool TXEVMenuActionLink::IsShortCutLinked() {
  return TActionLink::IsShortCutLinked() &&
         Shows(FClient, Action(), &TXEVMenuItem::ShortCut, &vcl::TCustomAction::ShortCut);
}
bool TXEVMenuActionLink::IsVisibleLinked() {
  return TActionLink::IsVisibleLinked() &&
         Shows(FClient, Action(), &TXEVMenuItem::Visible, &vcl::TCustomAction::Visible);
}

// Every kind of action has an execute handler, so only the code parts are compared; a freed
// action has none to compare with.
bool TXEVMenuActionLink::IsOnExecuteLinked() {
  return TActionLink::IsOnExecuteLinked() && FClient && ActionAlive() &&
         FClient->OnClick.Code() == Action()->OnExecute().Code();
}

// The value setters pass the action's new value on only to an item that still shows the old one.
void TXEVMenuActionLink::SetCaption(const vcl::String& Value) {
  if (IsCaptionLinked()) FClient->SetCaption(Value);
}
void TXEVMenuActionLink::SetChecked(bool Value) {
  if (IsCheckedLinked()) FClient->SetChecked(Value);
}
void TXEVMenuActionLink::SetEnabled(bool Value) {
  if (IsEnabledLinked()) FClient->SetEnabled(Value);
}
void TXEVMenuActionLink::SetHelpContext(vcl::THelpContext Value) {
  if (IsHelpContextLinked()) FClient->SetHelpContext(Value);
}
void TXEVMenuActionLink::SetHint(const vcl::String& Value) {
  if (IsHintLinked()) FClient->SetHint(Value);
}
void TXEVMenuActionLink::SetImageIndex(vcl::Integer Value) {
  if (IsImageIndexLinked()) FClient->SetImageIndex(Value);
}
void TXEVMenuActionLink::SetShortCut(vcl::TShortCut Value) {
  if (IsShortCutLinked()) FClient->SetShortCut(Value);
}
void TXEVMenuActionLink::SetVisible(bool Value) {
  if (IsVisibleLinked()) FClient->SetVisible(Value);
}
void TXEVMenuActionLink::SetOnExecute(const vcl::TNotifyEvent& Value) {
  if (IsOnExecuteLinked()) FClient->OnClick = Value;
}
