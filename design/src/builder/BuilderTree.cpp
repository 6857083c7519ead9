#include <XEVMenuBuilder.h>

#include <vcl/ComponentList.h>

#include <XEVMenuBase.h>
#include <XEVMenuItem.h>

using namespace vcl;

TXEVMenuItem* TXEVMenuBuilder::NodeItem(const TTreeNode* Node) {
  return Node ? static_cast<TXEVMenuItem*>(Node->Data()) : nullptr;
}

bool TXEVMenuBuilder::IsRootNode(const TTreeNode* Node) const {
  return Node && Node == XEVMenuTree->Items()->GetFirstNode();
}

designer::IFormDesigner* TXEVMenuBuilder::EditingDesigner() const { return MenuOwner ? Designer() : nullptr; }

void TXEVMenuBuilder::BuildMenuStructure(TXEVMenuItem* Item, TTreeNode* Node) {
  for (int i = 0; i < Item->Count(); ++i) {
    TXEVMenuItem* child = Item->Items(i);
    BuildMenuStructure(child, XEVMenuTree->Items()->AddChildObject(Node, child->Caption(), child));
  }
  SetNodeImage(Node);
}

void TXEVMenuBuilder::SetNodeImage(TTreeNode* Node) {
  TXEVMenuItem* item = NodeItem(Node);
  if (!item || !MenuOwner || !MenuOwner->Images()) return;
  XEVMenuTree->SetImages(MenuOwner->Images());
  const Integer index = item->StateImageIndex(!item->Enabled(), item->Checked());
  Node->SetImageIndex(index);
  Node->SetSelectedIndex(index);
}

// The shape of the tree stays: only texts and images follow the items.
void TXEVMenuBuilder::FormModified() {
  if (!MenuOwner) return;
  TTreeNode* root = XEVMenuTree->Items()->GetFirstNode();
  for (TTreeNode* node = root ? root->GetNext() : nullptr; node; node = node->GetNext()) {
    TXEVMenuItem* item = NodeItem(node);
    if (!item) continue;
    node->SetText(item->Caption());
    SetNodeImage(node);
  }
  XEVMenuTree->SetFont(MenuOwner->MenuFont());
}

void TXEVMenuBuilder::SelectInDesigner(TTreeNode* Node) {
  designer::IFormDesigner* designer = EditingDesigner();
  if (!designer || !Node) return;
  TComponent* selected = IsRootNode(Node) ? static_cast<TComponent*>(MenuOwner) : NodeItem(Node);
  if (!selected) return;
  // The designer copies the list; it must not free the components with it.
  TComponentList list(false);
  list.Add(selected);
  designer->SetSelections(&list);
}

// The tree view asks for selected-image indexes as it paints, and so after every change of the
// selected node: the designer's selection follows whatever node is asked for.
void TXEVMenuBuilder::XEVMenuTreeGetSelectedIndex(TObject*, TTreeNode*) { SelectInDesigner(XEVMenuTree->Selected()); }

void TXEVMenuBuilder::Activated() {
  designer::IFormDesigner* designer = EditingDesigner();
  if (!designer || XEVMenuTree->Selected()) return;
  TTreeNode* root = XEVMenuTree->Items()->GetFirstNode();
  if (INTopMenuItem->Count() > 0) {
    designer->SelectComponent(INTopMenuItem->Items(0));
    TTreeNode* top = XEVMenuTree->TopItem();
    TTreeNode* first = top ? top->GetFirstChild() : nullptr;
    XEVMenuTree->SetSelected(first ? first : root->GetFirstChild());
  } else {
    designer->SelectComponent(MenuOwner);
    XEVMenuTree->SetSelected(root);
  }
}

// The host designer keeps its own menu editor under this name; two editors of one menu would
// disagree, so it goes.
void TXEVMenuBuilder::FormActivate(TObject*) {
  if (auto* other = dynamic_cast<TCustomForm*>(Application->FindComponent("MenuBuilder"))) other->Close();
}
