#include <XEVMenuActionLink.h>
#include <XEVMenuItem.h>
#include <vcl/TypInfo.h>

// A property the linked action carries is left out of the form file: loading takes it from
// the action again.
bool TXEVMenuItem::IsCaptionStored() const { return !FActionLink || !FActionLink->IsCaptionLinked(); }
bool TXEVMenuItem::IsCheckedStored() const { return !FActionLink || !FActionLink->IsCheckedLinked(); }
bool TXEVMenuItem::IsEnabledStored() const { return !FActionLink || !FActionLink->IsEnabledLinked(); }
bool TXEVMenuItem::IsHintStored() const { return !FActionLink || !FActionLink->IsHintLinked(); }
bool TXEVMenuItem::IsHelpContextStored() const { return !FActionLink || !FActionLink->IsHelpContextLinked(); }
bool TXEVMenuItem::IsImageIndexStored() const { return !FActionLink || !FActionLink->IsImageIndexLinked(); }
bool TXEVMenuItem::IsShortCutStored() const { return !FActionLink || !FActionLink->IsShortCutLinked(); }
bool TXEVMenuItem::IsVisibleStored() const { return !FActionLink || !FActionLink->IsVisibleLinked(); }
bool TXEVMenuItem::IsOnClickStored() const { return !FActionLink || !FActionLink->IsOnExecuteLinked(); }

// In the order form files list them, which is the order reading sets them: SystemItem comes
// after OnClick, so a system item read from a file ends up with SystemClick as its handler. The
// properties shared with the platform's item keep the places the base gave them (GroupIndex
// between Enabled and HelpContext), with this class's accessors.
void TXEVMenuItem::DescribeProperties(vcl::TPropertyListBuilder& B) {
  using T = TXEVMenuItem;
  B.Property("Action", &T::Action, &T::SetAction);
  B.Property("Break", &T::Break, &T::SetBreak).Default(mbNone);
  B.Property("Caption", &T::Caption, &T::SetCaption).Stored(&T::IsCaptionStored);
  B.Property("Checked", &T::Checked, &T::SetChecked).Default(false).Stored(&T::IsCheckedStored);
  B.Property("Default", &T::Default, &T::SetDefault).Default(false);
  B.Property("Enabled", &T::Enabled, &T::SetEnabled).Default(true).Stored(&T::IsEnabledStored);
  B.Property("HelpContext", &T::HelpContext, &T::SetHelpContext).Default(0).Stored(&T::IsHelpContextStored);
  B.Property("Hint", &T::Hint, &T::SetHint).Stored(&T::IsHintStored);
  B.Property("ImageIndex", &T::ImageIndex, &T::SetImageIndex).Default(-1).Stored(&T::IsImageIndexStored);
  B.Property("RadioItem", &T::RadioItem, &T::SetRadioItem).Default(false);
  B.Property("ShortCut", &T::ShortCut, &T::SetShortCut).Default(0).Stored(&T::IsShortCutStored);
  B.Property("Visible", &T::Visible, &T::SetVisible).Default(true).Stored(&T::IsVisibleStored);
  B.Property("OnClick", &T::OnClick).Stored(&T::IsOnClickStored);
  B.Property("SystemItem", &T::SystemItem, &T::SetSystemItem).Default(sicNone);
  B.Property("AsBitmapItem", &T::AsBitmapItem, &T::SetAsBitmapItem);
  B.Property("SubMenuDetails", &T::SubMenuDetails, &T::SetSubMenuDetails);
  B.Property("Divider", &T::Divider, &T::SetDivider).Default(false);
  B.Property("OnSelect", &T::OnSelect);
  B.Property("CheckedIndex", &T::CheckedIndex, &T::SetCheckedIndex).Default(-1);
  B.Property("DisabledImageIndex", &T::DisabledImageIndex, &T::SetDisabledImageIndex).Default(-1);
}
