#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/ObjectInstance.h>
#include <win/WinMenu.h>

#include "item/TreeChanges.h"
#include "native/FlagTables.h"

void TXEVMenuItem::SetCaption(const vcl::String& Value) {
  if (FCaption == Value) return;
  FCaption = Value;
  MenuChanged(DefaultRebuild());
}

// The check mark is changed in the native entry itself; nothing needs rebuilding.
void TXEVMenuItem::SetChecked(bool Value) {
  if (FChecked == Value) return;
  FChecked = Value;
  // A direct child of a merged root shows its entry in the host's native menu as well.
  for (const TXEVMenuItem* menu = FParent; menu; menu = menu->FMergedWith)
    if (menu->FHandle) win::CheckMenuItem(menu->FHandle, FCommand, win::MF_BYCOMMAND | CheckedOldStyleFlags[Value]);
  if (Value && FRadioItem) TurnSiblingsOff();
}

void TXEVMenuItem::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  // On Windows NT the greyed state of an entry that opens a submenu is not followed in place,
  // and an entry of a merged item lives in the host's native menu: both need a rebuild.
  if ((vcl::Win32Platform == vcl::VER_PLATFORM_WIN32_NT && Count() > 0) || (FParent && FParent->FMergedWith)) {
    MenuChanged(true);
    return;
  }
  if (FParent && FParent->FHandle)
    win::EnableMenuItem(FParent->FHandle, FCommand, win::MF_BYCOMMAND | EnabledOldStyleFlags[Value]);
  MenuChanged(false);
}

// At most one child of a parent is the default entry; the others lose it silently.
void TXEVMenuItem::SetDefault(bool Value) {
  if (FDefault == Value) return;
  // A sibling that loses the default changes its entry too: the parent's menu is rebuilt whole.
  if (Value && FParent)
    for (TXEVMenuItem* sibling : *FParent->FItems)
      if (sibling->FDefault) {
        sibling->FDefault = false;
        FParent->FEntriesInStep = false;
      }
  FDefault = Value;
  MenuChanged(DefaultRebuild());
}

void TXEVMenuItem::SetRadioItem(bool Value) {
  if (FRadioItem == Value) return;
  FRadioItem = Value;
  if (FChecked && Value) TurnSiblingsOff();
  MenuChanged(DefaultRebuild());
}

// Showing or hiding always changes the entries of the parent, also while loading.
void TXEVMenuItem::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  ChildSizeChanged();
  if (FParent) {
    FParent->FHiddenChildren += Value ? -1 : 1;
    // The entry comes or goes at once; the news of the change then writes it like any other.
    if (FParent->EntriesFollowOneByOne()) FParent->ShowEntry(this, Value);
  }
  MenuChanged(true);
}

void TXEVMenuItem::SetDivider(bool Value) {
  FDivider = Value;
  MenuChanged(DefaultRebuild());
}

// Owner-drawn menus (NewStyles) lay out no columns, so they keep no break. An item outside any
// menu has no such setting to follow: it keeps the value it is given, which a later change
// inside a NewStyles menu replaces.
void TXEVMenuItem::SetBreak(TXEVMenuBreak Value) {
  if (FBreak == Value) return;
  const TXEVMenu* menu = GetXEVMenu();
  FBreak = menu && menu->NewStyles() ? mbNone : Value;
  ChildSizeChanged();
  MenuChanged(DefaultRebuild());
}

void TXEVMenuItem::SetShortCut(vcl::TShortCut Value) {
  FShortCut = Value;
  ItemTreesChanged();
  MenuChanged(DefaultRebuild());
}

namespace {
// An image index below -1 names no image and is ignored.
bool SetImageField(vcl::Integer& Field, vcl::Integer Value) {
  if (Value < -1) return false;
  Field = Value;
  return true;
}
}  // namespace

void TXEVMenuItem::SetImageIndex(vcl::Integer Value) {
  if (SetImageField(FImageIndex, Value)) MenuChanged(DefaultRebuild());
}
void TXEVMenuItem::SetCheckedIndex(vcl::Integer Value) {
  if (SetImageField(FCheckedIndex, Value)) MenuChanged(DefaultRebuild());
}
void TXEVMenuItem::SetDisabledImageIndex(vcl::Integer Value) {
  if (SetImageField(FDisabledImageIndex, Value)) MenuChanged(DefaultRebuild());
}

// The settings have no copy of their own, so the class library's rule for persistent objects
// applies: assigning another TXEVBitmapItem (or null) raises EConvertError "Cannot assign a
// TXEVBitmapItem to a TXEVBitmapItem" and leaves the owned settings as they were. A bitmap
// entry is made by setting the owned instance's Bitmap, as form files and the inspector do.
void TXEVMenuItem::SetAsBitmapItem(TXEVBitmapItem* Value) { AsBitmapItem()->Assign(Value); }
