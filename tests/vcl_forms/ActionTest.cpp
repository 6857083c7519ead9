// Actions, their lists and links, and the menu item's tie to an action.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <vcl/ActnList.h>
#include <vcl/ImgList.h>
#include <vcl/Menus.h>

using namespace vcl;

namespace {

// A link that writes down what the action told it, and what the action held at that moment.
class TRecordingLink : public TActionLink {
  XEV_CLASS(TRecordingLink, TActionLink)
  std::vector<std::string>* Log = nullptr;
  // Reads the action at the moment of the call, which is how each entry records the value held
  // then. The overrides use the result unchecked, so this link belongs only on a TCustomAction or
  // a descendant.
  TCustomAction* Custom() const { return As<TCustomAction>(Action()); }
  void SetCaption(const String& Value) override { Log->push_back("caption " + Value + " was " + Custom()->Caption()); }
  void SetEnabled(bool Value) override {
    Log->push_back(std::string("enabled ") + (Value ? "1" : "0") + " was " + (Custom()->Enabled() ? "1" : "0"));
  }
  void SetShortCut(TShortCut Value) override {
    Log->push_back("shortcut " + std::to_string(Value) + " was " + std::to_string(Custom()->ShortCut()));
  }
  // Writes its entry first and then runs the inherited step, so recording does not replace what a
  // link normally does.
  void Change() override {
    Log->push_back("change " + Custom()->Caption());
    TActionLink::Change();
  }
};

// A plain TComponent stands in as owner, since these tests need no window. It is declared first
// because the initialisers of the list and the action use it, and it frees what it still owns at
// the end.
struct Actions : ::testing::Test {
  std::unique_ptr<TComponent> form = std::make_unique<TComponent>(nullptr);
  TActionList* list = new TActionList(form.get());
  TAction* action = new TAction(form.get());
  std::vector<std::string> log;

