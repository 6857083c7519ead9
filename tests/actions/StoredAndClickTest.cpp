/*
 * Checks two results of linking a menu item to an action: which of its properties a form file
 * would still store, and whose handler a click runs. Both depend on whether the item's value or
 * handler still counts as the action's. A handler counts as the action's when it is the same
 * method, even if bound to another object. Each table row gets a new item, so rows do not affect
 * one another.
 */
#include <functional>
#include <string>
#include <vector>

#include <vcl/TypInfo.h>

#include "ActionFixture.h"

namespace {

using StoredAndClick = ActionTest;

// OnClick must stay last: a test below drops the last name to get the list without it.
const char* const kFollowed[] = {"Caption",    "Checked",  "Enabled", "HelpContext", "Hint",
                                 "ImageIndex", "ShortCut", "Visible", "OnClick"};

// The followed properties the form file would get, by the published stored rules.
std::vector<std::string> StoredOf(TXEVMenuItem* Item) {
  // Names are gathered in the order of kFollowed, so expected lists must keep that order to
  // compare equal.
  std::vector<std::string> stored;
  for (const char* name : kFollowed)
    if (vcl::GetPropInfo(Item, name)->IsStored(Item)) stored.push_back(name);
  return stored;
}

// One change made by hand after linking, and the properties that must be stored because of it.
struct StoredCase {
  const char* name;
  std::function<void(TXEVMenuItem*, Recorder&)> byHand;
  std::vector<std::string> stored;
};

// A property is stored once it differs from the action's, and only that one: setting the caption
// to open against the action's Open stores Caption alone. The last row changes OnClick to the same
// method on another recorder, which does not count as different.
TEST_F(StoredAndClick, WhatTheActionSuppliesIsNotStored) {
  const StoredCase cases[] = {
      {"all as the action's", [](auto*, auto&) {}, {}},
      {"caption in another letter case", [](auto* i, auto&) { i->SetCaption("open"); }, {"Caption"}},
      {"checked", [](auto* i, auto&) { i->SetChecked(true); }, {"Checked"}},
      {"disabled while the action is enabled", [](auto* i, auto&) { i->SetEnabled(false); }, {"Enabled"}},
      {"help context", [](auto* i, auto&) { i->SetHelpContext(7); }, {"HelpContext"}},
      {"hint", [](auto* i, auto&) { i->SetHint("Opens"); }, {"Hint"}},
      {"image", [](auto* i, auto&) { i->SetImageIndex(5); }, {"ImageIndex"}},
      {"shortcut", [](auto* i, auto&) { i->SetShortCut(kCtrl | 'M'); }, {"ShortCut"}},
      {"hidden", [](auto* i, auto&) { i->SetVisible(false); }, {"Visible"}},
      {"a handler of its own", [](auto* i, Recorder& r) { i->OnClick = r.OnClicked(); }, {"OnClick"}},
      {"the action's handler bound to another object", [](auto* i, Recorder& r) { i->OnClick = r.OnExecuted(); }, {}},
  };
  for (const StoredCase& c : cases) {
    SCOPED_TRACE(c.name);
    vcl::TAction* action = NewAction(
        {"Open", false, true, 42, "Opens a file", 3, vcl::TShortCut(kCtrl | 'O'), true, fActionHandler.OnExecuted()});
    TXEVMenuItem* item = NewItem();
    vcl::SetObjectProp(item, "Action", action);
    // Runs after the action is assigned; an assignment made later would overwrite the change.
    c.byHand(item, fItemHandler);
    EXPECT_EQ(StoredOf(item), c.stored);
  }
}

// A basic action has none of the eight other values to supply, so it can take over OnClick alone.
TEST_F(StoredAndClick, WithoutACustomActionEveryValueIsStored) {
  const std::vector<std::string> all(std::begin(kFollowed), std::end(kFollowed));
  TXEVMenuItem* item = NewItem();
  EXPECT_EQ(StoredOf(item), all);  // no action at all

  auto* basic = new vcl::TBasicAction(fOwner);
  basic->SetOnExecute(fActionHandler.OnExecuted());
  item->SetAction(basic);
  item->OnClick = fItemHandler.OnClicked();
  EXPECT_EQ(StoredOf(item), all);
  item->OnClick = fItemHandler.OnExecuted();  // only the execute handler can be the action's
  // The item's handler is the action's execute method on another object, so OnClick leaves the
  // list and the other eight stay.
  EXPECT_EQ(StoredOf(item), std::vector<std::string>(all.begin(), all.end() - 1));

  vcl::TAction* action = NewAction({.Caption = "Open"});
  item->SetAction(action);
  item->SetAction(nullptr);  // values kept, stored by their own rules again
  EXPECT_EQ(StoredOf(item), all);
}

// The last one is the action's method bound to the item's recorder, which tells a run through the
// action from a direct call of OnClick.
enum Handler { kNoHandler, kOwnHandler, kActionsHandler };
struct ClickCase {
  const char* name;
  bool linked;
  Handler handler;  // the item's OnClick
  bool enabled;
  bool designing;
  int actionRuns;    // the action's handler on the action's object
  int ownClicks;     // the item's own handler
  int itemExecutes;  // the action's method bound to the item's object
};

// A disabled item runs nothing. An enabled one runs its own handler if that is another method than
// the action's, otherwise the action. While designing the action is not run, but a handler set on
// the item is called directly, so the last row counts 1 on the item's recorder and 0 on the
// action's.
TEST_F(StoredAndClick, ClickRunsTheHandlerOrTheAction) {
  const ClickCase cases[] = {
      {"action only", true, kNoHandler, true, false, 1, 0, 0},
      {"a handler of its own beats the action", true, kOwnHandler, true, false, 0, 1, 0},
      {"the action's method on another object runs the action", true, kActionsHandler, true, false, 1, 0, 0},
      {"handler without action", false, kOwnHandler, true, false, 0, 1, 0},
      {"disabled, action only", true, kNoHandler, false, false, 0, 0, 0},
      {"disabled, own handler", true, kOwnHandler, false, false, 0, 0, 0},
      {"disabled, no action", false, kOwnHandler, false, false, 0, 0, 0},
      {"designing, action only", true, kNoHandler, true, true, 0, 0, 0},
      {"designing, own handler", true, kOwnHandler, true, true, 0, 1, 0},
      {"designing, the action's method on another object", true, kActionsHandler, true, true, 0, 0, 1},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // New recorders for each row, so the counts start at zero.
    Recorder action, item;
    TXEVMenuItem* entry = NewItem();
    if (c.linked) {
      auto* linked = new vcl::TAction(fOwner);
      linked->SetOnExecute(action.OnExecuted());
      entry->SetAction(linked);
    }
    // Set after SetAction, which copies the action's handler into the item; the rows without a
    // handler clear that copy again.
    entry->OnClick = c.handler == kOwnHandler       ? item.OnClicked()
                     : c.handler == kActionsHandler ? item.OnExecuted()
                                                    : vcl::TNotifyEvent();
    // Also after SetAction, which would otherwise put back the action's enabled state.
    entry->SetEnabled(c.enabled);
    entry->SetDesigning(c.designing);
    entry->Click();
    EXPECT_EQ(action.executes, c.actionRuns);
    EXPECT_EQ(item.clicks, c.ownClicks);
    EXPECT_EQ(item.executes, c.itemExecutes);
  }
}

}  // namespace
