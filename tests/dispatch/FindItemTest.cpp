// Finding items among what a menu shows: the merge walk and the three kinds of lookup.
#include "DispatchFixture.h"

namespace {

using namespace vcl;

// A large menu is answered from an index, a small one by a search: both with the same answers.
class FindItemTest : public DispatchTest, public testing::WithParamInterface<int> {
 protected:
  // Entries at the end of `Parent` that no lookup below asks for.
  void Pad(TXEVMenuItem* Parent) {
    for (int i = 0; i < GetParam(); ++i) Add(Parent, "Filler");
  }
};

INSTANTIATE_TEST_SUITE_P(SmallAndLarge, FindItemTest, testing::Values(0, 400));

TEST_P(FindItemTest, FindItemSearchesWhatTheMenuShows) {
  TForm* form = ShownForm();
  auto* bar = new TXEVMainMenu(form);
  TXEVMenuItem* file = Add(bar->Items(), "&File");
  TXEVMenuItem* open = Add(file, "&Open", vcl::ShortCut('O', {ssCtrl}));
  TXEVMenuItem* window = Add(bar->Items(), "&Window");
  window->SetGroupIndex(2);
  Pad(window);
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

  // The host's group 1 in place of the merged one, by a group index set after insertion.
  TXEVMenuItem* host = Add(bar->Items(), "&Host");
  host->SetGroupIndex(2);
  EXPECT_EQ(bar->FindItem(tools->Command(), fkCommand), tools);
  window->SetGroupIndex(1);
  host->SetGroupIndex(1);
  EXPECT_EQ(bar->FindItem(tools->Command(), fkCommand), tools) << "ties go to the merged menu";
  EXPECT_EQ(bar->FindItem(host->Command(), fkCommand), nullptr);

  bar->Items()->MergeWith(nullptr);
  EXPECT_EQ(bar->FindItem(open->Command(), fkCommand), open);
  EXPECT_EQ(bar->FindItem(undo->Command(), fkCommand), nullptr);
  EXPECT_EQ(bar->FindItem(host->Command(), fkCommand), host);
}

// After a lookup, every change of the tree or of what finds an item shows in the next one.
TEST_P(FindItemTest, LookupsFollowEveryChange) {
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* edit = Add(popup->Items(), "&Edit");
  const TShortCut ctrlC = vcl::ShortCut('C', {ssCtrl});
  TXEVMenuItem* copy = Add(edit, "&Copy", ctrlC);
  Pad(popup->Items());
  // A lookup of nothing compares every item, which makes the index of a large menu.
  const auto lookupAll = [popup] { EXPECT_EQ(popup->FindItem(0x12345, fkCommand), nullptr); };
  lookupAll();
  EXPECT_EQ(popup->FindItem(ctrlC, fkShortCut), copy);

  // An item in front with the same shortcut is found first.
  auto* first = new TXEVMenuItem(form);
  first->SetShortCut(ctrlC);
  popup->Items()->Insert(0, first);
  lookupAll();
  EXPECT_EQ(popup->FindItem(ctrlC, fkShortCut), first);
  first->SetShortCut(vcl::ShortCut('V', {ssCtrl}));
  lookupAll();
  EXPECT_EQ(popup->FindItem(ctrlC, fkShortCut), copy);
  EXPECT_EQ(popup->FindItem(vcl::ShortCut('V', {ssCtrl}), fkShortCut), first);

  // A native menu made after the lookup is found by its handle.
  EXPECT_EQ(first->Handle(), nullptr);
  Add(first, "&Inner");
  ASSERT_NE(first->Handle(), nullptr);
  lookupAll();
  EXPECT_EQ(popup->FindItem(reinterpret_cast<win::UINT_PTR>(first->Handle()), fkHandle), first);

  // A system item answers to its system command instead of its own identifier.
  const win::WORD own = copy->Command();
  copy->SetSystemItem(sicClose);
  lookupAll();
  EXPECT_EQ(popup->FindItem(own, fkCommand), nullptr);
  EXPECT_EQ(popup->FindItem(win::SC_CLOSE, fkCommand), copy);

  delete copy;
  lookupAll();
  EXPECT_EQ(popup->FindItem(win::SC_CLOSE, fkCommand), nullptr);
  EXPECT_EQ(popup->FindItem(ctrlC, fkShortCut), nullptr);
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
