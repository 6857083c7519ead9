// Mnemonic keys typed in an open menu whose entries the package draws: the menu manager cannot
// read their captions, so it asks the owner with WM_MENUCHAR.
#include <XEVMenuItem.h>
#include <vcl/SysUtils.h>
#include <win/WinMenu.h>
#include <win/WinUser.h>

#include <vector>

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

// The position of the open menu's highlighted entry, -1 when none is.
int HighlightedPosition(win::HMENU Menu) {
  const int count = win::GetMenuItemCount(Menu);
  for (int position = 0; position < count; ++position)
    if (win::GetMenuState(Menu, static_cast<win::UINT>(position), win::MF_BYPOSITION) & win::MF_HILITE)
      return position;
  return -1;
}

void CollectAnswering(TXEVMenuItem* Item, const vcl::TWMMenuChar& Message, std::vector<TXEVMenuItem*>& Answering) {
  if (AnswersTo(Item, Message)) Answering.push_back(Item);
  for (int i = 0; i < Item->Count(); ++i) CollectAnswering(Item->Items(i), Message, Answering);
}

}  // namespace

// Only the menu's own items are searched, not those of a menu merged into it. One entry with
// the letter is run; where several share it, each press highlights the next after the
// highlighted one, as the menu manager does for the entries it draws itself.
bool FindMenuChar(TXEVMenuItem* Item, vcl::TMessage& Msg) {
  vcl::TWMMenuChar message(Msg);
  std::vector<TXEVMenuItem*> answering;
  CollectAnswering(Item, message, answering);
  if (answering.empty()) return false;
  const win::HMENU menu = message.Menu();
  if (answering.size() == 1) {
    message.Answer(win::MNC_EXECUTE, NativePosition(answering.front(), menu));
    return true;
  }
  const int highlighted = HighlightedPosition(menu);
  int first = -1, next = -1;
  for (const TXEVMenuItem* item : answering) {
    const int position = NativePosition(item, menu);
    if (first < 0 || position < first) first = position;
    if (position > highlighted && (next < 0 || position < next)) next = position;
  }
  message.Answer(win::MNC_SELECT, static_cast<win::WORD>(next < 0 ? first : next));
  return true;
}
