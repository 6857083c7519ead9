#include <vcl/Menus.h>

namespace vcl {

// An item hears of nothing but the removal of its action, which it watches.
TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) { NotifyOnlyOfWatched(ClassInfo()); }

TMenuItem::~TMenuItem() {
  if (FParent) FParent->Remove(this);
  while (!FItems.empty()) delete FItems.front();
}

void TMenuItem::SetCaption(const String& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  MenuChanged(true);
}

void TMenuItem::SetChecked(bool Value) {
  if (Value == FChecked) return;
  FChecked = Value;
  if (Value && FRadioItem) TurnSiblingsOff();
  MenuChanged(false);
}

void TMenuItem::TurnSiblingsOff() {
  if (!FParent) return;
  for (TMenuItem* sibling : FParent->FItems)
    if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex) sibling->SetChecked(false);
}

void TMenuItem::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  MenuChanged(false);
}

void TMenuItem::SetDefault(bool Value) {
  if (Value == FDefault) return;
  // One default entry per submenu.
  if (Value && FParent)
    for (TMenuItem* sibling : FParent->FItems) sibling->FDefault = false;
  FDefault = Value;
  MenuChanged(true);
}

void TMenuItem::SetRadioItem(bool Value) {
  if (Value == FRadioItem) return;
  FRadioItem = Value;
  if (FChecked && FRadioItem) TurnSiblingsOff();
  MenuChanged(false);
}

void TMenuItem::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  MenuChanged(true);
}

namespace {
unsigned GroupIndexChangeCount = 0;
}  // namespace

unsigned TMenuItem::GroupIndexChanges() { return GroupIndexChangeCount; }

void TMenuItem::SetGroupIndex(Byte Value) {
  if (Value == FGroupIndex) return;
  // The items of a menu bar are ordered by group, which merging relies on.
  if (FParent) {
    int position = FParent->IndexOf(this);
    for (int i = 0; i < position; ++i)
      if (FParent->FItems[static_cast<size_t>(i)]->FGroupIndex > Value)
        throw EMenuError("GroupIndex cannot be less than a previous menu item's GroupIndex");
  }
  FGroupIndex = Value;
  ++GroupIndexChangeCount;
  if (FChecked && FRadioItem) TurnSiblingsOff();
}

void TMenuItem::SetShortCut(TShortCut Value) {
  if (Value == FShortCut) return;
  FShortCut = Value;
  MenuChanged(true);
}

void TMenuItem::SetHint(const String& Value) { FHint = Value; }

void TMenuItem::SetHelpContext(THelpContext Value) { FHelpContext = Value; }

void TMenuItem::SetImageIndex(Integer Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  MenuChanged(true);
}

void TMenuItem::SetBreak(TMenuBreak Value) {
  if (Value == FBreak) return;
  FBreak = Value;
  MenuChanged(true);
}

void TMenuItem::MenuChanged(bool Rebuild) {
  TMenu* menu = GetParentMenu();
  // Nothing listens any more while the tree is being taken apart.
  if (!menu || menu->ComponentState().Contains(csDestroying) || ComponentState().Contains(csDestroying)) return;
  menu->MenuChanged(this, FMenu ? nullptr : this, Rebuild);
}

void TMenuItem::Click() {
  if (!FEnabled) return;
  // A handler of its own runs instead of the action; the action's own handler runs through the
  // link, which lets the action list see it first.
  TBasicAction* action = Action();
  if (OnClick && action && OnClick.Code() != action->OnExecute().Code())
    OnClick(this);
  else if (!ComponentState().Contains(csDesigning) && FActionLink)
    FActionLink->Execute();
  else if (OnClick)
    OnClick(this);
}

void TMenuItem::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == Action()) SetAction(nullptr);
}

void TMenuItem::Loaded() {
  inherited::Loaded();
  // Properties equal to the action's were not stored; they come from the action again.
  if (TBasicAction* action = Action()) ActionChange(action, true);
}

}  // namespace vcl
