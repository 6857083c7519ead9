#include <win/WinMenu.h>

#include <string>

#include "MenuFixture.h"

namespace {

using GroupMerge = MenuTest;

struct InsertCase {
  std::vector<int> groups;
  int position;
  int group;
  std::vector<int> after;  // empty: the insertion fails
};

void PrintTo(const InsertCase& c, std::ostream* os) {
  *os << "insert group " << c.group << " at " << c.position << " of " << ::testing::PrintToString(c.groups);
}

class InsertGroups : public MenuTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertGroups, KeepOrRefuseTheOrder) {
  const InsertCase& c = GetParam();
  TXEVMenuItem* parent = NewItem();
  for (int group : c.groups) {
    // Built by hand so that a list out of order (a group lowered after insertion) can be had.
    TXEVMenuItem* child = NewItem();
    parent->Add(child);
    child->SetGroupIndex(static_cast<vcl::Byte>(group));
  }
  TXEVMenuItem* item = NewItem("", static_cast<vcl::Byte>(c.group));
  if (c.after.empty()) {
    try {
      parent->Insert(c.position, item);
      FAIL();
    } catch (const EXEVMenuError& e) {
      EXPECT_EQ(e.Message(), "GroupIndex cannot be less than a previous menu item's GroupIndex");
    }
    EXPECT_EQ(Groups(parent), c.groups);
    EXPECT_EQ(item->Parent(), nullptr);
  } else {
    parent->Insert(c.position, item);
    EXPECT_EQ(Groups(parent), c.after);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertGroups,
                         ::testing::Values(InsertCase{{3, 5}, 1, 1, {3, 3, 5}},        // raised to the one before
                                           InsertCase{{1, 1, 4}, 1, 3, {1, 3, 3, 4}},  // the one behind raised
                                           InsertCase{{}, 0, 7, {7}}, InsertCase{{2, 2}, 0, 9, {9, 9, 9}},
                                           InsertCase{{5, 1}, 2, 3, {}},  // a lowered child: refused
                                           InsertCase{{5, 1}, 1, 0, {5, 5, 5}}));

// Items appended one after another are checked against what was seen of the earlier ones; a
// group lowered or raised since, or an earlier child gone, is seen as it is now.
TEST_F(GroupMerge, AppendingSeesEveryChangeOfTheEarlierGroups) {
  TXEVMenuItem* parent = NewParent({0, 0, 0});
  parent->Items(0)->SetGroupIndex(4);
  EXPECT_THROW(parent->Add(NewItem()), EXEVMenuError);  // 4 before a 0
  parent->Items(0)->SetGroupIndex(0);
  parent->Add(NewItem());
  parent->Items(1)->SetGroupIndex(6);
  EXPECT_THROW(parent->Add(NewItem()), EXEVMenuError);
  parent->Delete(1);
  parent->Add(NewItem());
  EXPECT_EQ(Groups(parent), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(GroupMerge, VerifyGroupIndexChecksBeforeItChanges) {
  TXEVMenuItem* broken = NewParent({1, 4, 4, 4});
  broken->Items(2)->SetGroupIndex(2);
  broken->Items(3)->SetGroupIndex(2);
  EXPECT_THROW(broken->VerifyGroupIndex(2, 3), EXEVMenuError);
  EXPECT_EQ(Groups(broken), (std::vector<int>{1, 4, 2, 2}));

  TXEVMenuItem* parent = NewParent({1, 2, 5});
  parent->VerifyGroupIndex(1, 3);
  EXPECT_EQ(Groups(parent), (std::vector<int>{1, 3, 5}));
}

struct WalkCase {
  std::vector<int> first;  // empty with `noFirst`: no first item at all
  bool noFirst;
  std::vector<int> second;
  std::string visits;  // "f2" is First's child of group 2
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.visits; }

class IterateGroups : public MenuTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(IterateGroups, VisitOrder) {
  const WalkCase& c = GetParam();
  TXEVMenuItem* first = c.noFirst ? nullptr : NewItem();
  for (int g : c.first) first->Add(NewItem("f" + std::to_string(g), static_cast<vcl::Byte>(g)));
  TXEVMenuItem* second = NewItem();
  for (int g : c.second) second->Add(NewItem("s" + std::to_string(g), static_cast<vcl::Byte>(g)));
  std::string visits;
  IterateByGroup(
      [&](TXEVMenuItem* item) {
        visits += (visits.empty() ? "" : " ") + item->Caption();
        return false;
      },
      first, second);
  EXPECT_EQ(visits, c.visits);
}

INSTANTIATE_TEST_SUITE_P(Cases, IterateGroups,
                         ::testing::Values(WalkCase{{0, 2, 2}, false, {0, 1, 3}, "f0 s1 f2 f2 s3"},
                                           WalkCase{{}, true, {0, 255, 255}, "s0 s255 s255"},
                                           WalkCase{{}, false, {4, 255}, "s4 s255"},
                                           WalkCase{{5}, false, {5, 5, 7}, "f5 s7"},
                                           WalkCase{{1, 255}, false, {}, "f1 f255"}));

TEST_F(GroupMerge, AVisitCanStopTheWalk) {
  TXEVMenuItem* second = NewParent({0, 1, 2, 3, 4});
  int calls = 0;
  IterateByGroup([&](TXEVMenuItem*) { return ++calls == 3; }, nullptr, second);
  EXPECT_EQ(calls, 3);
}

TEST_F(GroupMerge, MergeWithLinksAndRebuildsTheHost) {
  TXEVMenuItem* host = NewParent({0, 2});
  TXEVMenuItem* guest = NewParent({1, 2});
  const win::HMENU menu = host->GetHandle();
  ChangeLog& log = Watch(host);

  host->MergeWith(guest);
  EXPECT_EQ(host->Merged(), guest);
  EXPECT_EQ(guest->MergedWith(), host);
  ASSERT_EQ(win::GetMenuItemCount(menu), 3);  // host 0, guest 1, guest 2 (host's 2 replaced)
  const win::WORD expected[] = {host->Items(0)->Command(), guest->Items(0)->Command(), guest->Items(1)->Command()};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(win::GetMenuItemID(menu, i), expected[i]) << i;
  const size_t rebuilds = log.Changes.size();

  host->MergeWith(guest);  // already merged: nothing
  EXPECT_EQ(log.Changes.size(), rebuilds);

  host->MergeWith(nullptr);
  EXPECT_EQ(host->Merged(), nullptr);
  EXPECT_EQ(guest->MergedWith(), nullptr);
  ASSERT_EQ(win::GetMenuItemCount(menu), 2);
  EXPECT_EQ(win::GetMenuItemID(menu, 1), host->Items(1)->Command());
}

TEST_F(GroupMerge, DestroyingAMergedItemUndoesTheMerge) {
  TXEVMenuItem* host = NewParent({0});
  TXEVMenuItem* guest = NewParent({1});
  host->MergeWith(guest);
  ASSERT_EQ(win::GetMenuItemCount(host->Handle()), 2);
  delete guest;
  EXPECT_EQ(host->Merged(), nullptr);
  EXPECT_EQ(win::GetMenuItemCount(host->Handle()), 1);
  host->Items(0)->SetCaption("rebuilds without the freed guest");
  EXPECT_EQ(win::GetMenuItemCount(host->Handle()), 1);
}

// A host inside a menu that is being freed has lost its handle before it goes; its guest must
// still not keep naming it.
TEST_F(GroupMerge, AHostFreedWithItsParentReleasesItsGuest) {
  TXEVMenuItem* top = NewParent({0});
  TXEVMenuItem* host = top->Items(0);
  TXEVMenuItem* guest = NewParent({1});
  host->MergeWith(guest);
  top->GetHandle();
  delete top;
  EXPECT_EQ(guest->MergedWith(), nullptr);
  guest->Items(0)->SetCaption("rebuilds no freed host");
}

// A guest shows in one host at a time: merging it into a second host takes it from the first,
// which would otherwise go on walking it after it is freed.
TEST_F(GroupMerge, MergingAGuestIntoASecondHostTakesItFromTheFirst) {
  TXEVMenuItem* first = NewParent({0});
  TXEVMenuItem* second = NewParent({0});
  TXEVMenuItem* guest = NewParent({1});
  first->MergeWith(guest);
  second->MergeWith(guest);
  EXPECT_EQ(first->Merged(), nullptr);
  EXPECT_EQ(win::GetMenuItemCount(first->Handle()), 1);
  EXPECT_EQ(second->Merged(), guest);
  EXPECT_EQ(guest->MergedWith(), second);
  EXPECT_EQ(win::GetMenuItemCount(second->Handle()), 2);
  delete guest;
  EXPECT_EQ(second->Merged(), nullptr);
  EXPECT_EQ(win::GetMenuItemCount(second->Handle()), 1);
}

}  // namespace
