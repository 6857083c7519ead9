#include <XEVMainMenu.h>
#include <XEVMenuBase.h>
#include <XEVMenuConst.h>
#include <XEVMenuItem.h>
#include <XEVPopupMenu.h>
#include <vcl/ShortCuts.h>
#include <win/WinBase.h>
#include <win/WinMenu.h>

#include "item/MenuError.h"
#include "item/TreeChanges.h"
#include "native/BitmapContent.h"
#include "native/EntryRecord.h"
#include "native/FlagTables.h"

namespace {

constexpr win::UINT kAppend = 0xFFFFFFFF;
constexpr win::UINT kEntryRecordMask =
    win::MIIM_STATE | win::MIIM_ID | win::MIIM_SUBMENU | win::MIIM_CHECKMARKS | win::MIIM_TYPE | win::MIIM_DATA;

}  // namespace

// Only the root of a popup-type menu is owned by the component; submenus, owned by the form,
// and the root of a menu bar are ordinary menus.
win::HMENU TXEVMenuItem::GetHandle() {
  if (FHandle) return FHandle;
  FHandle = vcl::Is<TXEVPopupMenu>(Owner()) ? win::CreatePopupMenu() : win::CreateMenu();
  ItemTreesChanged();
  if (!FHandle) RaiseMenuError(SOutOfResources);
  PopulateMenu();
  FEntriesInStep = true;
  return FHandle;
}

void TXEVMenuItem::PopulateMenu() {
  const win::HMENU menu = FHandle;
  IterateByGroup(
      [menu](TXEVMenuItem* Item) {
        Item->AppendTo(menu);
        return false;
      },
      FMerged, this);
}

// Entries of a menu bar show no shortcut, and neither do entries that open a submenu.
vcl::String TXEVMenuItem::EntryText() const {
  if (Count() > 0 || FShortCut == 0) return FCaption;
  if (FParent && !FParent->FParent && vcl::Is<TXEVMainMenu>(FParent->Owner())) return FCaption;
  const vcl::String shortCut = vcl::ShortCutToText(FShortCut);
  vcl::String text;
  text.reserve(FCaption.size() + 1 + shortCut.size());
  text.append(FCaption).append(1, '\t').append(shortCut);
  return text;
}

void TXEVMenuItem::AppendTo(win::HMENU Menu) {
  if (FVisible) WriteEntry(Menu, kAppend, false);
}

// An item tree that belongs to no menu component (built and shown on its own) has no
// NewStyles to follow and gets plain native entries. Replacing an entry writes every field that
// inserting it does, so that it ends up as a fresh entry would (and is measured again).
void TXEVMenuItem::WriteEntry(win::HMENU Menu, win::UINT Position, bool Replace) {
  const vcl::String text = EntryText();
  if (Count() > 0) GetHandle();
  const TXEVMenu* menu = GetXEVMenu();
  const bool newStyles = menu && menu->NewStyles();

  if (win::LOBYTE(win::GetVersion()) < 4) {
    // The older call knows no radio, default or bitmap entries, and changes an entry only by
    // replacing it.
    win::UINT flags = BreakOldStyleFlags[FBreak] | CheckedOldStyleFlags[FChecked] | EnabledOldStyleFlags[FEnabled] |
                      DividerOldStyleFlags[FDivider] | win::MF_BYPOSITION;
    if (newStyles) flags |= win::MF_OWNERDRAW;
    // An owner-drawn entry's content is its item data: this item, as the newer call sets it.
    const win::LPCSTR content = newStyles ? reinterpret_cast<win::LPCSTR>(this) : nullptr;
    if (Replace) win::RemoveMenu(Menu, Position, win::MF_BYPOSITION);
    if (Count() > 0)
      win::InsertMenuA(Menu, Position, flags | win::MF_POPUP, reinterpret_cast<win::UINT_PTR>(FHandle),
                       content ? content : FCaption.c_str());
    else
      win::InsertMenuA(Menu, Position, flags, FCommand, content ? content : text.c_str());
    return;
  }

  const bool bitmapEntry = IsBitmapEntry();
  const bool ownerDraw = bitmapEntry || newStyles;
  win::MENUITEMINFOA info{};
  info.cbSize = kEntryRecordSize;
  info.fMask = kEntryRecordMask;
  info.fType = OwnerDrawFlags[ownerDraw] | RadioFlags[FRadioItem] | BreakFlags[FBreak] | DividerFlags[FDivider];
  info.fState = CheckedFlags[FChecked] | EnabledFlags[FEnabled] | DefaultFlags[FDefault];
  info.wID = FCommand;
  info.hSubMenu = Count() > 0 ? FHandle : nullptr;
  info.dwItemData = reinterpret_cast<win::ULONG_PTR>(this);  // tells the owner-draw requests whose entry it is
  info.dwTypeData = bitmapEntry ? BitmapContent(FAsBitmapItem->Bitmap()) : const_cast<win::LPSTR>(text.c_str());
  if (Replace)
    win::SetMenuItemInfoA(Menu, Position, win::TRUE, &info);
  else
    win::InsertMenuItemA(Menu, Position, win::TRUE, &info);
}

