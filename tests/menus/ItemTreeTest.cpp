/*
 * Builds small trees of menu items and checks the tree's rules: who may join a list, what a
 * refused call leaves behind, who frees whom, and what an item derives from its parent, siblings
 * and menu. Items come from the fixture and belong to its form, so an item that is unlinked, or
 * never linked, is still freed in TearDown. Refusals are tested by copying the children or groups
 * first and comparing them after the error. Group orders that insertion would not accept are made
 * by lowering groups once the children are in place.
 */
#include <functional>

#include "MenuFixture.h"

namespace {

using ItemTree = MenuTest;

TEST_F(ItemTree, NewItemState) {
  TXEVMenuItem* item = NewItem();
  EXPECT_TRUE(item->Enabled());
  EXPECT_TRUE(item->Visible());
  EXPECT_FALSE(item->Checked() || item->Default() || item->RadioItem() || item->Divider());
  EXPECT_EQ(item->Break(), mbNone);
  EXPECT_EQ(item->ImageIndex(), -1);
  EXPECT_EQ(item->CheckedIndex(), -1);
  EXPECT_EQ(item->DisabledImageIndex(), -1);
  EXPECT_EQ(item->SystemItem(), sicNone);
  EXPECT_EQ(item->Count(), 0);
  EXPECT_EQ(item->MenuIndex(), -1);
  EXPECT_EQ(item->Parent(), nullptr);
  EXPECT_EQ(item->Handle(), nullptr);
  ASSERT_NE(item->AsBitmapItem(), nullptr);
  // With no parent to take a submenu look from, the item answers with its own details object.
  EXPECT_EQ(item->SubMenuDetails(), item->OwnSubMenuDetails());
  EXPECT_EQ(item->SubMenuDetails()->MenuItem(), item);
}

TEST_F(ItemTree, InsertingAnItemTwiceFailsAndLeavesBothListsAlone) {
  TXEVMenuItem* first = NewParent({0, 0});
  TXEVMenuItem* second = NewParent({0});
  const auto firstChildren = Children(first);
  const auto secondChildren = Children(second);
  try {
    // The item still has a parent, which is enough for a refusal even though the target is a
    // different list. It has to be removed from the first list before it can join the second.
    second->Insert(0, first->Items(1));
    // FAIL() returns from the test and throws nothing, so the handler below sees only the
    // package's own error.
    FAIL() << "no error";
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "Menu inserted twice");
  }
  EXPECT_EQ(Children(first), firstChildren);
  EXPECT_EQ(Children(second), secondChildren);
  EXPECT_EQ(first->Items(1)->Parent(), first);
}

TEST_F(ItemTree, IndexErrors) {
  // An item that never had a child has no list at all, so even index 0 is out of range, and Items
  // reports that with the menu error.
  TXEVMenuItem* never = NewItem();
  for (int index : {-1, 0, 1}) {
    try {
      never->Delete(index);
      FAIL() << index;
    } catch (const EXEVMenuError& e) {
      EXPECT_EQ(e.Message(), "Menu index out of range") << index;
    }
  }
  try {
    never->Items(0);
    FAIL();
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "Menu index out of range");
  }

  // Once the list exists, reading past it is the list's own error.
  TXEVMenuItem* emptied = NewParent({0});
  emptied->Delete(0);
  EXPECT_THROW(emptied->Items(0), vcl::EListError);
  EXPECT_THROW(emptied->Delete(0), EXEVMenuError);

  TXEVMenuItem* parent = NewParent({0, 0});
  const auto children = Children(parent);
  // With two children, 2 is the first index past the end for Delete. Insert would still take 2, as
  // an append, so 5 is used to go beyond that.
  EXPECT_THROW(parent->Delete(2), EXEVMenuError);
  EXPECT_THROW(parent->Insert(5, NewItem()), vcl::EListError);
  EXPECT_EQ(Children(parent), children);
}

TEST_F(ItemTree, RemovingAStrangerFails) {
  TXEVMenuItem* parent = NewParent({0, 0});
  TXEVMenuItem* stranger = NewItem();
  try {
    parent->Remove(stranger);
    FAIL();
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "Sub-menu is not in menu");
  }
  EXPECT_EQ(parent->Count(), 2);
}

