/*
 * Ties an action to its action list: joining, leaving, position and the order in which handlers
 * are asked. Execute and Update offer the action to the list first and fall back to the action's
 * own handler only when the list did not handle it.
 */
#include <vcl/ActnList.h>

namespace vcl {

TContainedAction::TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}

// The action leaves while it is still a TContainedAction; the base destructors would only see a
// plain component.
TContainedAction::~TContainedAction() { SetActionList(nullptr); }

void TContainedAction::SetActionList(TCustomActionList* Value) {
  if (Value == FActionList) return;
  // RemoveAction and AddAction write FActionList themselves, so it is not assigned here.
  if (FActionList) FActionList->RemoveAction(this);
  if (Value) Value->AddAction(this);
}

void TContainedAction::SetCategory(const String& Value) {
  if (Value == FCategory) return;
  FCategory = Value;
  if (FActionList) FActionList->Change();
}

int TContainedAction::Index() const { return FActionList ? FActionList->IndexOf(this) : -1; }

void TContainedAction::SetIndex(int Value) {
  if (FActionList) FActionList->MoveAction(this, Value);
}

bool TContainedAction::Execute() {
  return (FActionList && FActionList->ExecuteAction(this)) || TBasicAction::Execute();
}

bool TContainedAction::Update() { return (FActionList && FActionList->UpdateAction(this)) || TBasicAction::Update(); }

// In a form file an action is written below its action list.
bool TContainedAction::HasParent() const { return true; }

TComponent* TContainedAction::GetParentComponent() const { return FActionList; }

void TContainedAction::SetParentComponent(TComponent* Value) { SetActionList(As<TCustomActionList>(Value)); }

}  // namespace vcl
