#include <XEVMenuActionLink.h>
#include <XEVMenuItem.h>
#include <XEVMenuUnit.h>
#include <win/WinMenu.h>

#include "item/TreeChanges.h"
#include "settings/PartOnFirstUse.h"

TXEVMenuItem::TXEVMenuItem(vcl::TComponent* AOwner) : vcl::TMenuItem(AOwner) {
  // Of its owner's news the item needs only its action's removal, which it watches.
  NotifyOnlyOfWatched(ClassInfo());
  FCommand = NewCommandId();
}

// The settings objects are the item's own parts, so a const query may make them.
TXEVBitmapItem* TXEVMenuItem::AsBitmapItem() const {
  auto* self = const_cast<TXEVMenuItem*>(this);
  return PartOnFirstUse(FAsBitmapItem, self, &TXEVMenuItem::SubMenuChange, self);
}

TXEVSubMenu* TXEVMenuItem::OwnSubMenuDetails() const {
  auto* self = const_cast<TXEVMenuItem*>(this);
  return PartOnFirstUse(FOwnSubMenuDetails, self, &TXEVMenuItem::SubMenuChange, self, self);
}

TXEVMenuItem::~TXEVMenuItem() {
  if (FParent) {
    FParent->Remove(this);
    FParent = nullptr;
  }
  // A merge into another item's native menu is undone, so that the host does not keep showing
  // (and later walking) the children of a freed item.
  if (FMergedWith && FMergedWith->FMerged == this) FMergedWith->MergeWith(nullptr);
  FMergedWith = nullptr;
  ItemTreesChanged();
  // A host whose handle was forgotten by an ancestor's destruction has no native menu left to
  // rebuild, but its guest must not go on naming it.
  if (FMerged && !FHandle) {
    FMerged->FMergedWith = nullptr;
    FMerged = nullptr;
  }
  // The item's own settings go, also when a popup menu forgot to restore them.
  if (FOwnSubMenuDetails) FOwnSubMenuDetails->OnChange = nullptr;
  FOwnSubMenuDetails.reset();
  FSubMenuDetails = nullptr;
  if (FAsBitmapItem) FAsBitmapItem->OnChange = nullptr;
  FAsBitmapItem.reset();
  if (FHandle) {
    MergeWith(nullptr);
    if (win::IsMenu(FHandle)) win::DestroyMenu(FHandle);
    DestroyDetachedMenus();
    // Forgotten before the children go, so that no child rebuilds or destroys a native menu
    // that no longer exists.
    ClearHandles();
  }
  while (Count() > 0) delete Items(0);
  FItems.reset();
  FActionLink.reset();
  if (FSystemItem == sicNone) ReleaseCommandId(FCommand);
  // The side-bar cache must not take a later item at this address for its owner.
  if (BarBitmapOwner == this) BarBitmapOwner = nullptr;
}

// Destroying the item's native menu took with it the submenus attached to it; a descendant
// whose entry was not attached (it was hidden after its menu had been built) still holds a
// valid menu of its own, which would otherwise be leaked.
void TXEVMenuItem::DestroyDetachedMenus() {
  for (int i = 0; i < Count(); ++i) {
    TXEVMenuItem* child = Items(i);
    if (child->FHandle && win::IsMenu(child->FHandle)) win::DestroyMenu(child->FHandle);
    child->DestroyDetachedMenus();
  }
}

bool TXEVMenuItem::DefaultRebuild() const {
  const vcl::TComponentState state = ComponentState();
  return !state.Contains(vcl::csLoading) && !state.Contains(vcl::csDestroying);
}

// A menu's root knows its menu once the menu has finished making it.
bool TXEVMenuItem::IsRootItem() const { return !FParent && (FMenu || vcl::Is<vcl::TMenu>(Owner())); }