TEST_F(ItemTree, DeleteAndRemoveUnlinkWithoutFreeing) {
  TXEVMenuItem* parent = NewParent({0, 0, 0});
  TXEVMenuItem* first = parent->Items(0);
  TXEVMenuItem* last = parent->Items(2);
  parent->Delete(0);
  // The first deletion shifted this item from position 2 to 1. Remove looks for the item itself,
  // so the shift does not matter.
  parent->Remove(last);
  EXPECT_EQ(parent->Count(), 1);
  for (TXEVMenuItem* gone : {first, last}) {
    EXPECT_EQ(gone->Parent(), nullptr);
    // The handler has to go with the link, or a later change of the unlinked item would still be
    // reported to its old parent.
    EXPECT_FALSE(gone->OnChange);
    EXPECT_EQ(gone->Owner(), fOwner);  // still alive, still owned
  }
  parent->Add(first);  // and free to go elsewhere
  EXPECT_EQ(first->MenuIndex(), 1);
}

struct MoveCase {
  int value;
  std::vector<int> order;  // the original positions, in the new order
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << "to " << c.value; }

class SetMenuIndex : public MenuTest, public ::testing::WithParamInterface<MoveCase> {};

// The target is limited to the positions that exist: of three children, 100 means 2 and gives (1,
// 2, 0), while -3 means 0 and leaves the order as it was.
TEST_P(SetMenuIndex, ClampsAndMoves) {
  TXEVMenuItem* parent = NewParent({0, 0, 0});
  const auto before = Children(parent);
  before[0]->SetMenuIndex(GetParam().value);
  std::vector<TXEVMenuItem*> expected;
  for (int i : GetParam().order) expected.push_back(before[i]);
  EXPECT_EQ(Children(parent), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetMenuIndex,
                         ::testing::Values(MoveCase{100, {1, 2, 0}}, MoveCase{1, {1, 0, 2}}, MoveCase{-3, {0, 1, 2}},
                                           MoveCase{0, {0, 1, 2}}));

TEST_F(ItemTree, MovingAgainstABrokenGroupOrderKeepsTheItem) {
  // The groups start equal because insertion would raise or refuse the order wanted here, whereas
  // SetGroupIndex does not look at the siblings.
  TXEVMenuItem* parent = NewParent({5, 5, 5, 5});
  TXEVMenuItem* moved = parent->Items(3);
  for (int i : {1, 2, 3}) parent->Items(i)->SetGroupIndex(1);  // lowered after insertion: (5, 1, 1, 1)
  try {
    // The move takes the item out and inserts it again. Position 2 of the remaining (5, 1, 1)
    // follows a 1, so its group stays 1, but the 5 further in front is higher and the insertion is
    // refused. The item is by then out of the list and must be put back.
    moved->SetMenuIndex(2);
    FAIL();
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "GroupIndex cannot be less than a previous menu item's GroupIndex");
  }
  EXPECT_EQ(moved->Parent(), parent);
  EXPECT_EQ(moved->MenuIndex(), 3);
  EXPECT_EQ(parent->Count(), 4);
}

// The failed move may have raised the item to the group in front of its new place; it goes back
// with its own group, so that it does not now outrank the children behind its old place.
TEST_F(ItemTree, AFailedMoveKeepsTheItemsGroup) {
  TXEVMenuItem* parent = NewParent({9, 9, 9, 9, 9});
  const std::vector<int> broken{9, 3, 5, 0, 0};  // lowered after insertion
  for (int i = 0; i < 5; ++i) parent->Items(i)->SetGroupIndex(static_cast<vcl::Byte>(broken[i]));
  TXEVMenuItem* moved = parent->Items(3);
  // Without the item the groups are (9, 3, 5, 0). At position 2 it is raised from 0 to the 3 in
  // front, then refused because of the 9. Put back at 3 with that raised group, it would stand
  // before a 0.
  EXPECT_THROW(moved->SetMenuIndex(2), EXEVMenuError);
  EXPECT_EQ(moved->MenuIndex(), 3);
  EXPECT_EQ(Groups(parent), broken);
}

