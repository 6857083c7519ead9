#include <XEVMainMenu.h>
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

TXEVMenu* TXEVMenuItem::GetXEVMenu() const {
  const vcl::TComponent* current = this;
  while (current && !vcl::Is<TXEVMenu>(current)) current = current->GetParentComponent();
  return const_cast<TXEVMenu*>(static_cast<const TXEVMenu*>(current));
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

vcl::TPoint TXEVMenuItem::GetSubSize() const {
  vcl::TPoint size;
  for (int i = 0; i < Count(); ++i) {
    const TXEVMenuItem* child = Items(i);
    if (!child->FVisible) continue;
    size.y += static_cast<win::LONG>(child->FMeasuredHeight);
    if (child->FMeasuredWidth + 20 > size.x) size.x = child->FMeasuredWidth + 20;
  }
  return size;
}
