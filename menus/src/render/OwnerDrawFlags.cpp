// Re-flagging every native entry of a menu as owner-drawn or as a plain text or bitmap entry.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/ShortCuts.h>
#include <win/WinMenu.h>

#include "native/BitmapContent.h"
#include "native/FlagTables.h"

namespace {

win::UINT EntryFlags(const TXEVMenuItem* Item, bool BitmapEntry) {
  win::UINT flags = BreakOldStyleFlags[Item->Break()] | EnabledOldStyleFlags[Item->Enabled()] |
                    DividerOldStyleFlags[Item->Divider()] | CheckedOldStyleFlags[Item->Checked()] |
                    RadioFlags[Item->RadioItem()] | DefaultFlags[Item->Default()];
  if (BitmapEntry) flags |= win::MF_BITMAP;
  return flags;
}

// A menu bar shows no shortcuts; the other plain entries show theirs after a tab, an empty text
// when there is none.
vcl::String EntryText(const TXEVMenuItem* Item) {
  if (Item->ValidateType()) return Item->Caption();
  return Item->Caption() + '\t' + vcl::ShortCutToText(Item->ShortCut());
}

}  // namespace

// Entries are addressed by command identifier, which finds them in any submenu of the menu.
void TXEVMenu::SetOwnerDrawAll() {
  const win::HMENU menu = GetHandle();
  const auto flagItem = [this, menu](const auto& Self, TXEVMenuItem* Item) -> void {
    const bool bitmapEntry = !FNewStyles && Item->AsBitmapItem()->HasBitmap();
    win::UINT flags = EntryFlags(Item, bitmapEntry);
    vcl::String text;
    win::LPCSTR content = nullptr;
    if (FNewStyles) {
      flags |= win::MF_OWNERDRAW;
      content = reinterpret_cast<win::LPCSTR>(Item);  // the item data that names the entry's item
    } else if (bitmapEntry) {
      content = BitmapContent(Item->AsBitmapItem()->Bitmap());
    } else {
      text = EntryText(Item);
      content = text.c_str();
    }
    win::ModifyMenuA(menu, Item->Command(), flags, Item->Command(), content);
    for (int i = 0; i < Item->Count(); ++i) Self(Self, Item->Items(i));
  };
  for (int i = 0; i < FItems->Count(); ++i) flagItem(flagItem, FItems->Items(i));
}