TEST_F(ItemTree, DefaultIsExclusiveAndSilentForTheSiblings) {
  TXEVMenuItem* parent = NewParent({0, 0, 0});
  parent->Items(0)->SetDefault(true);
  // The log starts after the first item became the default, so it could only hold an event from
  // losing that state.
  ChangeLog& siblings = Watch(parent->Items(0));
  parent->Items(2)->SetDefault(true);
  EXPECT_FALSE(parent->Items(0)->Default());
  EXPECT_TRUE(parent->Items(2)->Default());
  EXPECT_TRUE(siblings.Changes.empty());
}

TEST_F(ItemTree, CheckingARadioItemUnchecksItsGroupOnly) {
  TXEVMenuItem* parent = NewParent({1, 1, 1, 2});
  auto kids = Children(parent);
  // All four are checked while none is a radio item yet, so no check clears another.
  for (TXEVMenuItem* kid : kids) kid->SetChecked(true);
  for (int i : {0, 1, 3}) kids[i]->SetRadioItem(true);  // kids[2] is an ordinary check item
  // The item is already checked; unchecking it first makes the next call a real change.
  kids[0]->SetChecked(false);
  kids[0]->SetChecked(true);
  EXPECT_TRUE(kids[0]->Checked());
  EXPECT_FALSE(kids[1]->Checked());  // same group, radio
  EXPECT_TRUE(kids[2]->Checked());   // not a radio item
  EXPECT_TRUE(kids[3]->Checked());   // other group
}

TEST_F(ItemTree, DestructionUnlinksFromTheParentAndFreesTheChildren) {
  TXEVMenuItem* parent = NewParent({0, 0});
  TXEVMenuItem* child = parent->Items(0);
  child->Add(NewItem("grandchild"));
  // Counted once the grandchild exists: the child and the grandchild both leave the owner, hence
  // two fewer, while the parent and the other child stay.
  const int owned = fOwner->ComponentCount();
  BarBitmapOwner = child;
  delete child;
  EXPECT_EQ(parent->Count(), 1);
  EXPECT_EQ(fOwner->ComponentCount(), owned - 2);
  EXPECT_EQ(BarBitmapOwner, nullptr);  // the side-bar cache takes no later item here for its owner
}

TEST_F(ItemTree, ParentComponentAndMenu) {
  auto* menu = new TXEVPopupMenu(fOwner);
  TXEVMenuItem* top = NewItem("top");
  TXEVMenuItem* below = NewItem("below");
  menu->Items()->Add(top);
  top->Add(below);
  EXPECT_EQ(menu->Items()->Menu(), menu);
  // For a top-level item the parent component is the menu itself, not the root item that holds it
  // in its list.
  EXPECT_EQ(top->GetParentComponent(), menu);
  EXPECT_EQ(below->GetParentComponent(), top);
  EXPECT_EQ(below->GetXEVMenu(), menu);
  EXPECT_EQ(top->GetXEVMenu(), menu);
  EXPECT_EQ(menu->Items()->GetXEVMenu(), nullptr);  // the root has no parent to lead there
  EXPECT_EQ(NewItem()->GetXEVMenu(), nullptr);
  EXPECT_FALSE(top->ValidateType());

  auto* bar = new TXEVMainMenu(fOwner);
  TXEVMenuItem* barEntry = NewItem("bar");
  bar->Items()->Add(barEntry);
  barEntry->Add(NewItem("in a submenu"));
  // True only for an entry directly on a menu bar; an item one level below gives false, as does a
  // popup's top item.
  EXPECT_TRUE(barEntry->ValidateType());
  EXPECT_FALSE(barEntry->Items(0)->ValidateType());
}

