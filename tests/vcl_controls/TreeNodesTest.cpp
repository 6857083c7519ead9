// The node model of the tree view: building, walking, moving and deleting nodes.
#include <gtest/gtest.h>

#include <string>

#include <vcl/ComCtrls.h>

#include "ControlsFixture.h"

using namespace vcl;

namespace {

// Each test starts from the same four nodes, A with children A1 and A2, followed by B, on a form
// that is not shown. Build makes that tree and can be called again for a fresh one, which replaces
// the tree and all four node pointers. Shape turns the structure into one string, so a test of
// moving or inserting compares the whole tree rather than single links.
class TreeNodes : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Build();
  }
  void Build() {
    // On the first call the pointer is null and the delete does nothing. Later calls drop the old
    // tree with its nodes and handlers.
    delete tree;
    tree = new TTreeView(form.get());
    tree->SetParent(form.get());
    TTreeNodes* items = tree->Items();
    a = items->Add(nullptr, "A");
    a1 = items->AddChild(a, "A1");
    a2 = items->AddChildObject(a, "A2", &data);
    // The node passed to Add names a sibling, so B lands at the top level after A, not inside it.
    b = items->Add(a, "B");
  }
  // The whole tree in GetNext order, children in brackets: "A(A1,A2),B".
  static std::string Shape(TTreeNode* first) {
    std::string out;
    // The loop walks one level and the recursion goes below it: A adds "A", its children return
    // "A1,A2" for the brackets, then B follows after a comma. A null start gives an empty string.
    for (TTreeNode* n = first; n; n = n->GetNextSibling()) {
      if (!out.empty()) out += ",";
      out += n->Text();
      if (n->HasChildren()) out.append("(").append(Shape(n->GetFirstChild())).append(")");
    }
    return out;
  }
  std::string Shape() { return Shape(tree->Items()->GetFirstNode()); }

  int data = 7;
  TTreeView* tree = nullptr;
  TTreeNode *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr;
};

TEST_F(TreeNodes, BuildAndWalk) {
  EXPECT_EQ(Shape(), "A(A1,A2),B");
  EXPECT_EQ(tree->Items()->Count(), 4);
  // Absolute positions count depth first from zero: A 0, A1 1, A2 2, B 3. Item(4) is therefore one
  // past the end and raises.
  EXPECT_EQ(tree->Items()->Item(2), a2);
  EXPECT_EQ(a2->Data(), &data);
  EXPECT_EQ(a1->Parent(), a);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(a->Count(), 2);
  EXPECT_EQ(a->Item(1), a2);
  EXPECT_EQ(a2->Index(), 1);
  EXPECT_EQ(a2->Level(), 1);
  EXPECT_EQ(b->AbsoluteIndex(), 3);
  // GetNext ignores expansion: it goes from A2 to B although A is collapsed.
  EXPECT_EQ(a2->GetNext(), b);
  EXPECT_EQ(b->GetPrev(), a2);
  EXPECT_EQ(a1->GetNextSibling(), a2);
  EXPECT_EQ(a2->GetNextSibling(), nullptr);
  EXPECT_TRUE(a2->HasAsParent(a));
  EXPECT_FALSE(a->HasAsParent(a2));
  EXPECT_THROW(a->Item(2), EListError);
  EXPECT_THROW(tree->Items()->Item(4), EListError);
}

TEST_F(TreeNodes, VisibleWalkFollowsExpansion) {
  EXPECT_FALSE(a->Expanded());
  EXPECT_EQ(a->GetNextVisible(), b);
  EXPECT_FALSE(a1->IsVisible());
  a->Expand(false);
  EXPECT_EQ(a->GetNextVisible(), a1);
  EXPECT_EQ(b->GetPrevVisible(), a2);
  EXPECT_TRUE(a1->IsVisible());
}

TEST_F(TreeNodes, InsertAndAddFirstPlaceNodes) {
  tree->Items()->Insert(b, "X");
  tree->Items()->AddChildFirst(a, "A0");
  // The node given to AddFirst only picks the level; the new node goes before all its siblings.
  // Insert with null appends at the end of the top level.
  tree->Items()->AddFirst(a, "Top");
  tree->Items()->Insert(nullptr, "End");
  EXPECT_EQ(Shape(), "Top,A(A0,A1,A2),X,B,End");
}

TEST_F(TreeNodes, MoveToEveryMode) {
  struct Case {
    TNodeAttachMode mode;
    const char* shape;
  };
  // b moved relative to a1.
  for (Case c : {Case{naAdd, "A(A1,A2,B)"}, Case{naAddFirst, "A(B,A1,A2)"}, Case{naAddChild, "A(A1(B),A2)"},
                 Case{naAddChildFirst, "A(A1(B),A2)"}, Case{naInsert, "A(B,A1,A2)"}}) {
    // The previous mode has already moved B, so each case needs the starting shape again. A1 is a
    // first child without children, which is why naInsert matches naAddFirst and both child modes
    // give the same result.
    Build();
    b->MoveTo(a1, c.mode);
    EXPECT_EQ(Shape(), c.shape) << c.mode;
  }
  Build();
  a2->MoveTo(b, naInsert);  // in front of a top-level node
  EXPECT_EQ(Shape(), "A(A1),A2,B");
  // A node cannot go below its own descendant, as that would make a cycle; the refused move leaves
  // the tree as it was.
  EXPECT_THROW(a->MoveTo(a1, naAddChild), EInvalidOperation);
  EXPECT_EQ(Shape(), "A(A1),A2,B");
}

TEST_F(TreeNodes, DeleteTakesTheSubtreeAndMovesTheSelection) {
  int deleted = 0;
  tree->OnDeletion = [&](TObject*, TTreeNode*) { ++deleted; };
  tree->SetSelected(a);
  a->Delete();
  // A, A1 and A2 are each reported once. The count is read before Clear, which deletes B as well.
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(Shape(), "B");
  EXPECT_EQ(tree->Selected(), b) << "the selection moves to the next sibling";
  tree->Items()->Clear();
  EXPECT_EQ(tree->Items()->Count(), 0);
  EXPECT_EQ(tree->Selected(), nullptr);
}

TEST_F(TreeNodes, SelectionAsksAndTells) {
  std::vector<TTreeNode*> changed;
  bool allow = true;
  tree->OnChanging = [&](TObject*, TTreeNode*, bool& Allow) { Allow = allow; };
  tree->OnChange = [&](TObject*, TTreeNode* Node) { changed.push_back(Node); };
  a2->SetSelected(true);
  EXPECT_TRUE(a2->Selected());
  EXPECT_TRUE(a->Expanded()) << "a selected node is shown";
  allow = false;
  tree->SetSelected(b);
  EXPECT_EQ(tree->Selected(), a2);
  allow = true;
  a->Collapse(false);
  EXPECT_EQ(tree->Selected(), a) << "collapsing takes the selection from a hidden child";
  // The refused move to B leaves no entry, since OnChange follows only a selection that really
  // changed.
  EXPECT_EQ(changed, (std::vector<TTreeNode*>{a2, a}));
}

}  // namespace
