// The published properties every control shares, in the order form files write them.
#include <vcl/Controls.h>
#include <vcl/Menus.h>

namespace vcl {

// The setters have side effects on each other, so the order of entries matters when values are
// applied in sequence. A Default only marks the value that need not be written; it sets nothing,
// so it must match what a new control starts with.
void TControl::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Left", &TControl::Left, &TControl::SetLeft);
  B.Property("Top", &TControl::Top, &TControl::SetTop);
  B.Property("Width", &TControl::Width, &TControl::SetWidth);
  B.Property("Height", &TControl::Height, &TControl::SetHeight);
  B.Property("Color", &TControl::Color, &TControl::SetColor)
      .OfType(IntegerTypeInfo("TColor"))
      .Stored(&TControl::IsColorStored);
  B.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).OfType(TCursorTypeInfo()).Default(crDefault);
  B.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
  B.Property("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
  B.Property("Hint", &TControl::Hint, &TControl::SetHint);
  // Follows Color because SetColor clears FParentColor; a true value applied here links the
  // control to its parent again.
  B.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor);
  B.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
  B.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true);
  B.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
  // Follows ParentShowHint because SetShowHint clears that flag, so an explicit ShowHint applied
  // last wins.
  B.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint).Stored(&TControl::IsShowHintStored);
  B.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
  B.Property("OnClick", &TControl::OnClick);
  B.Property("OnDblClick", &TControl::OnDblClick);
  B.Property("OnDragDrop", &TControl::OnDragDrop);
  B.Property("OnDragOver", &TControl::OnDragOver);
  B.Property("OnMouseDown", &TControl::OnMouseDown);
  B.Property("OnMouseUp", &TControl::OnMouseUp);
}

}  // namespace vcl
