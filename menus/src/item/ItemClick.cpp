#include <XEVMenuActionLink.h>
#include <XEVMenuItem.h>

// A handler of its own beats the action, unless it is the action's own execute handler (the
// same method, whatever object it is bound to), which the action then runs.
void TXEVMenuItem::Click() {
  if (!FEnabled) return;
  vcl::TBasicAction* action = FActionLink ? FActionLink->Action() : nullptr;
  if (OnClick && action && OnClick.Code() != action->OnExecute().Code()) {
    OnClick(this);
  } else if (!ComponentState().Contains(vcl::csDesigning) && FActionLink) {
    FActionLink->Execute();
  } else if (OnClick) {
    OnClick(this);
  }
}

void TXEVMenuItem::TurnSiblingsOff() {
  if (!FParent) return;
  for (int i = 0; i < FParent->Count(); ++i) {
    TXEVMenuItem* sibling = FParent->Items(i);
    if (sibling != this && sibling->FRadioItem && sibling->GroupIndex() == GroupIndex()) sibling->SetChecked(false);
  }
}
