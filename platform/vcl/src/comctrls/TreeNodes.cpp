// The node collection of a tree view: adding, inserting, deleting, counting.
#include <vcl/ComCtrls.h>
#include <vcl/SysUtils.h>

namespace vcl {

// The hidden root makes top-level nodes ordinary children, so adding, moving and deleting need no
// special case for them.
TTreeNodes::TTreeNodes(TCustomTreeView* AOwner) : FOwner(AOwner), FRoot(std::make_unique<TTreeNode>(this)) {
  FRoot->FExpanded = true;
}

TTreeNodes::~TTreeNodes() = default;

int TTreeNodes::Count() const {
  int count = 0;
  for (TTreeNode* n = GetFirstNode(); n; n = n->GetNext()) ++count;
  return count;
}

// Walks from the first node in depth-first order, so a loop over GetNext is much cheaper than
// calling Item for each index.
TTreeNode* TTreeNodes::Item(int Index) const {
  TTreeNode* n = Index >= 0 ? GetFirstNode() : nullptr;
  for (int i = 0; n && i < Index; ++i) n = n->GetNext();
  if (!n) throw EListError(Format("List index out of bounds (%d)", Index));
  return n;
}

// Takes ownership of the node. A negative index or one beyond the end appends.
TTreeNode* TTreeNodes::Attach(std::unique_ptr<TTreeNode> Node, TTreeNode* Parent, int Index) {
  auto& children = Parent->FChildren;
  Node->FParentNode = Parent;
  auto at = Index < 0 || Index > static_cast<int>(children.size()) ? children.end() : children.begin() + Index;
  // The returned pointer stays valid when the vector grows, since only the owning pointers move
  // and not the nodes.
  TTreeNode* node = children.insert(at, std::move(Node))->get();
  FOwner->NodeChanged();
  return node;
}

// The node must be in the tree. The caller receives ownership of it with its subtree, and the view
// is not told.
std::unique_ptr<TTreeNode> TTreeNodes::Detach(TTreeNode* Node) {
  auto& siblings = Node->FParentNode->FChildren;
  auto it = siblings.begin() + Node->Index();
  std::unique_ptr<TTreeNode> owned = std::move(*it);
  siblings.erase(it);
  owned->FParentNode = nullptr;
  return owned;
}

TTreeNode* TTreeNodes::NewNode(TTreeNode* Parent, int Index, const String& S, void* Ptr) {
  auto node = std::make_unique<TTreeNode>(this);
  node->FText = S;
  node->FData = Ptr;
  return Attach(std::move(node), Parent ? Parent : FRoot.get(), Index);
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* Sibling, const String& S, void* Ptr) {
  return NewNode(Sibling ? Sibling->FParentNode : nullptr, -1, S, Ptr);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* Sibling, const String& S) {
  return NewNode(Sibling ? Sibling->FParentNode : nullptr, 0, S, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* Parent, const String& S, void* Ptr) {
  return NewNode(Parent, -1, S, Ptr);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* Parent, const String& S) { return NewNode(Parent, 0, S, nullptr); }

// The new node goes in front of Sibling: with A, B, inserting at B uses index 1 and gives A, new,
// B. Without a sibling it is appended at the top level.
TTreeNode* TTreeNodes::InsertObject(TTreeNode* Sibling, const String& S, void* Ptr) {
  if (!Sibling) return NewNode(nullptr, -1, S, Ptr);
  return NewNode(Sibling->FParentNode, Sibling->Index(), S, Ptr);
}

// Children go first, so each one is reported to the view separately. NodeDeleting must run before
// Detach because it looks for a neighbour to select.
void TTreeNodes::Delete(TTreeNode* Node) {
  if (!Node || Node == FRoot.get() || Node->FOwner != this) return;
  Node->DeleteChildren();
  FOwner->NodeDeleting(Node);
  // The returned owner is dropped at once, which destroys the node.
  Detach(Node);
  FOwner->NodeChanged();
}

void TTreeNodes::Clear() {
  while (TTreeNode* last = FRoot->GetLastChild()) Delete(last);
}

void TTreeNodes::BeginUpdate() { ++FUpdateCount; }

// Calls may be nested; only the last matching EndUpdate repaints, and a surplus one is ignored.
void TTreeNodes::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) FOwner->NodeChanged();
}

}  // namespace vcl