TEST_F(ItemTree, ImagesNeedTheMenusImageList) {
  auto* images = new vcl::TImageList(fOwner);  // made first, so it outlives the menus
  auto* menu = new TXEVPopupMenu(fOwner);
  TXEVMenuItem* top = NewItem("top");
  TXEVMenuItem* plain = NewItem("plain");
  TXEVMenuItem* pictured = NewItem("pictured");
  menu->Items()->Add(top);
  top->Add(plain);
  top->Add(pictured);
  // The disabled image index alone is enough to count as having an image; the normal index stays
  // at -1.
  pictured->SetDisabledImageIndex(0);
  EXPECT_FALSE(pictured->HasImage());  // no image list, whatever the indexes
  EXPECT_FALSE(plain->ImageInMenuNoRoot());

  menu->SetImages(images);
  EXPECT_TRUE(pictured->HasImage());
  EXPECT_FALSE(plain->HasImage());
  EXPECT_TRUE(plain->ImageInMenuNoRoot());  // a sibling has one: the column is reserved
  // The pictured item is a child of this one, not a sibling, and only the item's own level counts.
  EXPECT_FALSE(top->ImageInMenuNoRoot());

  auto* bar = new TXEVMainMenu(fOwner);
  bar->SetImages(images);
  TXEVMenuItem* barEntry = NewItem("bar");
  bar->Items()->Add(barEntry);
  barEntry->SetImageIndex(1);
  EXPECT_TRUE(barEntry->HasImage());
  EXPECT_FALSE(barEntry->ImageInMenuNoRoot());  // never on a menu bar
}

TEST_F(ItemTree, SubSizeCountsVisibleChildrenOnly) {
  TXEVMenuItem* parent = NewParent({0, 0, 0, 0});
  // Width, height and visibility of each child. The widest visible child has 150, and the result
  // is 20 more, 170. The visible heights 20, 8 and 0 add up to 28. The hidden child would have
  // changed both sums.
  const int sizes[][3] = {{100, 20, 1}, {150, 8, 1}, {300, 20, 0}, {0, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    parent->Items(i)->SetMeasuredWidth(sizes[i][0]);
    parent->Items(i)->SetMeasuredHeight(sizes[i][1]);
    parent->Items(i)->SetVisible(sizes[i][2] != 0);
  }
  parent->Items(3)->SetDivider(true);
  const vcl::TPoint size = parent->GetSubSize();
  EXPECT_EQ(size.x, 170);
  EXPECT_EQ(size.y, 28);
  // Without children the width is 0, and the extra 20 is not added either.
  EXPECT_EQ(NewItem()->GetSubSize().x, 0);
}

// The size is kept between paints, so every change that moves it must be seen: each step
// changes the children of a submenu whose size was read before.
TEST_F(ItemTree, SubSizeFollowsEveryChangeOfItsChildren) {
  TXEVMenuItem* parent = NewParent({0, 0, 0});
  for (int i = 0; i < 3; ++i) {
    parent->Items(i)->SetMeasuredWidth(100);
    parent->Items(i)->SetMeasuredHeight(20);
  }
  // These reads matter beyond their values: they make the parent keep a size that the first step
  // must then invalidate.
  ASSERT_EQ(parent->GetSubSize().x, 120);
  ASSERT_EQ(parent->GetSubSize().y, 60);
  TXEVMenuItem* added = NewItem();
  added->SetMeasuredWidth(10);
  added->SetMeasuredHeight(5);
  // The steps build on each other, so their order matters. Before the break the children measure
  // 100x20, 200x20 and 100x30. The break starts a second column at the third: widths 220 + 120 =
  // 340, height the larger of 40 and 30. At the end 100x20, 100x30 and 10x5 remain, giving 120 by
  // 55.
  const struct {
    const char* change;
    std::function<void()> apply;
    int width;
    int height;
  } steps[] = {
      {"wider", [&] { parent->Items(1)->SetMeasuredWidth(200); }, 220, 60},
      {"higher", [&] { parent->Items(2)->SetMeasuredHeight(30); }, 220, 70},
      {"hidden", [&] { parent->Items(1)->SetVisible(false); }, 120, 50},
      {"shown", [&] { parent->Items(1)->SetVisible(true); }, 220, 70},
      {"a break", [&] { parent->Items(2)->SetBreak(mbBreak); }, 340, 40},
      {"no break", [&] { parent->Items(2)->SetBreak(mbNone); }, 220, 70},
      {"added", [&] { parent->Add(added); }, 220, 75},
      {"removed", [&] { parent->Delete(1); }, 120, 55},
  };
  for (const auto& step : steps) {
    step.apply();
    EXPECT_EQ(parent->GetSubSize().x, step.width) << step.change;
    EXPECT_EQ(parent->GetSubSize().y, step.height) << step.change;
  }
}

}  // namespace
