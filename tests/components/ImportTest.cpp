// Platform menus of a form turned into the package's: a menu bar keeps the captions its source
// items set over their actions', and a form's popup menus are replaced when the application asks.
#include <ComponentFixture.h>

#include <vcl/ActnList.h>
#include <vcl/ExtCtrls.h>

namespace {

using namespace vcl;

TAction* NewAction(TActionList* List, const char* Name, const char* Caption, TShortCut Key) {
  auto* action = new TAction(List->Owner());
  action->SetName(Name);
  action->SetCaption(Caption);
  action->SetShortCut(Key);
  action->SetActionList(List);
  return action;
}

// The source item showed its own caption and shortcut over its action's; the copy shows the
// same, and an item that took everything from its action still does.
TEST_F(ComponentTest, AConvertedBarKeepsWhatItsItemsSetOverTheirActions) {
  TForm* form = NewForm();
  auto* actions = new TActionList(form);
  TAction* up = NewAction(actions, "actUp", "&Up", ShortCut(win::VK_UP, {ssCtrl}));
  TAction* down = NewAction(actions, "actDown", "&Down", ShortCut(win::VK_DOWN, {ssCtrl}));
  TMainMenu* source = NewMenu(form, "MainMenu1", {NewSubMenu("&Node", 0, "Node1", {})});
  TMenuItem* moveUp = NewItem("", 0, false, true, nullptr, 0, "MoveUp1");
  moveUp->SetAction(up);
  moveUp->SetCaption("Move Node &Up");
  moveUp->SetShortCut(ShortCut('U', {ssAlt}));
  TMenuItem* moveDown = NewItem("", 0, false, true, nullptr, 0, "MoveDown1");
  moveDown->SetAction(down);
  source->Items()->Items(0)->Add(moveUp);
  source->Items()->Items(0)->Add(moveDown);

  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* node = bar->Items()->Items(0);
  ASSERT_EQ(node->Count(), 2);
  EXPECT_EQ(node->Items(0)->Caption(), "Move Node &Up");
  EXPECT_EQ(node->Items(0)->ShortCut(), ShortCut('U', {ssAlt}));
  EXPECT_EQ(node->Items(0)->Action(), up);
  EXPECT_EQ(node->Items(1)->Caption(), "&Down");
  EXPECT_EQ(node->Items(1)->ShortCut(), ShortCut(win::VK_DOWN, {ssCtrl}));
  EXPECT_EQ(node->Items(1)->Action(), down);
}

struct PopupSpy {
  void Popup(TObject*) { ++count; }
  int count = 0;
};

TEST_F(ComponentTest, AFormsPopupMenusBecomeThePackagesAndKeepTheirControls) {
  TForm* form = NewForm();
  auto* images = new TImageList(form);
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* own = new TXEVPopupMenu(form);
  own->SetName("Own");
  auto* source = new TPopupMenu(form);
  source->SetName("PopupMenu1");
  source->SetImages(images);
  source->SetAlignment(paRight);
  source->SetAutoPopup(false);
  source->SetHelpContext(12);
  PopupSpy spy;
  source->OnPopup = TNotifyEvent(&spy, &PopupSpy::Popup);
  source->Items()->Add(NewSubMenu("&View", 0, "View1", {NewItem("&Large", 0, true, true, nullptr, 0, "Large1")}));
  source->Items()->Add(NewItem("-", 0, false, true, nullptr, 0, "N1"));
  panel->SetPopupMenu(source);
  form->SetPopupMenu(source);

  std::vector<TXEVPopupMenu*> converted = TXEVPopupMenu::ConvertPopupMenus(form);
  ASSERT_EQ(converted.size(), 1u);
  TXEVPopupMenu* copy = converted[0];
  EXPECT_EQ(form->FindComponent("PopupMenu1"), nullptr);
  EXPECT_EQ(form->FindComponent("XEVPopupMenu1"), copy);
  EXPECT_EQ(form->FindComponent("Own"), own);
  EXPECT_EQ(panel->PopupMenu(), copy);
  EXPECT_EQ(form->PopupMenu(), copy);
  EXPECT_EQ(copy->Images(), images);
  EXPECT_EQ(copy->PopupAlignment(), paRight);
  EXPECT_FALSE(copy->AutoPopup());
  EXPECT_EQ(copy->HelpContext(), 12);
  copy->DoPopup(copy);
  EXPECT_EQ(spy.count, 1);
  ASSERT_EQ(copy->Items()->Count(), 2);
  TXEVMenuItem* view = copy->Items()->Items(0);
  EXPECT_EQ(view->Name(), "XEVView1");
  ASSERT_EQ(view->Count(), 1);
  EXPECT_EQ(view->Items(0)->Caption(), "&Large");
  EXPECT_TRUE(view->Items(0)->Checked());
  EXPECT_TRUE(copy->Items()->Items(1)->Divider());
  // The copy pops up as the package's menu: its root has a native menu with both entries.
  EXPECT_EQ(win::GetMenuItemCount(copy->Items()->GetHandle()), 2);
  EXPECT_TRUE(TXEVPopupMenu::ConvertPopupMenus(form).empty());
}

}  // namespace
