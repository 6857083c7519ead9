#include <XEVMenuBuilder.h>

#include <memory>

#include <vcl/Resources.h>
#include <win/WinUser.h>

#include <designer/Registry.h>

#include <XEVMenuBase.h>
#include <XEVMenuClass.h>
#include <XEVMenuConst.h>
#include <XEVMenuErrors.h>
#include <XEVMenuItem.h>

using namespace vcl;

namespace {

// The designer makes the item on the form's behalf, with a unique name; should the tree refuse it
// (a group index out of order), it is not left on the form.
TXEVMenuItem* CreateItem(designer::IFormDesigner* Designer, TXEVMenuItem* Parent,
                         const std::function<void(TXEVMenuItem*)>& Place) {
  std::unique_ptr<TXEVMenuItem> item(
      static_cast<TXEVMenuItem*>(Designer->CreateComponent(TXEVMenuItem::ClassInfo(), Parent, 0, 0, 0, 0)));
  Place(item.get());
  return item.release();
}

}  // namespace

void TXEVMenuBuilder::ShowNewNode(TTreeNode* Node) {
  XEVMenuTree->SetSelected(Node);
  Node->SetImageIndex(-1);
  Node->SetSelectedIndex(Node->ImageIndex());
  Node->EditText();
}

void TXEVMenuBuilder::AddButtonClick(TObject*) {
  TTreeNode* node = XEVMenuTree->Selected();
  designer::IFormDesigner* designer = EditingDesigner();
  TXEVMenuItem* parent = IsRootNode(node) ? INTopMenuItem : NodeItem(node);
  if (!node || !designer || !parent) return;
  TXEVMenuItem* item = CreateItem(designer, parent, [&](TXEVMenuItem* New) { parent->Add(New); });
  if (auto* owner = dynamic_cast<TWinControl*>(item->Owner())) owner->Refresh();
  item->SetCaption(item->Name());
  designer->Modified();
  ShowNewNode(XEVMenuTree->Items()->AddChildObject(node, item->Caption(), item));
}

// In front of the selected item, at its level; with the menu's node selected, at the end of the
// top level.
void TXEVMenuBuilder::InsertButtonClick(TObject*) {
  TTreeNode* node = XEVMenuTree->Selected();
  designer::IFormDesigner* designer = EditingDesigner();
  const bool root = IsRootNode(node);
  TXEVMenuItem* selected = root ? INTopMenuItem : NodeItem(node);
  if (!node || !designer || !selected || (!root && !selected->Parent())) return;
  TXEVMenuItem* item = CreateItem(designer, selected, [&](TXEVMenuItem* New) {
    if (root)
      INTopMenuItem->Add(New);
    else
      selected->Parent()->Insert(node->Index(), New);
  });
  item->SetCaption(item->Name());
  designer->Modified();
  TTreeNodes* nodes = XEVMenuTree->Items();
  ShowNewNode(root ? nodes->AddChildObject(node, item->Caption(), item)
                   : nodes->InsertObject(node, item->Caption(), item));
}

void TXEVMenuBuilder::DeleteButtonClick(TObject*) {
  if (XEVMenuTree->Showing()) XEVMenuTree->SetFocus();
  TTreeNode* node = XEVMenuTree->Selected();
  designer::IFormDesigner* designer = EditingDesigner();
  TXEVMenuItem* item = NodeItem(node);
  if (!item || IsRootNode(node) || !designer) return;
  // The node lets go of its item first, so that the item's deletion notice finds no node of it.
  node->SetData(nullptr);
  delete item;
  TTreeNode* parent = node->Parent();
  XEVMenuTree->SetSelected(parent);
  if (IsRootNode(parent))
    designer->SelectComponent(MenuOwner);
  else
    designer->SelectComponent(NodeItem(parent));
  node->Delete();
  designer->Modified();
}

void TXEVMenuBuilder::XEVMenuTreeEdited(TObject*, TTreeNode*, String& S) {
  TTreeNode* node = XEVMenuTree->Selected();
  TXEVMenuItem* item = NodeItem(node);
  bool renamed = false;
  if (item) try {
      item->SetCaption(S);
      renamed = true;
    } catch (const Exception&) {
    }
  if (!renamed) {
    if (node) S = node->Text();
    throw EXEVMenuError(LoadResString(&SCannotRenameItem));
  }
  SelectInDesigner(node);
  if (designer::IFormDesigner* designer = EditingDesigner()) designer->Modified();
}

// The designer's default action for the item: what a double click on it on the form would do.
void TXEVMenuBuilder::XEVMenuTreeDblClick(TObject*) {
  TXEVMenuItem* item = NodeItem(XEVMenuTree->Selected());
  designer::IFormDesigner* designer = EditingDesigner();
  if (!item || !designer) return;
  designer::GetComponentEditor(item, designer)->Edit();
}

// Just below the Test button's lower left corner; any kind of menu pops up there, a bar too.
void TXEVMenuBuilder::TestButtonClick(TObject*) {
  if (!MenuOwner) return;
  TPoint at = TestButton->ClientToScreen(TPoint(0, TestButton->Height()));
  MenuOwner->Popup(at.x, at.y);
}

void TXEVMenuBuilder::DoAbout(TObject*) { ShowMenusAbout(); }

void TXEVMenuBuilder::DoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == win::VK_DELETE)
    DeleteButtonClick(this);
  else if (Key == win::VK_INSERT)
    InsertButtonClick(this);
}
