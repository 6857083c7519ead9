// Tree nodes: their values, their place in the tree, and walking it.
#include <vcl/ComCtrls.h>
#include <vcl/SysUtils.h>

namespace vcl {

// A node starts without a parent; TTreeNodes::Attach sets FParentNode.
TTreeNode::TTreeNode(TTreeNodes* AOwner) : FOwner(AOwner) {}

TTreeNode::~TTreeNode() = default;

TCustomTreeView* TTreeNode::TreeView() const { return FOwner->Owner(); }

void TTreeNode::Changed() { TreeView()->NodeChanged(); }

void TTreeNode::SetText(const String& Value) {
  if (Value == FText) return;
  FText = Value;
  Changed();
}

void TTreeNode::SetImageIndex(Integer Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  Changed();
}

void TTreeNode::SetSelectedIndex(Integer Value) {
  if (Value == FSelectedIndex) return;
  FSelectedIndex = Value;
  Changed();
}

// Top-level nodes hang below a hidden root. Parent hides it by returning null, while FParentNode
// still points to it, so sibling and index code uses the field.
TTreeNode* TTreeNode::Parent() const { return FParentNode == FOwner->FRoot.get() ? nullptr : FParentNode; }

TTreeNode* TTreeNode::Item(int Index) const {
  if (Index < 0 || Index >= Count()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FChildren[static_cast<std::size_t>(Index)].get();
}

// Searches the siblings one by one. The hidden root and a detached node have no parent and give
// -1.
int TTreeNode::Index() const {
  if (!FParentNode) return -1;
  const auto& siblings = FParentNode->FChildren;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = Parent(); p; p = p->Parent()) ++level;
  return level;
}

// Counts the nodes before this one in depth-first order, the same numbering TTreeNodes::Item uses.
// Each GetPrev step searches siblings again, so this is slow on large trees.
int TTreeNode::AbsoluteIndex() const {
  int index = 0;
  for (const TTreeNode* n = GetPrev(); n; n = n->GetPrev()) ++index;
  return index;
}

// A node is not its own parent here, so passing the node itself gives false.
bool TTreeNode::HasAsParent(const TTreeNode* Value) const {
  if (!Value) return false;
  for (const TTreeNode* p = Parent(); p; p = p->Parent())
    if (p == Value) return true;
  return false;
}

TTreeNode* TTreeNode::GetNextSibling() const {
  int index = Index();
  return index >= 0 && index + 1 < FParentNode->Count() ? FParentNode->Item(index + 1) : nullptr;
}

TTreeNode* TTreeNode::GetPrevSibling() const {
  int index = Index();
  return index > 0 ? FParentNode->Item(index - 1) : nullptr;
}

// Depth-first order: first child, else the next sibling of this node or of its closest ancestor
// that has one. With A holding B and C, followed by D, the walk is A, B, C, D; from C it climbs to
// A to find D.
TTreeNode* TTreeNode::GetNext() const {
  if (HasChildren()) return GetFirstChild();
  for (const TTreeNode* n = this; n; n = n->Parent())
    if (TTreeNode* sibling = n->GetNextSibling()) return sibling;
  return nullptr;
}

// The reverse of GetNext: the deepest last descendant of the previous sibling, else the parent. In
// the same tree, D leads back to C and B leads to A.
TTreeNode* TTreeNode::GetPrev() const {
  TTreeNode* node = GetPrevSibling();
  if (!node) return Parent();
  while (node->HasChildren()) node = node->GetLastChild();
  return node;
}

// Like GetNext, but a collapsed node's children are passed over. The starting node is not itself
// checked for visibility.
TTreeNode* TTreeNode::GetNextVisible() const {
  if (HasChildren() && FExpanded) return GetFirstChild();
  for (const TTreeNode* n = this; n; n = n->Parent())
    if (TTreeNode* sibling = n->GetNextSibling()) return sibling;
  return nullptr;
}

TTreeNode* TTreeNode::GetPrevVisible() const {
  TTreeNode* node = GetPrevSibling();
  if (!node) return Parent();
  while (node->HasChildren() && node->FExpanded) node = node->GetLastChild();
  return node;
}

// Only the ancestors count; the node's own expanded state does not matter.
bool TTreeNode::IsVisible() const {
  for (const TTreeNode* p = Parent(); p; p = p->Parent())
    if (!p->FExpanded) return false;
  return true;
}

void TTreeNode::SetExpanded(bool Value) {
  if (Value == FExpanded) return;
  FExpanded = Value;
  TCustomTreeView* view = TreeView();
  // A collapsed node takes the selection from a hidden descendant, as the control does.
  if (!Value && view->FSelected && view->FSelected->HasAsParent(this)) view->SetSelected(this);
  Changed();
  // The events fire last, when the rows and the selection already reflect the new state.
  TTVExpandedEvent& event = Value ? view->OnExpanded : view->OnCollapsed;
  if (event) event(view, this);
}

void TTreeNode::Expand(bool Recurse) {
  SetExpanded(true);
  // The recursion goes on even if this node already had the wanted state, so deeper nodes are
  // reached too.
  if (Recurse)
    for (auto& child : FChildren) child->Expand(true);
}

void TTreeNode::Collapse(bool Recurse) {
  SetExpanded(false);
  if (Recurse)
    for (auto& child : FChildren) child->Collapse(true);
}

bool TTreeNode::Selected() const { return TreeView()->Selected() == this; }

void TTreeNode::SetSelected(bool Value) {
  if (Value)
    TreeView()->SetSelected(this);
  else if (Selected())
    TreeView()->SetSelected(nullptr);
}

void TTreeNode::MakeVisible() {
  // The ancestors are opened first, since a hidden node has no row and ScrollIntoView would do
  // nothing.
  for (TTreeNode* p = Parent(); p; p = p->Parent()) p->SetExpanded(true);
  TreeView()->ScrollIntoView(this);
}

// A null Destination stands for the top level, and naInsert then appends at its end. The whole
// subtree travels with the node.
void TTreeNode::MoveTo(TTreeNode* Destination, TNodeAttachMode Mode) {
  if (Destination == this) return;
  // Below its own descendant the node would be cut off from the root and end up owning itself.
  if (Destination && Destination->HasAsParent(this)) throw EInvalidOperation("A node cannot be moved below itself");
  TTreeNode* root = FOwner->FRoot.get();
  TTreeNode* parent = root;
  int index = -1;
  switch (Mode) {
    case naAdd:
    case naAddFirst:
      parent = Destination ? Destination->FParentNode : root;
      index = Mode == naAdd ? -1 : 0;
      break;
    case naAddChild:
    case naAddChildFirst:
      parent = Destination ? Destination : root;
      index = Mode == naAddChild ? -1 : 0;
      break;
    case naInsert:
      parent = Destination ? Destination->FParentNode : root;
      break;
  }
  std::unique_ptr<TTreeNode> self = FOwner->Detach(this);
  // The destination's place is taken after this node has left, which may have moved it.
  if (Mode == naInsert) index = Destination ? Destination->Index() : -1;
  // With A, B, C, inserting A before C first detaches A, which makes C's index 1; attaching there
  // gives B, A, C.
  FOwner->Attach(std::move(self), parent, index);
}

void TTreeNode::Delete() { FOwner->Delete(this); }

void TTreeNode::DeleteChildren() {
  while (HasChildren()) FOwner->Delete(GetLastChild());
}

bool TTreeNode::EditText() { return TreeView()->BeginEdit(this); }

void TTreeNode::EndEdit(bool Cancel) {
  if (TreeView()->FEditing == this) TreeView()->FinishEdit(Cancel);
}

}  // namespace vcl
