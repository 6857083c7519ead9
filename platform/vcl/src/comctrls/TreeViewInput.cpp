// The tree view's mouse, keyboard and in-place editing.
#include <vcl/ComCtrls.h>

#include "TreeViewGeometry.h"

namespace vcl {

// Any open edit is committed before the hit test, so the node is looked up in the tree as the edit
// handlers left it.
void TCustomTreeView::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (HandleAllocated() && win::GetFocus() != Handle()) win::SetFocus(Handle());
  if (IsEditing()) FinishEdit(false);
  if (Button == mbLeft || (Button == mbRight && FRightClickSelect)) {
    TTreeNode* node = GetNodeAt(X, Y);
    // The second press of a double-click carries ssDouble, so it only selects here and leaves the
    // toggling to DblClick; otherwise one press would flip the node twice.
    if (node && Button == mbLeft && !Shift.Contains(ssDouble) && GetHitTestInfoAt(X, Y).Contains(htOnButton))
      node->SetExpanded(!node->Expanded());
    else if (node)
      SetSelected(node);
  }
  TWinControl::MouseDown(Button, Shift, X, Y);
}

void TCustomTreeView::DblClick() {
  if (FSelected && FSelected->HasChildren()) FSelected->SetExpanded(!FSelected->Expanded());
  TWinControl::DblClick();
}

// The inherited call runs first and takes Key by reference, so the switch acts on whatever value
// it leaves. Keys listed here end as 0 even when nothing moved; others return with Key untouched.
void TCustomTreeView::KeyDown(Word& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  TTreeNode* node = FSelected;
  TTreeNode* target = nullptr;
  switch (Key) {
    case win::VK_UP:
      target = node ? node->GetPrevVisible() : FNodes->GetFirstNode();
      break;
    case win::VK_DOWN:
      target = node ? node->GetNextVisible() : FNodes->GetFirstNode();
      break;
    case win::VK_HOME:
      target = FNodes->GetFirstNode();
      break;
    case win::VK_END:
      for (target = FNodes->GetFirstNode(); target && target->GetNextVisible();) target = target->GetNextVisible();
      break;
    // Left first collapses an open node and only on the next press moves to its parent. At the top
    // level the parent is null, so the selection stays.
    case win::VK_LEFT:
      if (node && node->Expanded() && node->HasChildren())
        node->SetExpanded(false);
      else if (node)
        target = node->Parent();
      break;
    case win::VK_RIGHT:
      if (node && node->HasChildren() && !node->Expanded())
        node->SetExpanded(true);
      else if (node)
        target = node->GetFirstChild();
      break;
    case win::VK_ADD:
    case win::VK_SUBTRACT:
      if (node) node->SetExpanded(Key == win::VK_ADD);
      break;
    case win::VK_F2:
      if (node) node->EditText();
      break;
    default:
      return;
  }
  if (target) SetSelected(target);
  Key = 0;
}

void TCustomTreeView::WndProc(TMessage& Message) {
  // During an edit the keys go to EditKey before the inherited dispatch, so typing and Backspace
  // cannot also navigate the tree.
  if (IsEditing() && EditKey(Message)) return;
  switch (Message.Msg) {
    case win::WM_SETFOCUS:
    case win::WM_KILLFOCUS:
      // The selection changes colour with the focus; an edit ends when the focus goes.
      if (Message.Msg == win::WM_KILLFOCUS && IsEditing()) FinishEdit(false);
      Invalidate();
      break;
    default:
      break;
  }
  TWinControl::WndProc(Message);
}

bool TCustomTreeView::EditKey(TMessage& Message) {
  if (Message.Msg == win::WM_CHAR) {
    char c = static_cast<char>(Message.WParam);
    // The cast keeps bytes from 0x80 up where char is signed: 0xE9 would compare as -23 and be
    // dropped, but as 233 it passes. Control characters, such as the one Backspace also produces,
    // are swallowed without being added.
    if (static_cast<unsigned char>(c) >= 0x20) {
      FEditText += c;
      Invalidate();
    }
    return true;
  }
  if (Message.Msg != win::WM_KEYDOWN) return Message.Msg == win::WM_KEYUP;
  switch (Message.WParam) {
    case win::VK_RETURN:
      FinishEdit(false);
      break;
    case win::VK_ESCAPE:
      FinishEdit(true);
      break;
    case win::VK_BACK:
      if (!FEditText.empty()) FEditText.pop_back();
      Invalidate();
      break;
    default:
      break;
  }
  return true;
}

bool TCustomTreeView::BeginEdit(TTreeNode* Node) {
  if (!Node || FReadOnly || Node->TreeView() != this) return false;
  if (IsEditing()) FinishEdit(false);
  bool allow = true;
  if (OnEditing) OnEditing(this, Node, allow);
  if (!allow) return false;
  Node->MakeVisible();
  FEditing = Node;
  FEditText = Node->Text();
  if (HandleAllocated() && win::IsWindowVisible(Handle()) && win::GetFocus() != Handle()) win::SetFocus(Handle());
  Invalidate();
  return true;
}

// FEditing is cleared before OnEdited runs, so a focus loss caused by the handler re-enters here,
// finds no edit and returns.
void TCustomTreeView::FinishEdit(bool Cancel) {
  TTreeNode* node = FEditing;
  if (!node) return;
  FEditing = nullptr;
  Invalidate();
  if (Cancel) return;
  String text = FEditText;
  // A handler that raises leaves the node's text as it was.
  if (OnEdited) OnEdited(this, node, text);
  node->SetText(text);
}

}  // namespace vcl