  void SetUp() override { action->SetActionList(list); }
};

TEST_F(Actions, SettersTellTheLinksWhileTheOldValueIsHeldThenChange) {
  action->SetCaption("Old");
  auto link = TBasicActionLink::Create<TRecordingLink>(nullptr);
  // The log must be in place before the link can be told anything, because the overrides write
  // through the pointer without a check.
  link->Log = &log;
  link->SetAction(action);
  action->SetCaption("New");
  action->SetEnabled(false);
  action->SetShortCut(0x4053);
  action->SetShortCut(0x4053);  // unchanged: nobody hears of it
  // Each of the three real changes gives two entries, the setter's and then the change. The
  // shortcut 0x4053 is 16384 + 83 = 16467 in decimal.
  EXPECT_EQ(log, (std::vector<std::string>{"caption New was Old", "change New", "enabled 0 was 1", "change New",
                                           "shortcut 16467 was 0", "change New"}));
}

TEST_F(Actions, TheListHandlesUpdateAndExecuteBeforeTheAction) {
  auto link = TBasicActionLink::Create<TActionLink>(nullptr);
  link->SetAction(action);
  // Both list handlers read this by reference, so changing it later switches whether the list
  // claims the event.
  bool listHandles = true;
  list->OnUpdate = [&](TBasicAction* a, bool& handled) {
    log.push_back(a == action ? "list update" : "?");
    handled = listHandles;
  };
  list->OnExecute = [&](TBasicAction*, bool& handled) {
    log.push_back("list execute");
    handled = listHandles;
  };
  action->OnUpdate = [&](TObject*) { log.push_back("action update"); };
  action->SetOnExecute([&](TObject*) { log.push_back("action execute"); });

  EXPECT_TRUE(link->Update());
  listHandles = false;
  EXPECT_TRUE(link->Update());
  EXPECT_TRUE(link->Execute());
  action->SetEnabled(false);
  EXPECT_FALSE(link->Execute());
  // When the list handles the first update, the action's own handler is not called; on the second
  // both run. Execute updates first and then runs list and action, giving four entries. Once
  // disabled, it still updates but stops there and returns false.
  EXPECT_EQ(log,
            (std::vector<std::string>{"list update", "list update", "action update", "list update", "action update",
                                      "list execute", "action execute", "list update", "action update"}));
}

TEST_F(Actions, BaseTestsFollowTheKindOfAction) {
  auto link = TBasicActionLink::Create<TActionLink>(nullptr);
  link->SetAction(action);
  EXPECT_TRUE(link->IsCaptionLinked());
  EXPECT_TRUE(link->IsOnExecuteLinked());
  auto* basic = new TBasicAction(form.get());
  // Giving the link another action takes it off the first one's client list, so the counts become
  // 0 and 1. A TBasicAction has no caption or visibility to follow, only its execute event.
  link->SetAction(basic);
  EXPECT_EQ(action->ClientCount(), 0);
  EXPECT_EQ(basic->ClientCount(), 1);
  EXPECT_FALSE(link->IsCaptionLinked());
  EXPECT_FALSE(link->IsVisibleLinked());
  EXPECT_TRUE(link->IsOnExecuteLinked());
  link.reset();
  EXPECT_EQ(basic->ClientCount(), 0);
}

TEST_F(Actions, AMenuItemFollowsItsActionWhileItShowsTheActionsValue) {
  action->SetCaption("&Save");
  action->SetHint("Save|Saves the file");
  auto* item = new TMenuItem(form.get());
  auto* other = new TMenuItem(form.get());
  // Taking on the action overrides this: the item ends up enabled like the action, and a value
  // that matches the action's is not stored.
  item->SetEnabled(false);
  item->SetAction(action);
  other->SetAction(action);
  EXPECT_EQ(item->Caption(), "&Save");
  EXPECT_TRUE(item->Enabled());
  EXPECT_FALSE(item->IsCaptionStored());
  EXPECT_TRUE(item->IsEnabledStored() == false);

  other->SetCaption("Mine");
  action->SetCaption("Save &As");
  EXPECT_EQ(item->Caption(), "Save &As");
  EXPECT_EQ(other->Caption(), "Save &As") << "Change copies every property again";

  // This differs from the action's caption, and no change of the action follows to overwrite it,
  // so the item has a value of its own to store.
  other->SetCaption("mine");
  EXPECT_TRUE(other->IsCaptionStored());

  int executed = 0;
  action->SetOnExecute([&](TObject* sender) {
    // The handler is given the action as its sender, not the menu item that was clicked.
    EXPECT_EQ(sender, action);
    ++executed;
  });
  item->Click();
  EXPECT_EQ(executed, 1);
}

TEST_F(Actions, FreeingTheActionUnlinksTheItemAndKeepsItsValues) {
  action->SetCaption("Print");
  auto* item = new TMenuItem(form.get());
  item->SetAction(action);
  // The item holds its own copy of the caption, so "Print" survives; with no action left to supply
  // it, it now counts as stored. The list drops the action as well.
  delete action;
  EXPECT_EQ(item->Action(), nullptr);
  EXPECT_EQ(item->ActionLink(), nullptr);
  EXPECT_EQ(item->Caption(), "Print");
  EXPECT_TRUE(item->IsCaptionStored());
  EXPECT_EQ(list->ActionCount(), 0);
}

// The image list may live on another form (a data module): freed there, it tells the list,
// which forgets it; an image list the list no longer uses is no concern of it.
TEST_F(Actions, FreeingTheImageListClearsTheListsImages) {
  TComponent dataModule(nullptr);
  auto* first = new TImageList(&dataModule);
  auto* second = new TImageList(&dataModule);
  // The first image list is replaced before it is freed, so its end must leave the second one in
  // place.
  list->SetImages(first);
  list->SetImages(second);
  delete first;
  EXPECT_EQ(list->Images(), second);
  delete second;
  EXPECT_EQ(list->Images(), nullptr);
}

TEST_F(Actions, ALoadingActionFillsOnlyDefaults) {
  action->SetCaption("Find");
  action->SetImageIndex(3);
  auto* item = new TMenuItem(form.get());
  item->SetImageIndex(5);
  item->SetVisible(false);
  // While the action is loading, linking fills only properties still at their defaults. The empty
  // caption becomes "Find", but the item keeps its image index 5 over the action's 3 and stays
  // hidden.
  action->SetLoading(true);
  item->SetAction(action);
  action->SetLoading(false);
  EXPECT_EQ(item->Caption(), "Find");
  EXPECT_EQ(item->ImageIndex(), 5);
  EXPECT_FALSE(item->Visible());
}

}  // namespace
