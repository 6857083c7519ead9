// The published properties of a menu component, their setters and the change handlers of the
// fonts and the image list.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/TypInfo.h>
#include <win/WinUser.h>

void TXEVMenu::DescribeProperties(vcl::TPropertyListBuilder& B) {
  using T = TXEVMenu;
  B.Property("AboutMenus", &T::AboutMenus, &T::SetAboutMenus);
  B.Property("AutoPopup", &T::AutoPopup, &T::SetAutoPopup).Default(true);
  B.Property("PopupAlignment", &T::PopupAlignment, &T::SetPopupAlignment).Default(vcl::paLeft);
  B.Property("Cursor", &T::Cursor, &T::SetCursor).OfType(vcl::TCursorTypeInfo()).Default(vcl::crDefault);
  B.Property("FullSelect", &T::FullSelect, &T::SetFullSelect).Default(true);
  B.Property("SelectedFont", &T::SelectedFont, &T::SetSelectedFont);
  B.Property("SelectedColor", &T::SelectedColor, &T::SetSelectedColor).OfType(vcl::TColorTypeInfo());
  B.Property("NewStyles", &T::NewStyles, &T::SetNewStyles).Default(true);
  B.Property("SelectType", &T::SelectType, &T::SetSelectType).Default(selNormal);
  B.Property("MenuFont", &T::MenuFont, &T::SetMenuFont);
  B.Property("DividerFont", &T::DividerFont, &T::SetDividerFont);
  B.Property("Images", &T::Images, &T::SetImages);
  B.Property("Items", &T::Items);
  B.Property("OnPopup", &T::OnPopup);
  B.Property("OnHint", &T::OnHint);
}

void TXEVMenu::SetSelectedColor(vcl::TColor Value) {
  FSelectedColor = Value;
  SendMenuChanged(GetWindowHandle());
}

void TXEVMenu::SetNewStyles(bool Value) {
  FNewStyles = Value;
  SetOwnerDrawAll();
  win::DrawMenuBar(FWindowHandle);
  if (auto* control = dynamic_cast<vcl::TWinControl*>(Owner())) control->Refresh();
}

// The link is registered with the list and the list asked for its removal, so that a change of
// the images repaints the menu and a list owned by another form can go first. Neither needs a
// repaint now: the next paint reads the new list.
void TXEVMenu::SetImages(vcl::TImageList* Value) {
  if (FImages == Value) return;
  if (FImages) {
    if (FImageChangeLink) FImages->UnRegisterChanges(FImageChangeLink.get());
    FImages->RemoveFreeNotification(this);
  }
  FImages = Value;
  if (FImages) {
    if (FImageChangeLink) FImages->RegisterChanges(FImageChangeLink.get());
    FImages->FreeNotification(this);
  }
}

// The window as stored: a font change during construction or loading must not create one.
void TXEVMenu::FontChange(vcl::TObject*) { SendMenuChanged(FWindowHandle); }

void TXEVMenu::ImageListChange(vcl::TObject* Sender) {
  SetImages(vcl::As<vcl::TImageList>(Sender));
  SendMenuChanged(GetWindowHandle());
}