// Each change of entries is reported as a rebuild is (MenuChanged without a rebuild), so that a
// menu bar shows it. Merged menus interleave two lists by group index, and a measured menu lays
// out each entry by its siblings (the shortcut column, the breaks): both are rebuilt whole.
bool TXEVMenuItem::EntriesFollowOneByOne() const {
  return FHandle && FEntriesInStep && !FMerged && !FMergedWith && !FRebuildWhenLoaded;
}

int TXEVMenuItem::EntryPosition(int Index) const {
  if (FHiddenChildren == 0) return Index;
  int position = 0;
  for (int i = 0; i < Index; ++i) position += Items(i)->FVisible;
  return position;
}

// Searched from both ends at once, the last first: a list is most often filled and emptied at
// its end, and emptied at its front by code that deletes the first item again and again.
int TXEVMenuItem::ChildIndex(const vcl::TObject* Child) const {
  for (int front = 0, back = Count(); front < back; ++front) {
    if (static_cast<const vcl::TObject*>(Items(--back)) == Child) return back;
    if (front < back && static_cast<const vcl::TObject*>(Items(front)) == Child) return front;
  }
  return -1;
}

void TXEVMenuItem::InsertEntry(int Index) {
  if (!EntriesFollowOneByOne()) {
    RebuildHandle();
    return;
  }
  TXEVMenuItem* child = Items(Index);
  if (child->FVisible) child->WriteEntry(FHandle, static_cast<win::UINT>(EntryPosition(Index)), false);
  MenuChanged(false);
}

void TXEVMenuItem::UpdateEntry(int Index) {
  if (!EntriesFollowOneByOne()) {
    // Entries left for the end of loading are all written then; otherwise each submenu read
    // would rewrite its whole parent menu when its first item comes.
    if (!FRebuildWhenLoaded) RebuildHandle();
    return;
  }
  TXEVMenuItem* child = Items(Index);
  if (child->FVisible) child->WriteEntry(FHandle, static_cast<win::UINT>(EntryPosition(Index)), true);
  MenuChanged(false);
}

void TXEVMenuItem::ShowEntry(TXEVMenuItem* Child, bool Shown) {
  const auto position = static_cast<win::UINT>(EntryPosition(ChildIndex(Child)));
  if (Shown)
    Child->WriteEntry(FHandle, position, false);
  else
    win::RemoveMenu(FHandle, position, win::MF_BYPOSITION);
}

// RemoveMenu detaches the entries' submenus without destroying them, so the children keep
// their native menus across the rebuild. The last entry goes first, so that no removal moves the
// entries behind it.
void TXEVMenuItem::RebuildHandle() {
  FRebuildWhenLoaded = false;
  if (FMergedWith) {
    FMergedWith->RebuildHandle();
    return;
  }
  const win::HMENU menu = GetHandle();
  for (int count = win::GetMenuItemCount(menu); count > 0; --count)
    win::RemoveMenu(menu, static_cast<win::UINT>(count - 1), win::MF_BYPOSITION);
  PopulateMenu();
  FEntriesInStep = true;
  MenuChanged(false);
}

// A menu taken over may hold entries of its own: the first change rebuilds it.
void TXEVMenuItem::SetHandle(win::HMENU Value) {
  FHandle = Value;
  FEntriesInStep = false;
  ItemTreesChanged();
}

void TXEVMenuItem::ClearHandles() {
  FHandle = nullptr;
  ItemTreesChanged();
  for (int i = 0; i < Count(); ++i) Items(i)->ClearHandles();
}
