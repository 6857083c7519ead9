#pragma once
// What the action tests share: the nine values an item takes from an action, read from and
// written to an item or an action at once, and handlers that count their calls.
#include <ostream>

#include "../menus/MenuFixture.h"

// The nine properties an item follows; a value-initialised set is a new item's.
struct Values {
  vcl::String Caption{};
  bool Checked = false;
  bool Enabled = true;
  vcl::THelpContext HelpContext = 0;
  vcl::String Hint{};
  vcl::Integer ImageIndex = -1;
  vcl::TShortCut ShortCut = 0;
  bool Visible = true;
  vcl::TNotifyEvent OnClick{};  // the action's OnExecute
  bool operator==(const Values&) const = default;
};

inline void PrintTo(const Values& v, std::ostream* os) {
  *os << "{\"" << v.Caption << "\" checked=" << v.Checked << " enabled=" << v.Enabled << " help=" << v.HelpContext
      << " hint=\"" << v.Hint << "\" image=" << v.ImageIndex << " shortcut=" << v.ShortCut << " visible=" << v.Visible
      << " onclick=" << (v.OnClick ? "set" : "none") << "}";
}

inline Values Of(const TXEVMenuItem* Item) {
  return {Item->Caption(),    Item->Checked(),  Item->Enabled(), Item->HelpContext(), Item->Hint(),
          Item->ImageIndex(), Item->ShortCut(), Item->Visible(), Item->OnClick};
}
inline Values Of(const vcl::TCustomAction* Action) {
  return {Action->Caption(),    Action->Checked(),  Action->Enabled(), Action->HelpContext(), Action->Hint(),
          Action->ImageIndex(), Action->ShortCut(), Action->Visible(), Action->OnExecute()};
}

inline void Apply(TXEVMenuItem* Item, const Values& v) {
  Item->SetCaption(v.Caption);
  Item->SetChecked(v.Checked);
  Item->SetEnabled(v.Enabled);
  Item->SetHelpContext(v.HelpContext);
  Item->SetHint(v.Hint);
  Item->SetImageIndex(v.ImageIndex);
  Item->SetShortCut(v.ShortCut);
  Item->SetVisible(v.Visible);
  Item->OnClick = v.OnClick;
}
inline void Apply(vcl::TCustomAction* Action, const Values& v) {
  Action->SetCaption(v.Caption);
  Action->SetChecked(v.Checked);
  Action->SetEnabled(v.Enabled);
  Action->SetHelpContext(v.HelpContext);
  Action->SetHint(v.Hint);
  Action->SetImageIndex(v.ImageIndex);
  Action->SetShortCut(v.ShortCut);
  Action->SetVisible(v.Visible);
  Action->SetOnExecute(v.OnClick);
}

// Two recorders bound to the same method give closures with the same code part and different
// object parts.
struct Recorder : vcl::TObject {
  int clicks = 0;
  int executes = 0;
  void Clicked(vcl::TObject*) { ++clicks; }
  void Executed(vcl::TObject*) { ++executes; }
  vcl::TNotifyEvent OnClicked() { return vcl::TNotifyEvent(this, &Recorder::Clicked); }
  vcl::TNotifyEvent OnExecuted() { return vcl::TNotifyEvent(this, &Recorder::Executed); }
};

constexpr vcl::TShortCut kCtrl = 0x4000;

class ActionTest : public MenuTest {
 protected:
  using MenuTest::NewItem;
  vcl::TAction* NewAction(const Values& v) {
    auto* action = new vcl::TAction(fOwner);
    Apply(action, v);
    return action;
  }
  TXEVMenuItem* NewItem(const Values& v) {
    TXEVMenuItem* item = MenuTest::NewItem();
    Apply(item, v);
    return item;
  }

  Recorder fActionHandler, fItemHandler;
};
