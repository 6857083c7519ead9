// Re-flagging every native entry of a menu as owner-drawn or as a plain text or bitmap entry.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/ShortCuts.h>
#include <win/WinMenu.h>

namespace {

constexpr win::UINT kBreakFlags[] = {0, win::MF_MENUBREAK, win::MF_MENUBARBREAK};

bool HasBitmap(const TXEVMenuItem* Item) {
  vcl::TBitmap* bitmap = Item->AsBitmapItem()->Bitmap();
  return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0;
}

win::UINT EntryFlags(const TXEVMenuItem* Item, bool BitmapEntry) {
  win::UINT flags = kBreakFlags[Item->Break()];
  if (!Item->Enabled()) flags |= win::MF_GRAYED | win::MF_DISABLED;
  if (Item->Divider()) flags |= win::MF_SEPARATOR;
  if (Item->Checked()) flags |= win::MF_CHECKED;
  if (Item->RadioItem()) flags |= win::MFT_RADIOCHECK;
  if (BitmapEntry) flags |= win::MF_BITMAP;
  if (Item->Default()) flags |= win::MFS_DEFAULT;
  return flags;
}

// A menu bar shows no shortcuts; the other plain entries show theirs after a tab, an empty text
// when there is none.
vcl::String EntryText(const TXEVMenuItem* Item) {
  if (Item->ValidateType()) return Item->Caption();
  return Item->Caption() + '\t' + vcl::ShortCutToText(Item->ShortCut());
}

// A bitmap entry's content is its bitmap's handle, cut to 16 bits as the native menus were
// built with.
win::LPCSTR BitmapContent(const TXEVMenuItem* Item) {
  const auto handle = reinterpret_cast<win::UINT_PTR>(Item->AsBitmapItem()->Bitmap()->Handle());
  return reinterpret_cast<win::LPCSTR>(static_cast<win::UINT_PTR>(win::LOWORD(handle)));
}

}  // namespace

// Entries are addressed by command identifier, which finds them in any submenu of the menu.
void TXEVMenu::SetOwnerDrawAll() {
  const win::HMENU menu = GetHandle();
  const auto flagItem = [this, menu](const auto& Self, TXEVMenuItem* Item) -> void {
    const bool bitmapEntry = !FNewStyles && HasBitmap(Item);
    win::UINT flags = EntryFlags(Item, bitmapEntry);
    vcl::String text;
    win::LPCSTR content = nullptr;
    if (FNewStyles) {
      flags |= win::MF_OWNERDRAW;
    } else if (bitmapEntry) {
      content = BitmapContent(Item);
    } else {
      text = EntryText(Item);
      content = text.c_str();
    }
    win::ModifyMenuA(menu, Item->Command(), flags, Item->Command(), content);
    for (int i = 0; i < Item->Count(); ++i) Self(Self, Item->Items(i));
  };
  for (int i = 0; i < FItems->Count(); ++i) flagItem(flagItem, FItems->Items(i));
}
