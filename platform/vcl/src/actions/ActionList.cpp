/*
 * Keeps an ordered list of actions and gives its own OnExecute and OnUpdate handlers the first
 * chance at them. Membership is held on both sides, in FActions and in the action's FActionList,
 * and AddAction and RemoveAction update the two together. TContainedAction::SetActionList is the
 * way in: it leaves the old list before joining the new one, since AddAction expects an action
 * that is in no list.
 */
#include <algorithm>

#include <vcl/ActnList.h>
#include <vcl/ImgList.h>
#include <vcl/SysUtils.h>

namespace vcl {

TCustomActionList::TCustomActionList(TComponent* AOwner) : TComponent(AOwner) {}

// Each SetActionList(nullptr) comes back through RemoveAction, which shortens FActions and so ends
// the loop. The actions are released from the list, not deleted.
TCustomActionList::~TCustomActionList() {
  while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
}

TContainedAction* TCustomActionList::Actions(int Index) const {
  if (Index < 0 || Index >= ActionCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FActions[static_cast<size_t>(Index)];
}

int TCustomActionList::IndexOf(const TContainedAction* Action) const {
  auto it = std::find(FActions.begin(), FActions.end(), Action);
  return it == FActions.end() ? -1 : static_cast<int>(it - FActions.begin());
}

void TCustomActionList::SetImages(TCustomImageList* Value) {
  if (Value == FImages) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = Value;
  // The notification lets Notification clear FImages when the image list is freed first.
  if (FImages) FImages->FreeNotification(this);
  Change();
}

// A true result stops TContainedAction::Execute from running the action's own handler; with no
// OnExecute the answer is false.
bool TCustomActionList::ExecuteAction(TBasicAction* Action) {
  bool handled = false;
  if (OnExecute) OnExecute(Action, handled);
  return handled;
}

bool TCustomActionList::UpdateAction(TBasicAction* Action) {
  bool handled = false;
  if (OnUpdate) OnUpdate(Action, handled);
  return handled;
}

void TCustomActionList::GetChildren(TGetChildProc Proc, TComponent* Root) {
  for (TContainedAction* action : FActions)
    if (action->Owner() == Root) Proc(action);
}

void TCustomActionList::SetChildOrder(TComponent* Child, int Order) {
  auto* action = As<TContainedAction>(Child);
  if (action->ActionList() == this) MoveAction(action, Order);
}

void TCustomActionList::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FImages) FImages = nullptr;
  // An action leaves the list in its own destructor; here it is only a component any more, so it
  // is compared, not touched.
  auto gone = std::remove_if(FActions.begin(), FActions.end(),
                             [AComponent](TContainedAction* a) { return static_cast<TComponent*>(a) == AComponent; });
  // An action that already left through RemoveAction is not found here, so OnChange does not fire
  // a second time for it.
  if (gone != FActions.end()) {
    FActions.erase(gone, FActions.end());
    Change();
  }
}

void TCustomActionList::AddAction(TContainedAction* Action) {
  FActions.push_back(Action);
  Action->FActionList = this;
  Action->FreeNotification(this);
  Change();
}

void TCustomActionList::RemoveAction(TContainedAction* Action) {
  auto it = std::find(FActions.begin(), FActions.end(), Action);
  if (it == FActions.end()) return;
  FActions.erase(it);
  Action->FActionList = nullptr;
  Change();
}

// NewIndex is the position after the removal. With A, B, C, moving A to 2 gives B, C, A, and an
// index of 9 is clamped to 2.
void TCustomActionList::MoveAction(TContainedAction* Action, int NewIndex) {
  int current = IndexOf(Action);
  if (current < 0) return;
  NewIndex = std::clamp(NewIndex, 0, ActionCount() - 1);
  FActions.erase(FActions.begin() + current);
  FActions.insert(FActions.begin() + NewIndex, Action);
  Change();
}

void TCustomActionList::Change() {
  if (OnChange) OnChange(this);
}

}  // namespace vcl
