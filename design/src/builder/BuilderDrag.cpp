#include <XEVMenuBuilder.h>

#include <XEVMenuItem.h>

using namespace vcl;

// The drag starts only once the mouse has travelled, so that a click still just selects.
void TXEVMenuBuilder::XEVMenuTreeMouseDown(TObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (Button != mbLeft) return;
  TTreeNode* node = XEVMenuTree->GetNodeAt(X, Y);
  if (node && !IsRootNode(node)) XEVMenuTree->BeginDrag(false, -1);
}

void TXEVMenuBuilder::XEVMenuTreeDragOver(TObject*, TObject*, int, int, TDragState, bool& Accept) { Accept = true; }

// On the target's text (or right of the view) the dragged item becomes the target's last
// sub-item; anywhere else on the target's row it goes in front of the target.
void TXEVMenuBuilder::XEVMenuTreeDragDrop(TObject*, TObject*, int X, int Y) {
  TTreeNode* dragged = XEVMenuTree->Selected();
  TTreeNode* target = XEVMenuTree->GetNodeAt(X, Y);
  TXEVMenuItem* item = NodeItem(dragged);
  TXEVMenuItem* targetItem = NodeItem(target);
  if (!item || !targetItem || target == dragged || target->HasAsParent(dragged) || IsRootNode(target)) return;
  TXEVMenuItem* oldParent = item->Parent();
  if (!oldParent || !targetItem->Parent()) return;
  const int oldIndex = item->MenuIndex();
  TTreeNodes* nodes = XEVMenuTree->Items();
  nodes->BeginUpdate();
  try {
    oldParent->Remove(item);
    THitTests hits = XEVMenuTree->GetHitTestInfoAt(X, Y);
    try {
      if (hits.Contains(htOnLabel) || hits.Contains(htToRight)) {
        targetItem->Insert(targetItem->Count(), item);
        dragged->MoveTo(target, naAddChild);
      } else {
        targetItem->Parent()->Insert(targetItem->MenuIndex(), item);
        dragged->MoveTo(target, naInsert);
      }
    } catch (...) {
      // A level that refuses the item (its group index) leaves the tree as it was.
      if (!item->Parent()) oldParent->Insert(oldIndex, item);
      throw;
    }
  } catch (...) {
    nodes->EndUpdate();
    throw;
  }
  nodes->EndUpdate();
  if (designer::IFormDesigner* designer = EditingDesigner()) designer->Modified();
}
