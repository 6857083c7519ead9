// The platform's menu model: the item tree, its states, and shortcuts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <vcl/ImgList.h>
#include <vcl/Menus.h>
#include <win/WinUser.h>

using namespace vcl;

namespace {

// The plain component plays the form's part as owner of the menu and the items, so freeing it
// frees them all. The menu is created with the form as owner, so the form must stay declared
// before it.
struct MenuModel : ::testing::Test {
  std::unique_ptr<TComponent> form = std::make_unique<TComponent>(nullptr);
  TMainMenu* menu = new TMainMenu(form.get());

  // Gives an item two relations: the form owns it, while the parent holds it in the tree. Name and
  // caption are set before Add, when the item isn't in a menu yet.
  TMenuItem* Item(TMenuItem* parent, const char* name, const char* caption) {
    auto* item = new TMenuItem(form.get());
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
  }
};

TEST_F(MenuModel, NestedItemsFormATreeWhoseParentsFreeTheirChildren) {
  TMenuItem* file = Item(menu->Items(), "File", "&File");
  TMenuItem* recent = Item(file, "Recent", "&Recent");
  TMenuItem* first = Item(recent, "First", "1 a.txt");
  Item(file, "Exit", "E&xit");

  EXPECT_EQ(menu->Items()->Count(), 1);
  EXPECT_EQ(file->Count(), 2);
  EXPECT_EQ(first->Parent(), recent);
  EXPECT_EQ(first->GetParentMenu(), menu);
  EXPECT_EQ(file->GetParentComponent(), menu);
  EXPECT_EQ(first->GetParentComponent(), recent);
  EXPECT_EQ(recent->MenuIndex(), 0);

  // A form file writes the top-level items below the menu, the nested ones below their parents.
  std::vector<TComponent*> children;
  menu->GetChildren([&](TComponent* c) { children.push_back(c); }, form.get());
  EXPECT_EQ(children, std::vector<TComponent*>{file});

  int before = form->ComponentCount();
  delete recent;
  // Deleting the submenu takes its one child with it, and both were owned by the form, so the
  // count falls by two. "Exit" then moves up to index 0, which leaves index 1 out of range.
  EXPECT_EQ(form->ComponentCount(), before - 2);
  EXPECT_EQ(file->Count(), 1);
  EXPECT_EQ(file->Items(0)->Name(), "Exit");
  EXPECT_THROW(file->Items(1), EMenuError);
}

TEST_F(MenuModel, AnItemBelongsToOneParentOnly) {
  TMenuItem* a = Item(menu->Items(), "A", "A");
  TMenuItem* b = Item(menu->Items(), "B", "B");
  EXPECT_THROW(b->Add(a), EMenuError);
  // This would place the menu's root item below one of its own children and close the tree into a
  // loop.
  EXPECT_THROW(a->Add(menu->Items()), EMenuError);
  menu->Items()->Remove(a);
  b->Add(a);
  EXPECT_EQ(a->Parent(), b);
  // Naming the menu as parent means its root item. The item leaves its old parent on the way, with
  // no Remove needed first.
  a->SetParentComponent(menu);
  EXPECT_EQ(a->Parent(), menu->Items());
}

TEST_F(MenuModel, CheckingARadioItemUnchecksItsGroupOnly) {
  TMenuItem* items[3];
  // The items are checked in turn. Checking the second clears the first, as both are in group 1;
  // checking the third, in group 2, leaves the second alone.
  const Byte groups[3] = {1, 1, 2};
  for (int i = 0; i < 3; ++i) {
    items[i] = Item(menu->Items(), "", "x");
    items[i]->SetRadioItem(true);
    items[i]->SetGroupIndex(groups[i]);
    items[i]->SetChecked(true);
  }
  EXPECT_FALSE(items[0]->Checked());
  EXPECT_TRUE(items[1]->Checked());
  EXPECT_TRUE(items[2]->Checked());
  // Group numbers may not fall from one item to the next, and the item before this one has 1.
  EXPECT_THROW(items[1]->SetGroupIndex(0), EMenuError);
}

TEST_F(MenuModel, ChangesReachTheMenu) {
  TMenuItem* file = Item(menu->Items(), "File", "&File");
  std::vector<std::pair<TMenuItem*, bool>> seen;
  // Connected after the first item was added, so that addition isn't counted. A changed state
  // reports the item itself without a rebuild; an added item reports its parent with one.
  menu->OnChange = [&](TObject*, TMenuItem* source, bool rebuild) { seen.emplace_back(source, rebuild); };
  file->SetEnabled(false);
  Item(file, "Open", "&Open");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(file, false));
  EXPECT_EQ(seen[1], std::make_pair(file, true));
}

TEST_F(MenuModel, ShortCutsClickTheirEnabledItem) {
  TMenuItem* edit = Item(menu->Items(), "Edit", "&Edit");
  TMenuItem* copy = Item(edit, "Copy", "&Copy");
  copy->SetShortCut(ShortCut('C', {}));
  int clicks = 0;
  copy->OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, copy);
    ++clicks;
  };
  TWMKey key{win::WM_KEYDOWN, 'C', 0, 0, 0};
  // Despite its name, the call doesn't just test the key: it also clicks the matching item.
  EXPECT_TRUE(menu->IsShortCut(key));
  EXPECT_EQ(clicks, 1);

  // The shortcut still belongs to the item, but a disabled submenu lets nothing run.
  edit->SetEnabled(false);
  EXPECT_TRUE(menu->IsShortCut(key));
  EXPECT_EQ(clicks, 1);

  // With Alt held the key is a different shortcut, so it matches nothing.
  TWMKey alt{win::WM_SYSKEYDOWN, 'C', 0, AltMask, 0};
  EXPECT_FALSE(menu->IsShortCut(alt));
}

TEST_F(MenuModel, TheMenuLetsGoOfAFreedImageList) {
  // A separate owner lets the image list die before the menu does. Without being told, the menu
  // would keep a pointer to freed memory.
  auto* other = new TComponent(nullptr);
  auto* images = new TImageList(other);
  menu->SetImages(images);
  delete other;
  EXPECT_EQ(menu->Images(), nullptr);
}

}  // namespace
