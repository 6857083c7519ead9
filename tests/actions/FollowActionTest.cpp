#include <functional>
#include <vector>

#include "ActionFixture.h"

namespace {

using FollowAction = ActionTest;

struct FollowCase {
  const char* property;
  std::function<void(TXEVMenuItem*, Recorder&)> byHand;
  std::function<void(vcl::TCustomAction*, Recorder&)> change;
};

// The action tells each link of a new value while it still holds the old one: an item that
// still shows the old value takes the new one, an item changed by hand keeps its own. (For a
// Boolean the hand value is the new one, so only the following item shows the difference.)
TEST_F(FollowAction, ANewValueReachesOnlyItemsStillShowingTheOldOne) {
  const FollowCase cases[] = {
      {"Caption", [](auto* i, auto&) { i->SetCaption("Mine"); }, [](auto* a, auto&) { a->SetCaption("Load"); }},
      {"Caption in another letter case", [](auto* i, auto&) { i->SetCaption("open"); },
       [](auto* a, auto&) { a->SetCaption("Load"); }},
      {"Checked", [](auto* i, auto&) { i->SetChecked(true); }, [](auto* a, auto&) { a->SetChecked(true); }},
      {"Enabled", [](auto* i, auto&) { i->SetEnabled(false); }, [](auto* a, auto&) { a->SetEnabled(false); }},
      {"HelpContext", [](auto* i, auto&) { i->SetHelpContext(7); }, [](auto* a, auto&) { a->SetHelpContext(43); }},
      {"Hint", [](auto* i, auto&) { i->SetHint("mine"); }, [](auto* a, auto&) { a->SetHint("Loads"); }},
      {"ImageIndex", [](auto* i, auto&) { i->SetImageIndex(5); }, [](auto* a, auto&) { a->SetImageIndex(4); }},
      {"ShortCut", [](auto* i, auto&) { i->SetShortCut(kCtrl | 'M'); },
       [](auto* a, auto&) { a->SetShortCut(kCtrl | 'L'); }},
      {"Visible", [](auto* i, auto&) { i->SetVisible(false); }, [](auto* a, auto&) { a->SetVisible(false); }},
      {"OnClick", [](auto* i, Recorder& r) { i->OnClick = r.OnClicked(); },
       [](auto* a, Recorder& r) { a->SetOnExecute(r.OnClicked()); }},
  };
  const Values opens{
      "Open", false, true, 42, "Opens", 3, vcl::TShortCut(kCtrl | 'O'), true, fActionHandler.OnExecuted()};
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.property);
    vcl::TAction* action = NewAction(opens);
    TXEVMenuItem* following = NewItem();
    TXEVMenuItem* changed = NewItem();
    following->SetAction(action);
    changed->SetAction(action);
    c.byHand(changed, fItemHandler);
    const Values own = Of(changed);
    // Without the links' change events the setters of the links alone are at work.
    following->ActionLink()->OnChange = nullptr;
    changed->ActionLink()->OnChange = nullptr;
    Recorder newHandler;
    c.change(action, newHandler);
    EXPECT_EQ(Of(following), Of(action));
    EXPECT_EQ(Of(changed), own);
  }
}

TEST_F(FollowAction, EveryChangeOfTheActionBringsBackAllNineValues) {
  vcl::TAction* action =
      NewAction({"Open", false, true, 42, "Opens", 3, vcl::TShortCut(kCtrl | 'O'), true, fActionHandler.OnExecuted()});
  TXEVMenuItem* item = NewItem();
  item->SetAction(action);
  item->SetCaption("Mine");
  item->SetImageIndex(5);
  item->OnClick = fItemHandler.OnClicked();

  ChangeLog& log = Watch(item);
  action->SetHint("Opens a file");
  EXPECT_EQ(Of(item), Of(action));
  EXPECT_FALSE(log.Changes.empty());  // through the item's setters
}

// The action's values go through the item's setters, side effects included: a checked action
// unchecks the radio siblings of its item, when it is assigned and when it changes.
TEST_F(FollowAction, ACheckedActionUnchecksTheRadioGroupOfItsItem) {
  TXEVMenuItem* parent = NewParent({0, 0, 0});
  const std::vector<TXEVMenuItem*> kids = Children(parent);
  for (TXEVMenuItem* kid : kids) kid->SetRadioItem(true);
  kids[0]->SetChecked(true);
  kids[1]->SetAction(NewAction({.Caption = "First", .Checked = true}));
  EXPECT_FALSE(kids[0]->Checked());
  EXPECT_TRUE(kids[1]->Checked());

  vcl::TAction* third = NewAction({.Caption = "Third"});
  kids[2]->SetAction(third);
  third->SetChecked(true);
  EXPECT_TRUE(kids[2]->Checked());
  EXPECT_FALSE(kids[1]->Checked());
}

TEST_F(FollowAction, InitiateActionsUpdatesTheDirectChildrenOnly) {
  TXEVMenuItem* parent = NewItem("parent");
  TXEVMenuItem* child = NewItem("child");
  TXEVMenuItem* plain = NewItem("plain");
  TXEVMenuItem* grandchild = NewItem("grandchild");
  parent->Add(child);
  parent->Add(plain);
  child->Add(grandchild);

  vcl::TAction* save = NewAction({.Caption = "Save"});
  save->OnUpdate = [save](vcl::TObject*) { save->SetEnabled(false); };  // nothing to save
  int deeper = 0, own = 0;
  vcl::TAction* deep = NewAction({.Caption = "Deep"});
  deep->OnUpdate = [&deeper](vcl::TObject*) { ++deeper; };
  vcl::TAction* self = NewAction({.Caption = "Self"});
  self->OnUpdate = [&own](vcl::TObject*) { ++own; };
  child->SetAction(save);
  grandchild->SetAction(deep);
  parent->SetAction(self);

  grandchild->InitiateActions();  // no children: nothing
  parent->InitiateActions();
  EXPECT_FALSE(child->Enabled());
  EXPECT_EQ(deeper, 0);
  EXPECT_EQ(own, 0);
  child->InitiateActions();
  EXPECT_EQ(deeper, 1);
}

TEST_F(FollowAction, AnActionListCanHandleTheUpdate) {
  auto* list = new vcl::TActionList(fOwner);
  vcl::TAction* action = NewAction({.Caption = "Paste"});
  action->SetActionList(list);
  list->OnUpdate = [](vcl::TBasicAction* Action, bool& Handled) {
    static_cast<vcl::TCustomAction*>(Action)->SetVisible(false);
    Handled = true;
  };
  TXEVMenuItem* item = NewItem();
  item->SetAction(action);
  item->InitiateAction();
  EXPECT_FALSE(item->Visible());
}

// After loading, the values that were left out of the form file (so still at their defaults)
// come from the action; the stored ones stay.
TEST_F(FollowAction, LoadedFillsTheValuesTheFileLeftOut) {
  vcl::TAction* action = NewAction({.Caption = "Open", .Hint = "Opens", .ImageIndex = 3});
  TXEVMenuItem* item = NewItem();
  item->SetLoading(true);
  item->SetAction(action);
  item->SetCaption("");  // as read: caption not stored, image index stored
  item->SetHint("");
  item->SetImageIndex(5);
  item->SetLoading(false);
  item->Loaded();
  EXPECT_EQ(item->Caption(), "Open");
  EXPECT_EQ(item->Hint(), "Opens");
  EXPECT_EQ(item->ImageIndex(), 5);
}

}  // namespace
