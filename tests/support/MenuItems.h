#pragma once
// An item made for a test as a designed menu's are: owned by a form, with its caption and
// shortcut, added last to its parent.
#include <XEVMenu.h>

inline TXEVMenuItem* AddItem(vcl::TComponent* Owner, TXEVMenuItem* Parent, const vcl::String& Caption,
                             vcl::TShortCut Key = 0) {
  auto* item = new TXEVMenuItem(Owner);
  item->SetCaption(Caption);
  item->SetShortCut(Key);
  Parent->Add(item);
  return item;
}
