// The tree view driven by scripted input: clicks, keys, in-place editing and dragging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vcl/ComCtrls.h>
#include <vcl/Menus.h>
#include <vcl/SysUtils.h>

#include "ControlsFixture.h"

using namespace vcl;

namespace {

// These tests write small input scripts in screen coordinates, let Run play them to the end, and
// then check the tree. The form is shown in SetUp because a script needs the rows at real places
// on the screen. OnLabel turns a node into a point to aim at, and Click uses it to select the node
// and give the tree the focus that key scripts depend on. Alpha starts collapsed, so its children
// have no row until it is expanded. TreeDrag adds handlers that let the tree be dragged onto
// itself.
class TreeInput : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    tree = new TTreeView(form.get());
    tree->SetParent(form.get());
    tree->SetAlign(alClient);
    a = tree->Items()->Add(nullptr, "Alpha");
    a1 = tree->Items()->AddChild(a, "Alpha one");
    a2 = tree->Items()->AddChild(a, "Alpha two");
    b = tree->Items()->Add(nullptr, "Beta");
    ShowForm();
  }
  // A point in the node's label (or elsewhere on its row), on the screen.
  TPoint OnLabel(TTreeNode* node) {
    // The point lies three pixels inside the label's left edge and halfway down the row. It must
    // be worked out again after rows are expanded, collapsed or moved, since the rectangle changes
    // with them.
    TRect r = node->DisplayRect(true);
    return tree->ClientToScreen(TPoint(r.left + 3, (r.top + r.bottom) / 2));
  }
  TPoint OnRow(TTreeNode* node, int x) {
    TRect r = node->DisplayRect(false);
    return tree->ClientToScreen(TPoint(x, (r.top + r.bottom) / 2));
  }
  void Click(TTreeNode* node) { Run(MoveTo(OnLabel(node)) + "click\n"); }

  TTreeView* tree = nullptr;
  TTreeNode *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr;
};

TEST_F(TreeInput, HitTestNamesThePartsOfARow) {
  TRect label = b->DisplayRect(true);
  int y = (label.top + label.bottom) / 2;
  EXPECT_EQ(tree->GetHitTestInfoAt(label.left + 2, y), (THitTests{htOnItem, htOnLabel}));
  EXPECT_EQ(tree->GetHitTestInfoAt(label.right + 2, y), THitTests{htOnRight});
  // Half an indent left of a top-level label is where the button would be. The same offset reports
  // htOnIndent for Beta and htOnButton for Alpha, which has children.
  EXPECT_EQ(tree->GetHitTestInfoAt(label.left - tree->Indent() / 2, y), THitTests{htOnIndent}) << "no children";
  TRect aLabel = a->DisplayRect(true);
  EXPECT_EQ(tree->GetHitTestInfoAt(aLabel.left - tree->Indent() / 2, (aLabel.top + aLabel.bottom) / 2),
            THitTests{htOnButton});
  // Two pixels above the bottom edge lies below both shown rows, so neither a part nor a node is
  // found.
  EXPECT_EQ(tree->GetHitTestInfoAt(5, tree->ClientHeight() - 2), THitTests{htNowhere});
  EXPECT_EQ(tree->GetNodeAt(5, tree->ClientHeight() - 2), nullptr);
  EXPECT_EQ(tree->GetHitTestInfoAt(tree->ClientWidth() + 1, y), THitTests{htToRight});
  EXPECT_EQ(tree->GetNodeAt(label.right + 30, y), b) << "anywhere on the row";
}

TEST_F(TreeInput, ClicksSelectAndTheButtonExpands) {
  Click(b);
  EXPECT_EQ(tree->Selected(), b);
  EXPECT_TRUE(tree->Focused());
  TRect r = a->DisplayRect(true);
  Run(MoveTo(tree->ClientToScreen(TPoint(r.left - tree->Indent() / 2, (r.top + r.bottom) / 2))) + "click\n");
  EXPECT_TRUE(a->Expanded());
  EXPECT_EQ(tree->Selected(), b) << "the button does not select";
  // Alpha was expanded by its button just before, so the toggle collapses it; unlike the button, a
  // click on the label also selects.
  Run(MoveTo(OnLabel(a)) + "dblclick\n");
  EXPECT_FALSE(a->Expanded()) << "a double click toggles";
  EXPECT_EQ(tree->Selected(), a);
}

