// Finding items among what a menu shows: the merge walk and the three kinds of lookup.
#include "DispatchFixture.h"

namespace {

using namespace vcl;

TEST_F(DispatchTest, FindItemSearchesWhatTheMenuShows) {
  TForm* form = ShownForm();
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* file = Add(bar->Items(), "&File");
  TXEVMenuItem* open = Add(file, "&Open", vcl::ShortCut('O', {ssCtrl}));
  TXEVMenuItem* window = Add(bar->Items(), "&Window");
  window->SetGroupIndex(2);
  // A child form's menu, merged into the bar: its group 0 replaces the bar's.
  auto* child = new TXEVPopupMenu(form);
  TXEVMenuItem* edit = Add(child->Items(), "&Edit");
  const TShortCut ctrlZ = vcl::ShortCut('Z', {ssCtrl});
  TXEVMenuItem* undo = Add(edit, "&Undo", ctrlZ);
  Add(undo, "&Again", ctrlZ);  // found after its parent
  TXEVMenuItem* tools = Add(child->Items(), "&Tools");
  tools->SetGroupIndex(1);
  bar->Items()->MergeWith(child->Items());

  EXPECT_EQ(bar->FindItem(open->Command(), fkCommand), nullptr) << "its group is the merged menu's";
  EXPECT_EQ(bar->FindItem(vcl::ShortCut('O', {ssCtrl}), fkShortCut), nullptr);
  EXPECT_EQ(bar->FindItem(undo->Command(), fkCommand), undo);
  EXPECT_EQ(bar->FindItem(ctrlZ, fkShortCut), undo);
  EXPECT_EQ(bar->FindItem(tools->Command(), fkCommand), tools);
  EXPECT_EQ(bar->FindItem(window->Command(), fkCommand), window);
  ASSERT_NE(edit->Handle(), nullptr);
  EXPECT_EQ(bar->FindItem(reinterpret_cast<win::UINT_PTR>(edit->Handle()), fkHandle), edit);
  EXPECT_EQ(bar->FindItem(bar->Items()->Command(), fkCommand), nullptr) << "the root is never compared";
  EXPECT_EQ(bar->FindItem(reinterpret_cast<win::UINT_PTR>(bar->Items()->Handle()), fkHandle), nullptr);
  EXPECT_EQ(bar->FindItem(0, fkHandle), nullptr) << "no item is found for no menu";
  EXPECT_EQ(bar->FindItem(0, fkShortCut), nullptr) << "nor for no shortcut";
  EXPECT_EQ(bar->FindItem(0x10000 + open->Command(), fkCommand), nullptr);

  bar->Items()->MergeWith(nullptr);
  EXPECT_EQ(bar->FindItem(open->Command(), fkCommand), open);
  EXPECT_EQ(bar->FindItem(undo->Command(), fkCommand), nullptr);
}

// Walking up from the item found to the first help context on the way.
TEST_F(DispatchTest, GetHelpContextWalksUpToTheFirstContext) {
  TForm* form = ShownForm();
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* file = Add(bar->Items(), "&File");
  file->SetHelpContext(120);
  TXEVMenuItem* recent = Add(file, "&Recent");
  TXEVMenuItem* one = Add(recent, "&One");
  TXEVMenuItem* plain = Add(bar->Items(), "&Plain");
  EXPECT_EQ(bar->GetHelpContext(one->Command(), true), 120);
  EXPECT_EQ(bar->GetHelpContext(reinterpret_cast<win::UINT_PTR>(recent->Handle()), false), 120);
  EXPECT_EQ(bar->GetHelpContext(plain->Command(), true), 0);
  EXPECT_EQ(bar->GetHelpContext(0x7777, true), 0);
}

}  // namespace
