// The menu builder: its tree, opening and closing, the selection it passes to the designer, and
// editing the item tree with its buttons, keys, context menu, in-place renaming and dragging.
#include <vcl/Forms.h>
#include <win/Desktop.h>
#include <win/WinUser.h>

#include "DesignFixture.h"

using namespace vcl;

namespace {

// The fixture's menu has A with sub-items A1 and A2, followed by B, and is opened once.
// OpenBuilder pumps messages until idle, so activation has already run when the checks begin. The
// root node carries the menu's name and a null Data. Each item node carries its item, which is how
// NodeOf finds it.
TEST_F(DesignTime, OpeningShowsTheMenuAsATreeAndActivationSelectsTheFirstItem) {
  OpenBuilder();
  ASSERT_NE(XEVMenuBuilder, nullptr);
  TTreeNode* root = RootNode();
  EXPECT_EQ(root->Text(), menu->Name());
  EXPECT_EQ(root->Data(), nullptr);
  EXPECT_EQ(root->ImageIndex(), -1);
  EXPECT_EQ(Shape(root), "A(A1 A2) B");
  // Five nodes are the root plus A, A1, A2 and B. The nodes below A exist even though A is still
  // collapsed.
  EXPECT_EQ(Tree()->Items()->Count(), 5);
  EXPECT_TRUE(root->Expanded());
  EXPECT_FALSE(NodeOf(a)->Expanded()) << "one level only";
  EXPECT_EQ(NodeOf(a2)->Data(), a2);
  EXPECT_EQ(Tree()->Selected(), NodeOf(a)) << "activation selects the first item";
  EXPECT_EQ(Selected(), a);
  EXPECT_FALSE(XEVMenuBuilder->ShowHint());
  EXPECT_FALSE(Tree()->ParentShowHint());
  EXPECT_EQ(Tree()->Font()->Name(), menu->MenuFont()->Name());
}

TEST_F(DesignTime, AMenuWithoutItemsHasItsRootAndItselfSelected) {
  auto* empty = static_cast<TXEVMenu*>(designer->CreateComponent(TXEVPopupMenu::ClassInfo(), nullptr, 0, 0, 0, 0));
  OpenBuilder(empty);
  // With no first item to go to, activation falls back to the root, and the designer then holds
  // the menu itself as its selection.
  EXPECT_EQ(Tree()->Selected(), RootNode());
  EXPECT_EQ(Selected(), empty);
}

TEST_F(DesignTime, ReopeningKeepsTheWindowAndAnotherMenuReplacesIt) {
  TXEVMenuBuilder* first = OpenBuilder();
  TTreeNode* node = NodeOf(b);
  OpenBuilder();
  EXPECT_EQ(XEVMenuBuilder, first);
  // The node pointer is compared, not its text, because a rebuilt tree would show the same texts
  // in new nodes.
  EXPECT_EQ(NodeOf(b), node) << "the tree is not rebuilt";

  auto* other = static_cast<TXEVMenu*>(designer->CreateComponent(TXEVMainMenu::ClassInfo(), nullptr, 0, 0, 0, 0));
  AddItem(other->Items(), "File");
  OpenBuilder(other);
  EXPECT_EQ(MenuOwner, other);
  EXPECT_EQ(RootNode()->Text(), other->Name());
  EXPECT_EQ(Shape(RootNode()), "File");
  int builders = 0;
  // The global pointer shows only the latest window, so the application's components are counted
  // to prove that the earlier one was freed and not just hidden.
  for (int i = 0; i < Application->ComponentCount(); ++i) builders += Is<TXEVMenuBuilder>(Application->Components(i));
  EXPECT_EQ(builders, 1) << "the first window is freed";
}

TEST_F(DesignTime, TheTreesSelectionIsTheDesignersSelection) {
  // A node's Data decides what the designer selects: the item for A2's node, and the menu for the
  // root, whose Data is null.
  OpenBuilder();
  Tree()->SetSelected(NodeOf(a2));
  win::xev::PumpUntilIdle();
  EXPECT_EQ(Selected(), a2);
  Tree()->SetSelected(RootNode());
  win::xev::PumpUntilIdle();
  EXPECT_EQ(Selected(), menu);
  // The link runs one way. The designer now has B selected, yet the tree stays on the root it was
  // given last.
  designer->SelectComponent(b);
  win::xev::PumpUntilIdle();
  EXPECT_EQ(Tree()->Selected(), RootNode()) << "a selection made elsewhere is not followed";
}

TEST_F(DesignTime, AddMakesANamedLastSubItemAndOpensItsTextForEditing) {
  OpenBuilder();
  int modified = designer->ModifiedCount();
  // A is selected after opening, so the new item becomes its third child, at index 2. The modified
  // count is only required to rise, not by a given amount.
  XEVMenuBuilder->AddButton->Click();
  ASSERT_EQ(a->Count(), 3);
  TXEVMenuItem* added = a->Items(2);
  EXPECT_EQ(added->Owner(), form);
  EXPECT_EQ(added->Caption(), added->Name());
  EXPECT_FALSE(added->Name().empty());
  EXPECT_GT(designer->ModifiedCount(), modified);
  EXPECT_EQ(Tree()->Selected(), NodeOf(added));
  EXPECT_EQ(NodeOf(added)->Parent(), NodeOf(a));
  EXPECT_EQ(NodeOf(added)->ImageIndex(), -1);
  EXPECT_TRUE(Tree()->IsEditing());

  // Add leaves the node's edit box open. Passing true cancels the edit, so the caption stays as
  // the builder set it before the selection moves on.
  Tree()->Selected()->EndEdit(true);
  Tree()->SetSelected(RootNode());
  XEVMenuBuilder->AddButton->Click();
  EXPECT_EQ(menu->Items()->Count(), 3);
  EXPECT_EQ(NodeOf(menu->Items()->Items(2))->Parent(), RootNode()) << "the root appends at the top level";
}

TEST_F(DesignTime, InsertPutsTheNewItemInFrontOfTheSelectedOne) {
  OpenBuilder();
  Tree()->SetSelected(NodeOf(b));
  XEVMenuBuilder->InsertButton->Click();
  // Cancelling the edit keeps the caption equal to the component's name, which the expected shape
  // below relies on.
  Tree()->Selected()->EndEdit(true);
  ASSERT_EQ(menu->Items()->Count(), 3);
  // The new item takes B's old index 1 and B moves to 2. Both the item list and the tree have to
  // show this order, so the two shapes are compared with each other as well.
  TXEVMenuItem* inserted = menu->Items()->Items(1);
  EXPECT_EQ(ItemShape(menu->Items()), "A(A1 A2) " + inserted->Name() + " B");
  EXPECT_EQ(Shape(RootNode()), ItemShape(menu->Items()));

  // The Insert key does the same; with the root selected the item goes to the end.
  Tree()->SetSelected(RootNode());
  // Scripted keys go to the window with the focus, so the tree needs it before Insert is pressed.
  Tree()->SetFocus();
  session.Run("key Insert\n");
  Tree()->Selected()->EndEdit(true);
  ASSERT_EQ(menu->Items()->Count(), 4);
  EXPECT_EQ(Shape(RootNode()), ItemShape(menu->Items()));
  EXPECT_EQ(NodeOf(menu->Items()->Items(3)), Tree()->Selected());
}

TEST_F(DesignTime, DeleteFreesTheItemWithItsSubItemsAndSelectsTheParent) {
  OpenBuilder();
  Tree()->SetSelected(NodeOf(a2));
  XEVMenuBuilder->DeleteButton->Click();
  EXPECT_EQ(form->FindComponent("A2"), nullptr);
  EXPECT_EQ(ItemShape(menu->Items()), "A(A1) B");
  EXPECT_EQ(Tree()->Selected(), NodeOf(a));
  EXPECT_EQ(Selected(), a);

  // The name is copied first, because deleting A frees A1 as well and the pointer a1 may not be
  // used after that.
  const String a1Name = a1->Name();
  Tree()->SetSelected(NodeOf(a));
  Tree()->SetFocus();
  session.Run("key Delete\n");
  EXPECT_EQ(ItemShape(menu->Items()), "B");
  EXPECT_EQ(form->FindComponent(a1Name), nullptr) << "its sub-items go with it";
  EXPECT_EQ(Shape(RootNode()), "B");
  EXPECT_EQ(Tree()->Selected(), RootNode());
  EXPECT_EQ(Selected(), menu);

  // Only Delete is tried on the root, since Add and Insert append there. Without a selection all
  // three are tried, and neither the items nor the modified count may change.
  int modified = designer->ModifiedCount();
  XEVMenuBuilder->DeleteButton->Click();
  Tree()->SetSelected(nullptr);
  XEVMenuBuilder->DeleteButton->Click();
  XEVMenuBuilder->AddButton->Click();
  XEVMenuBuilder->InsertButton->Click();
  EXPECT_EQ(ItemShape(menu->Items()), "B") << "nothing on the root or without a selection";
  EXPECT_EQ(designer->ModifiedCount(), modified);
}

TEST_F(DesignTime, RenamingChangesTheCaptionAndTheRootRefuses) {
  OpenBuilder();
  const String name = a->Name();
  Tree()->SetSelected(NodeOf(a));
  NodeOf(a)->EditText();
  // One Backspace removes the old one-letter text, so the box holds just the typed word when Enter
  // accepts it.
  session.Run("key Backspace\ntype File\nkey Enter\n");
  EXPECT_EQ(a->Caption(), "File");
  EXPECT_EQ(a->Name(), name) << "the component keeps its name";
  EXPECT_EQ(NodeOf(a)->Text(), "File");

  String text = "Renamed";
  Tree()->SetSelected(RootNode());
  // The handler is called directly, with a try block in place of EXPECT_THROW so that the message
  // can be checked too. ADD_FAILURE reports the case in which nothing is thrown.
  try {
    XEVMenuBuilder->XEVMenuTreeEdited(Tree(), RootNode(), text);
    ADD_FAILURE() << "the root node has no item to rename";
  } catch (const EXEVMenuError& e) {
    EXPECT_EQ(e.Message(), "This MenuItem can not have the new Name");
  }
  // The text goes in by reference, and the handler puts the menu's name back into it before it
  // throws.
  EXPECT_EQ(text, menu->Name()) << "the node keeps its old text";

  // Through the edit box the refusal reaches the application's error handler.
  String reported;
  Application->OnException = [&](TObject*, const Exception& E) { reported = E.Message(); };
  RootNode()->EditText();
  session.Run("type X\nkey Enter\n");
  EXPECT_EQ(reported, "This MenuItem can not have the new Name");
  EXPECT_EQ(RootNode()->Text(), menu->Name());
}

TEST_F(DesignTime, FormModifiedRenewsNodeTextsAndImagesOnly) {
  auto* images = static_cast<TImageList*>(designer->CreateComponent(TImageList::ClassInfo(), nullptr, 0, 0, 0, 0));
  menu->SetImages(images);
  a->SetImageIndex(1);
  a1->SetImageIndex(2);
  a1->SetCheckedIndex(3);
  a1->SetChecked(true);
  a2->SetImageIndex(4);
  a2->SetDisabledImageIndex(5);
  a2->SetCheckedIndex(6);
  a2->SetChecked(true);
  a2->SetEnabled(false);
  OpenBuilder();
  EXPECT_EQ(Tree()->Images(), images);
  // The expected images show the precedence. A has only its plain index 1. A1 is checked, so 3
  // wins over 2. A2 is checked and disabled, and the disabled index 5 wins over both 6 and 4. B
  // has no index set and gives -1.
  struct {
    TXEVMenuItem* item;
    int image;
  } cases[] = {{a, 1}, {a1, 3}, {a2, 5}, {b, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(NodeOf(c.item)->ImageIndex(), c.image) << c.item->Caption();
    EXPECT_EQ(NodeOf(c.item)->SelectedIndex(), c.image) << c.item->Caption();
  }

  b->SetCaption("Bee");
  b->SetImageIndex(7);
  AddItem(b, "Unseen");
  // Modified tells the design windows about the change, and the builder then renews the text and
  // image of the nodes it already has. It does not look for new items, so B's node still has no
  // children.
  designer->Modified();
  EXPECT_EQ(NodeOf(b)->Text(), "Bee");
  EXPECT_EQ(NodeOf(b)->ImageIndex(), 7);
  EXPECT_EQ(NodeOf(b)->Count(), 0) << "an item added by other means gets no node";
}

TEST_F(DesignTime, WithoutImagesNoNodeHasAnImage) {
  // The index is set on purpose to show that it counts for nothing while the menu has no image
  // list.
  a->SetImageIndex(3);
  OpenBuilder();
  EXPECT_EQ(Tree()->Images(), nullptr);
  EXPECT_EQ(NodeOf(a)->ImageIndex(), -1);
}

// Drops the dragged node at a point of the tree, by scripted mouse input.
struct TDropCase {
  const char* name;
  const char* dragged;
  // The caption of the item dropped on. A case that names no item drops on the root node.
  const char* target;
  // True aims at the middle of the target's text, which makes the dragged item its last sub-item.
  // False aims at the indent left of it, which puts the item in front of the target.
  bool onLabel;
  const char* shape;
};

// Googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the bytes of the struct.
void PrintTo(const TDropCase& Case, std::ostream* Out) { *Out << Case.name; }

class Dropping : public DesignTime, public ::testing::WithParamInterface<TDropCase> {
 protected:
  // The case table is built before any fixture exists, so it holds captions, which are turned into
  // items here. An unknown caption gives nullptr, and NodeOf matches that to the root node, whose
  // Data is null.
  TXEVMenuItem* ByCaption(const std::string& Caption) {
    for (TXEVMenuItem* item : {a, a1, a2, b})
      if (item->Caption() == Caption) return item;
    return nullptr;
  }
};

TEST_P(Dropping, ReordersTheItemsAndTheNodes) {
  const TDropCase& c = GetParam();
  OpenBuilder();
  // Opening expands one level only. A1 and A2 have to be visible before their rectangles can be
  // used as mouse targets.
  NodeOf(a)->Expand(false);
  win::xev::PumpUntilIdle();
  TTreeNode* dragged = NodeOf(ByCaption(c.dragged));
  TTreeNode* target = c.target[0] ? NodeOf(ByCaption(c.target)) : RootNode();
  TPoint to = c.onLabel ? OnLabel(target) : OnIndent(target);
  int modified = designer->ModifiedCount();
  // The press is followed by two moves, the first ending one pixel above the drop point, so the
  // pointer still moves over the target while the button is down.
  session.Run(MoveTo(Tree(), OnLabel(dragged)) + "down left\n" + MoveTo(Tree(), TPoint(to.x, to.y - 1)) +
              MoveTo(Tree(), to) + "up left\n");
  EXPECT_EQ(ItemShape(menu->Items()), c.shape);
  EXPECT_EQ(Shape(RootNode()), c.shape);
  // The form must count as modified exactly when the order changed, so the three cases that do
  // nothing must leave the count alone.
  EXPECT_EQ(designer->ModifiedCount() > modified, ItemShape(menu->Items()) != "A(A1 A2) B");
}

// For example, A1 dropped on B's indent becomes the sibling in front of B, so it leaves A and the
// result is A(A2) A1 B. Dropping A on A1 would make A its own descendant, so nothing moves. The
// case names become test names and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(DesignTime, Dropping,
                         ::testing::Values(TDropCase{"OnTextMakesTheLastSubItem", "B", "A", true, "A(A1 A2 B)"},
                                           TDropCase{"OnTheIndentGoesInFront", "B", "A", false, "B A(A1 A2)"},
                                           TDropCase{"OutOfASubmenuToTheTopLevel", "A1", "B", false, "A(A2) A1 B"},
                                           TDropCase{"OntoItsOwnSubItemNothing", "A", "A1", true, "A(A1 A2) B"},
                                           TDropCase{"OntoTheRootNothing", "B", "", true, "A(A1 A2) B"},
                                           TDropCase{"OntoItselfNothing", "A2", "A2", true, "A(A1 A2) B"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesignTime, TheRootNodeCannotBeDragged) {
  OpenBuilder();
  session.Run(MoveTo(Tree(), OnLabel(RootNode())) + "down left\n" + MoveTo(Tree(), OnLabel(NodeOf(b))) + "up left\n");
  EXPECT_EQ(Shape(RootNode()), "A(A1 A2) B");
  EXPECT_FALSE(Tree()->Dragging());
}

TEST_F(DesignTime, TheContextMenuOffersTheCommandsAndTheAboutBox) {
  OpenBuilder();
  TMenuItem* entries = XEVMenuBuilder->TreePopupMenu->Items();
  ASSERT_EQ(entries->Count(), 5);
  const char* captions[] = {"&Add a new menuitem", "&Insert a new menuitem", "&Delete selected item", "-",
                            "A&bout the Menus"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(entries->Items(i)->Caption(), captions[i]);
  EXPECT_EQ(Tree()->PopupMenu(), XEVMenuBuilder->TreePopupMenu);

  // A right click opens it; its first entry adds below the selected item.
  Tree()->SetSelected(NodeOf(b));
  // Down highlights the first entry, the one that adds, and Enter runs it. B had no sub-items, so
  // one shows that the command ran once.
  session.Run(MoveTo(Tree(), OnLabel(NodeOf(b))) + "rclick\nkey Down\nkey Enter\n");
  EXPECT_EQ(b->Count(), 1);
}

TEST_F(DesignTime, TestPopsTheMenuUpBelowTheTestButton) {
  auto* bar = static_cast<TXEVMenu*>(designer->CreateComponent(TXEVMainMenu::ClassInfo(), nullptr, 0, 0, 0, 0));
  TXEVMenuItem* file = AddItem(bar->Items(), "File");
  int clicks = 0;
  // The popup shows the designed items themselves, so choosing File runs this handler although the
  // menu belongs to a form being designed.
  file->OnClick = [&](TObject*) { ++clicks; };
  OpenBuilder(bar);
  TBitBtn* test = XEVMenuBuilder->TestButton;
  // The first entry of the popup is just below the button's lower left corner.
  session.Run(MoveTo(test, TPoint(5, 5)) + "click\n" + MoveTo(test, TPoint(12, test->Height() + 6)) + "click\n");
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesignTime, DoubleClickRunsTheItemsDefaultEditor) {
  OpenBuilder();
  Tree()->SetSelected(NodeOf(b));
  XEVMenuBuilder->XEVMenuTreeDblClick(Tree());
  EXPECT_EQ(designer->GetEventBinding(b, "OnClick"), b->Name() + "Click");
  EXPECT_EQ(designer->ShownMethod(), b->Name() + "Click");
  // The number of methods is taken after B's handler was made, so any method made for the root
  // would show as a difference.
  int methods = static_cast<int>(designer->GetMethodNames().size());
  Tree()->SetSelected(RootNode());
  XEVMenuBuilder->XEVMenuTreeDblClick(Tree());
  EXPECT_EQ(static_cast<int>(designer->GetMethodNames().size()), methods) << "nothing on the root";
}

TEST_F(DesignTime, TheBuilderClosesWithAnyDesignedFormAndWithItsMenu) {
  OpenBuilder();
  designer::TFormDesigner* second = session.CreateForm();
  // The form closed here is not the one that holds the menu. MenuOwner is cleared at once, while
  // the window itself goes only when messages are pumped.
  session.CloseForm(second);
  EXPECT_EQ(MenuOwner, nullptr);
  win::xev::PumpUntilIdle();
  EXPECT_EQ(XEVMenuBuilder, nullptr) << "released by any form's closing";

  OpenBuilder();
  // The fixture's menu pointer dangles from here on, so nothing below may use it.
  delete menu;
  EXPECT_EQ(MenuOwner, nullptr);
  win::xev::PumpUntilIdle();
  EXPECT_EQ(XEVMenuBuilder, nullptr);
}

TEST_F(DesignTime, ClosingByTheUserFreesTheWindowAndOtherDeletionsDropTheirNodes) {
  OpenBuilder();
  delete a1;
  EXPECT_EQ(Shape(RootNode()), "A(A2) B") << "an item deleted elsewhere leaves no node behind";
  // Renewing the node texts right after the deletion shows that no node still leads to the freed
  // item.
  designer->Modified();
  XEVMenuBuilder->Close();
  EXPECT_EQ(MenuOwner, nullptr);
  win::xev::PumpUntilIdle();
  EXPECT_EQ(XEVMenuBuilder, nullptr);
}

TEST_F(DesignTime, ActivatingTheBuilderClosesTheHostsOwnMenuEditor) {
  // The builder recognises the host's editor by its component name among the application's forms,
  // so the name set here matters.
  auto* host = new TForm(Application);
  host->SetName("MenuBuilder");
  host->Show();
  bool closed = false;
  host->OnClose = [&](TObject*, TCloseAction& Action) {
    closed = true;
    // Hiding instead of freeing keeps the form alive for the check of Visible and for the delete
    // at the end.
    Action = caHide;
  };
  OpenBuilder();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(host->Visible());
  delete host;
}

}  // namespace
