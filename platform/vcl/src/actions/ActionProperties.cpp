// The published properties of the action classes, in the order form files write them.
#include <vcl/ActnList.h>
#include <vcl/ImgList.h>
#include <vcl/TypInfo.h>

namespace vcl {

void TContainedAction::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Category", &TContainedAction::Category, &TContainedAction::SetCategory);
}

// The setters run through Propagate, so values read from a form also reach linked clients. A
// Default has to match the value a new action starts with, because a property left at its default
// need not be stored.
void TAction::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Caption", &TAction::Caption, &TAction::SetCaption);
  B.Property("Checked", &TAction::Checked, &TAction::SetChecked).Default(false);
  B.Property("Enabled", &TAction::Enabled, &TAction::SetEnabled).Default(true);
  B.Property("HelpContext", &TAction::HelpContext, &TAction::SetHelpContext).Default(0);
  B.Property("Hint", &TAction::Hint, &TAction::SetHint);
  B.Property("ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex).Default(-1);
  B.Property("ShortCut", &TAction::ShortCut, &TAction::SetShortCut).Default(0);
  B.Property("Visible", &TAction::Visible, &TAction::SetVisible).Default(true);
  // OnExecute needs its setter because TBasicAction::SetOnExecute hands the new handler to the
  // links; OnUpdate is a plain field that no link is told about.
  B.Property("OnExecute", &TAction::OnExecute, &TAction::SetOnExecute);
  B.Property("OnUpdate", &TAction::OnUpdate);
}

void TActionList::DescribeProperties(TPropertyListBuilder& B) {
  // Images goes through SetImages so that the free notification moves along with the pointer.
  B.Property("Images", &TActionList::Images, &TActionList::SetImages);
  B.Property("OnChange", &TActionList::OnChange);
  B.Property("OnExecute", &TActionList::OnExecute);
  B.Property("OnUpdate", &TActionList::OnUpdate);
}

}  // namespace vcl
