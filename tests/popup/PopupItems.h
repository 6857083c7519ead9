#pragma once
// Items of the popup tests, owned by the form and counting their clicks.
#include <XEVMenu.h>

struct ClickCount {
  void Click(vcl::TObject* Sender) {
    ++count;
    last = Sender;
  }
  int count = 0;
  vcl::TObject* last = nullptr;
};

// An item owned by Owner, appended to Parent.
inline TXEVMenuItem* AddItem(vcl::TComponent* Owner, TXEVMenuItem* Parent, const vcl::String& Caption,
                             ClickCount* Clicks = nullptr) {
  auto* item = new TXEVMenuItem(Owner);
  item->SetCaption(Caption);
  if (Clicks) item->OnClick = vcl::TNotifyEvent(Clicks, &ClickCount::Click);
  Parent->Add(item);
  return item;
}
