// Copying an item's values into an action, as the designer does when it makes an action from an
// item.
#include <XEVMenuItem.h>
#include <vcl/ActnList.h>

void TXEVMenuItem::AssignTo(vcl::TPersistent* Dest) {
  auto* action = dynamic_cast<vcl::TCustomAction*>(Dest);
  if (!action) {
    inherited::AssignTo(Dest);
    return;
  }
  action->SetEnabled(FEnabled);
  action->SetHelpContext(FHelpContext);
  action->SetHint(FHint);
  action->SetImageIndex(FImageIndex);
  action->SetCaption(FCaption);
  action->SetVisible(FVisible);
  action->SetOnExecute(OnClick);
}
