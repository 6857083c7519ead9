// Mnemonic keys typed in an open menu whose entries the package draws: the menu manager cannot
// read their captions, so it asks the owner with WM_MENUCHAR.
#include <XEVMenuItem.h>
#include <vcl/SysUtils.h>
#include <win/WinMenu.h>
#include <win/WinUser.h>

#include "dispatch/MessageHandlers.h"

namespace {

// The character after the first "&", or the first character of a caption without one; a
// caption ending in "&" has none (the null character, which matches no key).
char Mnemonic(const vcl::String& Caption) {
  const std::size_t ampersand = Caption.find('&');
  const std::size_t position = ampersand == vcl::String::npos ? 0 : ampersand + 1;
  return position < Caption.size() ? Caption[position] : '\0';
}

char Lower(char C) { return vcl::LowerCase(std::string_view(&C, 1))[0]; }

bool AnswersTo(const TXEVMenuItem* Item, const vcl::TWMMenuChar& Message) {
  if (!Item->Visible() || !Item->Enabled() || Item->Caption().empty()) return false;
  if (!Item->Parent() || Item->Parent()->Handle() != Message.Menu()) return false;
  const char mnemonic = Mnemonic(Item->Caption());
  return mnemonic != '\0' && Lower(mnemonic) == Lower(Message.User());
}

// The entry's place in the native menu. Invisible siblings have no entry and merged items do,
// so the item's index among its siblings may name another entry: the answer is the position
// of the entry that carries the item's identifier.
win::WORD NativePosition(const TXEVMenuItem* Item, win::HMENU Menu) {
  const int count = win::GetMenuItemCount(Menu);
  for (int position = 0; position < count; ++position) {
    win::MENUITEMINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = win::MIIM_ID;
    if (win::GetMenuItemInfoA(Menu, static_cast<win::UINT>(position), win::TRUE, &info) && info.wID == Item->Command())
      return static_cast<win::WORD>(position);
  }
  return static_cast<win::WORD>(Item->MenuIndex());
}

}  // namespace

// Only the menu's own items are searched, not those of a menu merged into it.
bool FindMenuChar(TXEVMenuItem* Item, vcl::TMessage& Msg) {
  vcl::TWMMenuChar message(Msg);
  if (AnswersTo(Item, message)) {
    message.Answer(win::MNC_EXECUTE, NativePosition(Item, message.Menu()));
    return true;
  }
  for (int i = 0; i < Item->Count(); ++i)
    if (FindMenuChar(Item->Items(i), Msg)) return true;
  return false;
}
