/*
 * Checks what happens when a menu item is given an action: which values it takes over, how long
 * the link between the two lives, and which changes still get through. Most tests make an item and
 * an action with the fixture, join them with SetAction, then change or destroy one side and look
 * at the other. ClientCount on the action shows whether a link is still registered there. Values
 * read by Of compare all nine followed properties at once.
 */
#include <memory>

#include "ActionFixture.h"

namespace {

using AssignAction = ActionTest;

// One assignment: an item and an action with their starting values, and what the item must show
// after SetAction.
struct AssignCase {
  const char* name;
  Values item;
  Values action;
  bool loading;  // the action is still being read from a form file
  Values expected;
};

// Outside loading the action's values replace the item's, even where they look like defaults.
// Under loading a value is taken only where the item still has a new item's value.
TEST_F(AssignAction, CopiesAllNineOrUnderLoadingOnlyTheDefaults) {
  const vcl::TNotifyEvent own = fItemHandler.OnClicked(), execute = fActionHandler.OnExecuted();
  // Every value differs from a new item's; the Booleans of the second action are a new item's.
  const Values opens{"Open", true, false, 42, "Opens a file", 3, vcl::TShortCut(kCtrl | 'O'), false, execute};
  // Needed beside opens because mine has the same three Booleans as opens, so overwriting or
  // keeping them would not show.
  const Values plainOpens{"Open", false, true, 42, "Opens a file", 3, vcl::TShortCut(kCtrl | 'O'), true, execute};
  const Values mine{"Mine", true, false, 7, "mine", 5, vcl::TShortCut(kCtrl | 'M'), false, own};
  Values mixed = mine;  // some values of its own, some still a new item's
  mixed.Caption = "";
  mixed.ImageIndex = -1;
  mixed.OnClick = nullptr;
  // Only the three values reset above come from the action; the other six stay, such as help
  // context 7 against the action's 42.
  Values mixedExpected = mine;
  mixedExpected.Caption = "Open";
  mixedExpected.ImageIndex = 3;
  mixedExpected.OnClick = execute;

  const AssignCase cases[] = {
      {"new item", Values{}, opens, false, opens},
      {"own values are overwritten, also disabled, hidden and OnClick", mine, plainOpens, false, plainOpens},
      {"loading: a new item takes everything", Values{}, opens, true, opens},
      {"loading: own values are kept", mine, plainOpens, true, mine},
      {"loading: only the values still at their defaults are filled", mixed, plainOpens, true, mixedExpected},
  };
  for (const AssignCase& c : cases) {
    SCOPED_TRACE(c.name);
    TXEVMenuItem* item = NewItem(c.item);
    vcl::TAction* action = NewAction(c.action);
    // Set before the assignment, which is when the copying is decided.
    action->SetLoading(c.loading);
    item->SetAction(action);
    EXPECT_EQ(item->Action(), action);
    EXPECT_EQ(Of(item), c.expected);
    EXPECT_EQ(item->OnClick.Data(), c.expected.OnClick.Data());  // the object part too
  }
}

TEST_F(AssignAction, ASecondActionReusesTheLinkAndTheFirstNoLongerReaches) {
  TXEVMenuItem* item = NewItem();
  vcl::TAction* first = NewAction({.Caption = "First"});
  vcl::TAction* second = NewAction({.Caption = "Second"});
  item->SetAction(first);
  TXEVMenuActionLink* link = item->ActionLink();
  item->SetAction(second);

  // The same link object moves to the new action, so a pointer to it stays good across the change;
  // the counts show that it left the first action.
  EXPECT_EQ(item->ActionLink(), link);
  EXPECT_EQ(first->ClientCount(), 0);
  EXPECT_EQ(second->ClientCount(), 1);
  first->SetCaption("First again");
  EXPECT_EQ(item->Caption(), "Second");
  delete first;  // the item hears of it, but it is not its action
  EXPECT_EQ(item->Action(), second);
}

// Taking the action away is not an undo: the copied values stay, but later changes no longer
// arrive.
TEST_F(AssignAction, NoActionFreesTheLinkAndKeepsTheValues) {
  const Values opens{
      "Open", true, false, 42, "Opens", 3, vcl::TShortCut(kCtrl | 'O'), false, fActionHandler.OnExecuted()};
  TXEVMenuItem* item = NewItem();
  vcl::TAction* action = NewAction(opens);
  item->SetAction(action);
  item->SetAction(nullptr);

  EXPECT_EQ(item->ActionLink(), nullptr);
  EXPECT_EQ(item->Action(), nullptr);
  EXPECT_EQ(action->ClientCount(), 0);
  EXPECT_EQ(Of(item), opens);
  action->SetCaption("Close");
  EXPECT_EQ(item->Caption(), "Open");
}

TEST_F(AssignAction, DestroyingTheActionUnlinksTheItem) {
  TXEVMenuItem* item = NewItem();
  // An action of another owner reaches the item through the free notification alone.
  auto elsewhere = std::make_unique<vcl::TComponent>(nullptr);
  // The same item serves both rounds, so the second also shows that an item can be linked again
  // after its action was destroyed.
  for (vcl::TComponent* owner : {fOwner, elsewhere.get()}) {
    auto* action = new vcl::TAction(owner);
    action->SetCaption("Open");
    item->SetAction(action);
    delete action;
    EXPECT_EQ(item->Action(), nullptr);
    EXPECT_EQ(item->ActionLink(), nullptr);
    EXPECT_EQ(item->Caption(), "Open");
    // With the link gone no action supplies the caption, so it has to be stored again.
    EXPECT_TRUE(item->IsCaptionStored());
  }
}

TEST_F(AssignAction, DestroyingTheItemUnregistersItsLink) {
  TXEVMenuItem* item = NewItem();
  vcl::TAction* action = NewAction({.Caption = "Open"});
  item->SetAction(action);
  delete item;
  // A link left registered would be called by the caption change below after the item had freed
  // it.
  EXPECT_EQ(action->ClientCount(), 0);
  action->SetCaption("Close");  // reaches no freed link
}

TEST_F(AssignAction, ABasicActionCopiesNothingButExecutesAndUpdates) {
  // OnClick is null here, so the comparison after SetAction also shows that the execute handler is
  // not copied.
  const Values mine{"Mine", true, false, 7, "mine", 5, vcl::TShortCut(kCtrl | 'M'), false, nullptr};
  TXEVMenuItem* item = NewItem(mine);
  auto* action = new vcl::TBasicAction(fOwner);
  action->SetOnExecute(fActionHandler.OnExecuted());
  int updates = 0;
  action->OnUpdate = [&updates](vcl::TObject*) { ++updates; };
  item->SetAction(action);

  EXPECT_EQ(item->Action(), action);
  EXPECT_EQ(Of(item), mine);
  // The item starts disabled, and a disabled item's click runs nothing.
  item->SetEnabled(true);
  item->Click();
  EXPECT_EQ(fActionHandler.executes, 1);
  item->InitiateAction();
  EXPECT_EQ(updates, 1);
  // Only the execute handler is shared: a new one reaches an item that had the old one.
  item->OnClick = fItemHandler.OnExecuted();
  // The item's handler is the old execute method bound to another object. It still counts as the
  // action's old handler, so the new one replaces it.
  action->SetOnExecute(fItemHandler.OnClicked());
  EXPECT_EQ(item->OnClick, fItemHandler.OnClicked());
}

TEST_F(AssignAction, ChangesOfAnotherSenderAreIgnored) {
  TXEVMenuItem* item = NewItem();
  vcl::TAction* action = NewAction({.Caption = "Open"});
  // Differs from the item's action in caption, Checked and Enabled, so a change taken from the
  // wrong sender would show in the comparison.
  vcl::TAction* other = NewAction({.Caption = "Other", .Checked = true, .Enabled = false});
  item->SetAction(action);
  item->DoActionChange(other);
  item->DoActionChange(nullptr);
  EXPECT_EQ(Of(item), Of(action));
}

// A descendant item chooses its own class of link.
class TracingLink : public TXEVMenuActionLink {
  XEV_CLASS(TracingLink, TXEVMenuActionLink)
};
class TracingItem : public TXEVMenuItem {
  XEV_CLASS(TracingItem, TXEVMenuItem)
  using TXEVMenuItem::TXEVMenuItem;
  // Returns the class, not a link; the item makes its link from it when an action is assigned.
  TXEVMenuActionLinkClass GetXEVActionLinkClass() const override { return TracingLink::ClassInfo(); }
};

TEST_F(AssignAction, TheLinkIsOfTheClassTheItemChooses) {
  auto* item = new TracingItem(fOwner);
  vcl::TAction* action = NewAction({.Caption = "Open"});
  item->SetAction(action);
  EXPECT_TRUE(vcl::Is<TracingLink>(item->ActionLink()));
  EXPECT_TRUE(item->ActionLink()->IsCaptionLinked());  // the link knows its client
  // An ordinary item still chooses the base link class.
  EXPECT_EQ(NewItem()->GetXEVActionLinkClass().Get(), TXEVMenuActionLink::ClassInfo());
}

TEST_F(AssignAction, ALinkServesMenuItemsOnly) {
  // The client must be a TXEVMenuItem: a plain component is refused, and so is a TMenuItem,
  // although it is a menu item too.
  EXPECT_THROW(vcl::TBasicActionLink::Create<TXEVMenuActionLink>(fOwner), vcl::EInvalidCast);
  EXPECT_THROW(vcl::TBasicActionLink::Create<TXEVMenuActionLink>(new vcl::TMenuItem(fOwner)), vcl::EInvalidCast);
}

TEST_F(AssignAction, ThePublishedActionLinksThroughTheItem) {
  TXEVMenuItem* item = NewItem();
  vcl::TAction* action = NewAction({.Caption = "Open"});
  // Goes by the property's published name, as a form reader would, and must have the same effect
  // as calling SetAction, null included.
  vcl::SetObjectProp(item, "Action", action);
  EXPECT_NE(item->ActionLink(), nullptr);
  EXPECT_EQ(vcl::GetObjectProp(item, "Action"), action);
  EXPECT_EQ(item->Caption(), "Open");
  vcl::SetObjectProp(item, "Action", nullptr);
  EXPECT_EQ(item->ActionLink(), nullptr);
}

}  // namespace