TEST_F(TreeInput, KeysMoveTheSelectionByShownRow) {
  Click(a);
  struct Step {
    const char* key;
    TTreeNode** selected;
    bool expanded;
  };
  // The steps build on each other, so their order matters. Right on collapsed Alpha only expands
  // it, and a second Right enters the first child. Left on a child goes to the parent, and a
  // second Left collapses it.
  const Step steps[] = {
      {"Down", &b, false}, {"Up", &a, false},  {"Right", &a, true}, {"Right", &a1, true},
      {"Down", &a2, true}, {"Down", &b, true}, {"Home", &a, true},  {"End", &b, true},
      {"Up", &a2, true},   {"Left", &a, true}, {"Left", &a, false},
  };
  for (const Step& s : steps) {
    Run(std::string("key ") + s.key + "\n");
    EXPECT_EQ(tree->Selected(), *s.selected) << s.key;
    EXPECT_EQ(a->Expanded(), s.expanded) << s.key;
  }
}

TEST_F(TreeInput, OnKeyDownSeesKeysFirstAndCanTakeThem) {
  Click(a);
  std::vector<Word> seen;
  tree->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
    seen.push_back(Key);
    // The key is passed by reference, and zero marks it as taken. The selection then stays on
    // Alpha instead of going down to Beta, though the handler has already recorded the key.
    if (Key == win::VK_DOWN) Key = 0;
  };
  Run("key Down\nkey Insert\n");
  EXPECT_EQ(seen, (std::vector<Word>{win::VK_DOWN, win::VK_INSERT}));
  EXPECT_EQ(tree->Selected(), a);
}

TEST_F(TreeInput, EditingInPlace) {
  Click(b);
  std::vector<std::string> edited;
  // The handler runs before the new text is stored: Node->Text() is still the old label and S the
  // edited one. What it leaves in S becomes the label, here "Beta!".
  tree->OnEdited = [&](TObject*, TTreeNode* Node, String& S) {
    edited.push_back(Node->Text() + ">" + S);
    S += "!";
  };
  std::vector<Word> keys;
  tree->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { keys.push_back(Key); };
  // The edit box starts with the caret at the end of the label, so two Backspaces leave "Be" and
  // typing "ta" restores "Beta".
  Run("key F2\nkey Backspace\nkey Backspace\ntype ta\nkey Enter\n");
  EXPECT_EQ(edited, std::vector<std::string>{"Beta>Beta"});
  EXPECT_EQ(b->Text(), "Beta!");
  EXPECT_EQ(keys, std::vector<Word>{win::VK_F2}) << "keys of the edit box do not reach OnKeyDown";
  EXPECT_FALSE(tree->IsEditing());

  Run("key F2\ntype xyz\nkey Esc\n");
  EXPECT_EQ(b->Text(), "Beta!") << "Esc drops the text";
  // A cancelled edit does not raise OnEdited, so the count stays at one.
  EXPECT_EQ(edited.size(), 1u);

  bool refuse = true;
  tree->OnEditing = [&](TObject*, TTreeNode*, bool& Allow) { Allow = !refuse; };
  EXPECT_FALSE(b->EditText());
  refuse = false;
  tree->OnEdited = [](TObject*, TTreeNode*, String&) { throw Exception("no"); };
  ASSERT_TRUE(b->EditText());
  // False asks to keep the text, which runs OnEdited. The direct call lets the handler's exception
  // reach this check.
  EXPECT_THROW(b->EndEdit(false), Exception);
  EXPECT_EQ(b->Text(), "Beta!") << "a handler that raises keeps the old text";
}

