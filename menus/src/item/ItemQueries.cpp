#include <XEVMainMenu.h>
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

#include <algorithm>

// The parent components up from an item are items until one is the root of a menu, whose
// parent component is that menu.
TXEVMenu* TXEVMenuItem::GetXEVMenu() const {
  for (const TXEVMenuItem* item = FParent; item; item = item->FParent)
    if (item->FMenu) return item->FMenu;
  return nullptr;
}

vcl::TComponent* TXEVMenuItem::GetParentComponent() const {
  if (!FParent) return nullptr;
  if (FParent->FMenu) return FParent->FMenu;
  return FParent;
}

bool TXEVMenuItem::ValidateType() const { return vcl::Is<TXEVMainMenu>(GetParentComponent()); }

namespace {
bool NamesImage(const TXEVMenuItem* Item) {
  return Item->ImageIndex() >= 0 || Item->CheckedIndex() >= 0 || Item->DisabledImageIndex() >= 0;
}
}  // namespace

bool TXEVMenuItem::HasImage() const {
  const TXEVMenu* menu = GetXEVMenu();
  return menu && menu->Images() && NamesImage(this);
}

// The image column is reserved for a whole submenu as soon as one of its entries has an image.
// The siblings are in the same menu, so their indexes alone tell.
bool TXEVMenuItem::ImageInMenuNoRoot() const {
  const TXEVMenu* menu = GetXEVMenu();
  if (!menu || !menu->Images() || ValidateType() || !FParent) return false;
  for (int i = 0; i < FParent->Count(); ++i)
    if (NamesImage(FParent->Items(i))) return true;
  return false;
}

vcl::Integer TXEVMenuItem::StateImageIndex(bool Disabled, bool Checked) const {
  if (Disabled && FDisabledImageIndex > -1) return FDisabledImageIndex;
  if (Checked && FCheckedIndex > -1) return FCheckedIndex;
  return FImageIndex;
}

// A visible entry with a break starts a new column: the submenu is as high as its tallest
// column and as wide as its columns side by side.
vcl::TPoint TXEVMenuItem::GetSubSize() const {
  if (!FItems) return vcl::TPoint();
  if (FSubSize) return *FSubSize;
  vcl::TPoint size;
  vcl::TPoint column;
  for (const TXEVMenuItem* child : *FItems) {
    if (!child->FVisible) continue;
    if (child->FBreak != mbNone && column.y > 0) {
      size = vcl::TPoint(size.x + column.x, std::max(size.y, column.y));
      column = vcl::TPoint();
    }
    column.y += static_cast<win::LONG>(child->FMeasuredHeight);
    if (child->FMeasuredWidth + 20 > column.x) column.x = child->FMeasuredWidth + 20;
  }
  FSubSize = vcl::TPoint(size.x + column.x, std::max(size.y, column.y));
  return *FSubSize;
}

bool TXEVMenuItem::InFirstColumn() const {
  if (!FParent || !FParent->FItems) return true;
  bool first = true;
  for (const TXEVMenuItem* sibling : *FParent->FItems) {
    if (sibling->FVisible && !first && sibling->FBreak != mbNone) return false;
    if (sibling == this) return true;
    if (sibling->FVisible) first = false;
  }
  return true;
}
