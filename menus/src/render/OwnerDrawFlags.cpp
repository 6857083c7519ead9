// Re-flagging every native entry of a menu as owner-drawn or as a plain text or bitmap entry.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/ShortCuts.h>
#include <win/WinMenu.h>

#include "native/BitmapContent.h"
#include "native/EntryRecord.h"
#include "native/FlagTables.h"

namespace {

// A menu bar shows no shortcuts; the other plain entries show theirs after a tab, an empty text
// when there is none.
vcl::String EntryText(const TXEVMenuItem* Item) {
  if (Item->ValidateType()) return Item->Caption();
  return Item->Caption() + '\t' + vcl::ShortCutToText(Item->ShortCut());
}

}  // namespace

// Entries are addressed by command identifier, which finds them in any submenu of the menu.
// Only type, state, content and item data change: the record leaves an entry's identifier and
// submenu alone, where ModifyMenuA would destroy the submenu of an entry that opens one.
void TXEVMenu::SetOwnerDrawAll() {
  const win::HMENU menu = GetHandle();
  const auto flagItem = [this, menu](const auto& Self, TXEVMenuItem* Item) -> void {
    const bool bitmapEntry = !FNewStyles && Item->IsBitmapEntry();
    win::MENUITEMINFOA info{};
    info.cbSize = kEntryRecordSize;
    info.fMask = win::MIIM_TYPE | win::MIIM_STATE | win::MIIM_DATA;
    info.fType = BreakFlags[Item->Break()] | DividerFlags[Item->Divider()] | RadioFlags[Item->RadioItem()];
    info.fState = EnabledFlags[Item->Enabled()] | CheckedFlags[Item->Checked()] | DefaultFlags[Item->Default()];
    vcl::String text;
    if (FNewStyles) {
      info.fType |= win::MFT_OWNERDRAW;
      info.dwItemData = reinterpret_cast<win::ULONG_PTR>(Item);  // names the entry's item
    } else if (bitmapEntry) {
      info.fType |= win::MFT_BITMAP;
      info.dwTypeData = BitmapContent(Item->AsBitmapItem()->Bitmap());
    } else {
      text = EntryText(Item);
      info.dwTypeData = text.data();
    }
    win::SetMenuItemInfoA(menu, Item->Command(), win::FALSE, &info);
    for (int i = 0; i < Item->Count(); ++i) Self(Self, Item->Items(i));
  };
  for (int i = 0; i < FItems->Count(); ++i) flagItem(flagItem, FItems->Items(i));
}
