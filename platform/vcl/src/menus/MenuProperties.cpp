// The published properties of the menu classes, in the order form files write them.
#include <vcl/ImgList.h>
#include <vcl/Menus.h>
#include <vcl/TypInfo.h>

namespace vcl {

// Lists what form files hold of menu items, main menus and popup menus. For an item, a Stored test
// backed by the action link leaves out values the action supplies, and TMenuItem::Loaded fetches
// them again. The order of the entries matters on reading, since some setters look at properties
// set before them.
void TMenuItem::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Action", &TMenuItem::Action, &TMenuItem::SetAction);
  B.Property("Break", &TMenuItem::Break, &TMenuItem::SetBreak).Default(mbNone);
  B.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption).Stored(&TMenuItem::IsCaptionStored);
  B.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false).Stored(&TMenuItem::IsCheckedStored);
  B.Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
  // Both conditions must allow writing: a disabled item is written if its action is enabled, but
  // not if the action is disabled too.
  B.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true).Stored(&TMenuItem::IsEnabledStored);
  // The setter throws if an earlier sibling has a higher group: after siblings of groups 0 and 2,
  // a value of 1 fails and 2 passes.
  B.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
  B.Property("HelpContext", &TMenuItem::HelpContext, &TMenuItem::SetHelpContext)
      .Default(0)
      .Stored(&TMenuItem::IsHelpContextStored);
  B.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint).Stored(&TMenuItem::IsHintStored);
  // The default is -1, which ActionChange takes as not set, so index 0 is written.
  B.Property("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex)
      .Default(-1)
      .Stored(&TMenuItem::IsImageIndexStored);
  // Read after Checked and GroupIndex: SetRadioItem turns off the checked siblings of the item's
  // group, so the group must be known by then. If it came before GroupIndex, the siblings of group
  // 0 would be cleared instead.
  B.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
  B.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0).Stored(&TMenuItem::IsShortCutStored);
  B.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true).Stored(&TMenuItem::IsVisibleStored);
  B.Property("OnClick", &TMenuItem::OnClick).Stored(&TMenuItem::IsOnClickStored);
}

void TMainMenu::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge).Default(false);
  B.Property("Images", &TMainMenu::Images, &TMainMenu::SetImages);
  // Items has no setter, as the root item is made by the menu's constructor. The entries travel as
  // child components through TMenu::GetChildren.
  B.Property("Items", &TMainMenu::Items);
  B.Property("OwnerDraw", &TMainMenu::OwnerDraw, &TMainMenu::SetOwnerDraw).Default(false);
  B.Property("OnChange", &TMainMenu::OnChange);
}

void TPopupMenu::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
  B.Property("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
  B.Property("HelpContext", &TPopupMenu::HelpContext, &TPopupMenu::SetHelpContext).Default(0);
  B.Property("Images", &TPopupMenu::Images, &TPopupMenu::SetImages);
  B.Property("Items", &TPopupMenu::Items);
  B.Property("OwnerDraw", &TPopupMenu::OwnerDraw, &TPopupMenu::SetOwnerDraw).Default(false);
  B.Property("TrackButton", &TPopupMenu::TrackButton, &TPopupMenu::SetTrackButton).Default(tbRightButton);
  B.Property("OnChange", &TPopupMenu::OnChange);
  B.Property("OnPopup", &TPopupMenu::OnPopup);
}

}  // namespace vcl