TEST_F(TreeInput, AClickElsewhereEndsTheEditKeepingTheText) {
  Click(b);
  ASSERT_TRUE(b->EditText());
  // The one click does two things: it stores "BetaX" and then selects Alpha.
  Run("type X\n" + MoveTo(OnLabel(a)) + "click\n");
  EXPECT_EQ(b->Text(), "BetaX");
  EXPECT_EQ(tree->Selected(), a);
}

// The way a tool reorders nodes: a drag that waits for the mouse, accepted everywhere, dropped
// before the node under the mouse.
class TreeDrag : public TreeInput {
 protected:
  // The handlers go on after the base has made the tree, since they are set on that object.
  void SetUp() override {
    TreeInput::SetUp();
    tree->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int X, int Y) {
      if (Button == mbLeft && tree->GetNodeAt(X, Y)) tree->BeginDrag(false, -1);
    };
    tree->OnDragOver = [this](TObject*, TObject* Source, int, int, TDragState, bool& Accept) {
      // Counts only offers in which the tree itself is the dragged source.
      overs += Source == tree;
      Accept = true;
    };
    tree->OnDragDrop = [this](TObject*, TObject*, int X, int Y) {
      TTreeNode* target = tree->GetNodeAt(X, Y);
      // The press that started the drag selected the node, so the selection is what gets moved. A
      // drop below the last row finds no target, and a node dropped on itself stays put; both
      // still count as drops.
      if (target && target != tree->Selected()) tree->Selected()->MoveTo(target, naInsert);
      ++drops;
    };
  }
  int overs = 0;
  int drops = 0;
};

TEST_F(TreeDrag, DroppingMovesTheNode) {
  TPoint from = OnLabel(b), to = OnLabel(a);
  // Both points are taken before the drag, while the rows are still in their first order.
  Run(MoveTo(from) + "down left\n" + MoveTo(TPoint(from.x, from.y - 6)) + MoveTo(to) + "up left\n");
  EXPECT_EQ(drops, 1);
  EXPECT_GT(overs, 0);
  EXPECT_EQ(tree->Items()->GetFirstNode(), b);
  EXPECT_EQ(b->GetNextSibling(), a);
  EXPECT_FALSE(tree->Dragging());
}

TEST_F(TreeDrag, AShortMoveIsAClickNotADrag) {
  int clicks = 0;
  tree->OnClick = [&](TObject*) { ++clicks; };
  TPoint from = OnLabel(b);
  // The mouse moves only 2 pixels across and 1 down, so the drag asked for by the press never
  // begins and the release counts as a click.
  Run(MoveTo(from) + "down left\n" + MoveTo(TPoint(from.x + 2, from.y + 1)) + "up left\n");
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(overs, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tree->Selected(), b);
  EXPECT_EQ(tree->Items()->GetFirstNode(), a);
  // The waiting drag must also let go of the mouse, or later input would still go to the tree.
  EXPECT_EQ(win::GetCapture(), nullptr);
}

}  // namespace

namespace {

TEST_F(TreeInput, TheContextMenuOpensOnARightClickAndRunsTheChosenItem) {
  std::vector<std::string> clicked;
  auto* menu = new TPopupMenu(form.get());
  for (const char* caption : {"&Add", "-", "&Delete"}) {
    auto* item = new TMenuItem(form.get());
    item->SetCaption(caption);
    // The item is captured by value because the loop variable changes with each pass, while the
    // log is shared by reference.
    item->OnClick = [&clicked, item](TObject*) { clicked.push_back(item->Caption()); };
    menu->Items()->Add(item);
  }
  tree->SetPopupMenu(menu);
  // The first Down reaches "&Add" and the second passes over the "-" entry to "&Delete". Opening
  // the menu and choosing from it are in one script, so the keys are already queued when it opens.
  Run(MoveTo(OnLabel(b)) + "rclick\nkey Down\nkey Down\nkey Enter\n");
  EXPECT_EQ(clicked, std::vector<std::string>{"&Delete"}) << "the separator is skipped";
  EXPECT_EQ(tree->Selected(), nullptr) << "a right click does not select";
  Run(MoveTo(OnLabel(b)) + "rclick\nkey Esc\n");
  // Closing the menu with Esc runs no item, so only the earlier entry remains.
  EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
