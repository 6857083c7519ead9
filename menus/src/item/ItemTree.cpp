#include <XEVMenuBase.h>
#include <XEVMenuConst.h>
#include <XEVMenuItem.h>
#include <XEVMenuUnit.h>
#include <win/WinMenu.h>

#include "item/MenuError.h"
#include "item/TreeChanges.h"

void TXEVMenuItem::Attach(int Index, TXEVMenuItem* Item) {
  if (Index < FGroupsSeen.Count) FGroupsSeen = {};
  FItems->Insert(Index, Item);
  FSubSize.reset();
  FHiddenChildren += !Item->FVisible;
  ItemTreesChanged();
  Item->FParent = this;
  Item->OnChange = TXEVMenuChangeEvent(this, &TXEVMenuItem::SubItemChanged);
}

// The children's entries live in the item's own native menu, or in its host's while it is
// merged (whether or not it ever built a menu of its own).
bool TXEVMenuItem::ShowsEntries() const { return FHandle || FMergedWith; }

void TXEVMenuItem::Insert(int Index, TXEVMenuItem* Item) {
  if (Item->FParent) RaiseMenuError(SMenuReinserted);
  if (!FItems) FItems = std::make_unique<vcl::TList<TXEVMenuItem>>();
  if (Index - 1 >= 0 && Index - 1 < Count()) {
    const vcl::Byte before = Items(Index - 1)->GroupIndex();
    if (before > Item->GroupIndex()) Item->SetGroupIndex(before);
  }
  VerifyGroupIndex(Index, Item->GroupIndex());
  Attach(Index, Item);
  // An item read from a form file gets its properties after this, so every entry would be filled
  // again with each item read: the native menu is filled once, when the items have been loaded.
  // A menu bar's entries go in at once: they make the frame the form's loaded client size allows
  // for.
  if (ShowsEntries()) {
    if (Item->ComponentState().Contains(vcl::csLoading) && !Item->ValidateType())
      FRebuildWhenLoaded = true;
    else
      InsertEntry(Index);
  }
  MenuChanged(Count() == 1);
}

void TXEVMenuItem::Add(TXEVMenuItem* Item) {
  Insert(Count(), Item);
  MenuChanged(DefaultRebuild());
  if (!DefaultRebuild()) return;
  // Own settings not made yet are at their defaults: their change is signalled as theirs would be.
  if (TXEVSubMenu* details = FSubMenuDetails ? FSubMenuDetails : FOwnSubMenuDetails.get()) {
    details->SubMenuChange(details);
  } else {
    BarBitmapOwner = nullptr;
    SubMenuChange(nullptr);
  }
}

// A form that goes frees its items one by one before its menu, whose native menus then go too:
// nothing is shown from them any more, so they are not changed after each item.
bool TXEVMenuItem::MenuGoesWithItsOwner() const {
  const TXEVMenu* menu = FMenu ? FMenu : GetXEVMenu();
  if (!menu) return false;
  const vcl::TComponent* owner = menu->Owner();
  return menu->ComponentState().Contains(vcl::csDestroying) ||
         (owner && owner->ComponentState().Contains(vcl::csDestroying));
}

void TXEVMenuItem::Delete(int Index) {
  if (Index < 0 || !FItems || Index >= Count()) RaiseMenuError(SMenuIndexError);
  TXEVMenuItem* child = FItems->Items(Index);
  const bool menuGoes = MenuGoesWithItsOwner();
  const bool oneByOne = EntriesFollowOneByOne();
  const bool hadEntry = oneByOne && child->FVisible;
  const int position = hadEntry ? EntryPosition(Index) : 0;
  FItems->Delete(Index);
  FSubSize.reset();
  if (Index < FGroupsSeen.Count) FGroupsSeen = {};
  FHiddenChildren -= !child->FVisible;
  ItemTreesChanged();
  child->FParent = nullptr;
  child->OnChange = nullptr;
  if (menuGoes)
    FEntriesInStep = false;
  else if (oneByOne) {
    if (hadEntry) win::RemoveMenu(FHandle, static_cast<win::UINT>(position), win::MF_BYPOSITION);
    MenuChanged(false);
  } else if (ShowsEntries()) {
    RebuildHandle();
  }
  MenuChanged(Count() == 0);
}

void TXEVMenuItem::Remove(TXEVMenuItem* Item) {
  // From both ends (a form frees its items the last first, emptying code often the first first).
  const int index = ChildIndex(Item);
  if (index == -1) RaiseMenuError(SMenuNotFound);
  Delete(index);
  MenuChanged(DefaultRebuild());
}

int TXEVMenuItem::IndexOf(const TXEVMenuItem* Item) const { return FItems ? FItems->IndexOf(Item) : -1; }

int TXEVMenuItem::Count() const { return FItems ? FItems->Count() : 0; }

TXEVMenuItem* TXEVMenuItem::Items(int Index) const {
  if (!FItems) RaiseMenuError(SMenuIndexError);
  return FItems->Items(Index);
}

int TXEVMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

void TXEVMenuItem::SetMenuIndex(int Value) {
  if (!FParent) return;
  TXEVMenuItem* parent = FParent;
  const int last = parent->Count() - 1;
  if (Value < 0) Value = 0;
  if (Value > last) Value = last;
  const int current = MenuIndex();
  if (Value == current) return;
  const vcl::Byte group = GroupIndex();
  parent->Remove(this);
  try {
    parent->Insert(Value, this);
  } catch (...) {
    // The group order of the list was broken by a group index lowered after insertion, so the
    // item cannot go to its new place; it goes back to its old one, with its own group, rather
    // than being lost.
    SetGroupIndex(group);
    parent->Attach(current, this);
    if (parent->ShowsEntries()) parent->RebuildHandle();
    throw;
  }
}
