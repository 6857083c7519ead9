// The tree view: selection, images, rows and hit testing.
#include <algorithm>

#include <vcl/ComCtrls.h>
#include <vcl/SysUtils.h>

#include "TreeViewGeometry.h"

namespace vcl {

TCustomTreeView::TCustomTreeView(TComponent* AOwner)
    : TWinControl(AOwner), FNodes(std::make_unique<TTreeNodes>(this)), FImageLink(std::make_unique<TChangeLink>()) {
  // Changes inside the image list arrive through this link and lead to ImagesChanged.
  FImageLink->OnChange = TNotifyEvent(this, &TCustomTreeView::ImagesChanged);
  SetBounds(0, 0, 121, 97);
  SetColor(clWindow);
}

// The flag comes first: it keeps NodeChanged, which SetImages calls at the end, from using FNodes
// after it has been reset. SetImages(nullptr) takes the link off the image list before the link
// itself is destroyed.
TCustomTreeView::~TCustomTreeView() {
  FDestroying = true;
  FSelected = FDropTarget = FEditing = nullptr;
  FNodes.reset();
  SetImages(nullptr);
}

// OnChanging can refuse before anything is altered. A running edit is then finished, the new node
// is brought into view, and OnChange fires once the selection is in place.
void TCustomTreeView::SetSelected(TTreeNode* Value) {
  if (Value == FSelected) return;
  bool allow = true;
  if (OnChanging) OnChanging(this, Value, allow);
  if (!allow) return;
  if (IsEditing()) FinishEdit(false);
  FSelected = Value;
  if (Value) Value->MakeVisible();
  Invalidate();
  if (OnChange) OnChange(this, Value);
}

TTreeNode* TCustomTreeView::TopItem() const { return NodeAtRow(FTopRow); }

// A null node or one below a collapsed parent has no row and leaves the view unscrolled.
void TCustomTreeView::SetTopItem(TTreeNode* Value) {
  int row = Value ? RowOf(Value) : -1;
  if (row < 0 || row == FTopRow) return;
  FTopRow = row;
  Invalidate();
}

void TCustomTreeView::SetDropTarget(TTreeNode* Value) {
  if (Value == FDropTarget) return;
  FDropTarget = Value;
  Invalidate();
}

void TCustomTreeView::SetImages(TCustomImageList* Value) {
  if (Value == FImages) return;
  // The image list is watched in two ways: the change link asks for repaints, and the free
  // notification clears the pointer. Both have to move together.
  if (FImages) {
    FImages->UnRegisterChanges(FImageLink.get());
    FImages->RemoveFreeNotification(this);
  }
  FImages = Value;
  if (FImages) {
    FImages->RegisterChanges(FImageLink.get());
    FImages->FreeNotification(this);
  }
  NodeChanged();
}

void TCustomTreeView::ImagesChanged(TObject*) { NodeChanged(); }

void TCustomTreeView::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  // The list is being freed: it is forgotten without calling into it.
  if (Operation == opRemove && AComponent && AComponent == FImages) {
    FImages = nullptr;
    NodeChanged();
  }
}

namespace {
// Repaints only on a real change; the setters below rely on it for their equality test.
template <class T>
void SetAndRepaint(TCustomTreeView& View, T& Field, T Value) {
  if (Field == Value) return;
  Field = Value;
  View.Invalidate();
}
}  // namespace

// A negative indent is stored as 0.
void TCustomTreeView::SetIndent(Integer Value) { SetAndRepaint(*this, FIndent, std::max(Value, 0)); }
void TCustomTreeView::SetShowLines(bool Value) { SetAndRepaint(*this, FShowLines, Value); }
void TCustomTreeView::SetShowButtons(bool Value) { SetAndRepaint(*this, FShowButtons, Value); }
void TCustomTreeView::SetShowRoot(bool Value) { SetAndRepaint(*this, FShowRoot, Value); }
void TCustomTreeView::SetHideSelection(bool Value) { SetAndRepaint(*this, FHideSelection, Value); }

void TCustomTreeView::FullExpand() {
  // Only top-level nodes are visited here, as Expand(true) goes down by itself.
  for (TTreeNode* n = FNodes->GetFirstNode(); n; n = n->GetNextSibling()) n->Expand(true);
}

void TCustomTreeView::FullCollapse() {
  for (TTreeNode* n = FNodes->GetFirstNode(); n; n = n->GetNextSibling()) n->Collapse(true);
}

void TCustomTreeView::NodeChanged() {
  if (FDestroying) return;
  // Keeps the top row on an existing row when rows vanish: top row 9 with 5 rows left becomes 4,
  // and an empty tree gives 0. This happens even during an update; only the repaint waits for
  // EndUpdate.
  FTopRow = std::clamp(FTopRow, 0, std::max(0, ShownRowCount() - 1));
  if (!FNodes->Updating()) Invalidate();
}

void TCustomTreeView::NodeDeleting(TTreeNode* Node) {
  if (FDestroying) return;
  if (FEditing == Node) FEditing = nullptr;
  if (FDropTarget == Node) FDropTarget = nullptr;
  // The handler still sees the node in its place in the tree, though its children are already
  // gone.
  if (OnDeletion) OnDeletion(this, Node);
  if (FSelected != Node) return;
  // The selection moves on to a neighbour, as the control moves it.
  TTreeNode* next = Node->GetNextSibling();
  if (!next) next = Node->GetPrevSibling();
  if (!next) next = Node->Parent();
  // Cleared first so that a refusal in OnChanging leaves no selection instead of a pointer to the
  // dying node. When no neighbour is left, SetSelected finds null already set and fires no events.
  FSelected = nullptr;
  SetSelected(next);
}

// ---- Rows ----------------------------------------------------------------------------------

Integer TCustomTreeView::ItemHeight() {
  int text = TextExtentOf(Font(), "Wg").cy;
  int image = FImages ? FImages->Height() : 0;
  // The taller of text and image decides: text 13 and image 16 give max(16, 17) = 17.
  return std::max(text + 3, image + 1);
}

// Rows count the shown nodes from the top of the tree, not from the scroll position. The walk is
// linear, and a hidden node gives -1.
int TCustomTreeView::RowOf(const TTreeNode* Node) const {
  int row = 0;
  for (TTreeNode* n = FNodes->GetFirstNode(); n; n = n->GetNextVisible(), ++row)
    if (n == Node) return row;
  return -1;
}

TTreeNode* TCustomTreeView::NodeAtRow(int Row) const {
  if (Row < 0) return nullptr;
  TTreeNode* n = FNodes->GetFirstNode();
  for (int i = 0; n && i < Row; ++i) n = n->GetNextVisible();
  return n;
}

int TCustomTreeView::ShownRowCount() const {
  int rows = 0;
  for (TTreeNode* n = FNodes->GetFirstNode(); n; n = n->GetNextVisible()) ++rows;
  return rows;
}

void TCustomTreeView::ScrollIntoView(const TTreeNode* Node) {
  int row = RowOf(Node);
  if (row < 0) return;
  // At least one row is assumed, so a very small window neither divides by zero nor turns the
  // clamp range below around.
  int shown = std::max(1, ClientHeight() / std::max(1, ItemHeight()));
  // Scrolls by the least amount that shows the row. With 5 rows shown and top row 3, row 12 moves
  // the top to 8, row 2 moves it to 2, and row 5 changes nothing.
  int top = std::clamp(FTopRow, row - shown + 1, row);
  if (top == FTopRow) return;
  FTopRow = top;
  Invalidate();
}

TCustomTreeView::TRowGeometry TCustomTreeView::Geometry(const TTreeNode* Node, int Row) {
  TRowGeometry g;
  int h = ItemHeight();
  // Rows scrolled off above get a negative top.
  int top = (Row - FTopRow) * h;
  g.Row = TRect(0, top, ClientWidth(), top + h);
  int rootCell = FShowRoot && (FShowLines || FShowButtons) ? 1 : 0;
  // Column is where the icon or label begins. The root cell leaves space for lines and buttons
  // beside top-level nodes: level 1 with the root cell and indent 19 starts at 38.
  g.Column = (Node->Level() + rootCell) * FIndent;
  int x = g.Column;
  if (FImages) {
    g.Icon = TRect(x, top, x + FImages->Width() + 2, top + h);
    x = g.Icon.right;
  }
  int width = TextExtentOf(Font(), Node->Text()).cx + 4;
  // While the node is edited, the label grows to hold the text being typed.
  if (FEditing == Node) width = std::max(width, TextExtentOf(Font(), FEditText).cx + 8);
  g.Label = TRect(x, top, x + width, top + h);
  return g;
}

// X is ignored, so a point anywhere along a row finds its node. With top row 3 and height 17, Y =
// 40 is row 3 + 2 = 5.
TTreeNode* TCustomTreeView::GetNodeAt(int, int Y) {
  if (Y < 0 || Y >= ClientHeight()) return nullptr;
  return NodeAtRow(FTopRow + Y / std::max(1, ItemHeight()));
}

// Outside the client area the answers may combine, such as left and above for a point beyond the
// corner. Inside, the tests go from left to right, so each needs only its right-hand limit.
THitTests TCustomTreeView::GetHitTestInfoAt(int X, int Y) {
  THitTests outside;
  if (X < 0) outside.Include(htToLeft);
  if (X >= ClientWidth()) outside.Include(htToRight);
  if (Y < 0) outside.Include(htAbove);
  if (Y >= ClientHeight()) outside.Include(htBelow);
  if (!outside.Empty()) return outside;
  TTreeNode* node = GetNodeAt(X, Y);
  if (!node) return {htNowhere};
  TRowGeometry g = Geometry(node, FTopRow + Y / std::max(1, ItemHeight()));
  // The button cell is the strip one indent wide just before the column. With column 38 and indent
  // 19, X from 19 to 37 is the button and anything smaller is indent.
  if (X < g.Column - FIndent) return {htOnIndent};
  if (X < g.Column) return FShowButtons && node->HasChildren() ? THitTests{htOnButton} : THitTests{htOnIndent};
  if (FImages && X < g.Icon.right) return {htOnItem, htOnIcon};
  if (X < g.Label.right) return {htOnItem, htOnLabel};
  return {htOnRight};
}

// A node below a collapsed ancestor gives an empty rectangle. One that is merely scrolled away
// still gets its coordinates, which may lie outside the client area.
TRect TTreeNode::DisplayRect(bool TextOnly) const {
  TCustomTreeView* view = TreeView();
  int row = view->RowOf(this);
  if (row < 0) return TRect();
  TCustomTreeView::TRowGeometry g = view->Geometry(this, row);
  return TextOnly ? g.Label : g.Row;
}

void TTreeView::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Align", &TTreeView::Align, &TTreeView::SetAlign).Default(alNone);
  // The default is clWindow because the constructor sets that colour; the two have to stay in
  // step.
  B.Property("Color", &TTreeView::Color, &TTreeView::SetColor).OfType(TColorTypeInfo()).Default(clWindow);
  B.Property("HideSelection", &TTreeView::HideSelection, &TTreeView::SetHideSelection).Default(true);
  B.Property("Images", &TTreeView::Images, &TTreeView::SetImages);
  B.Property("Indent", &TTreeView::Indent, &TTreeView::SetIndent).Default(19);
  B.Property("ReadOnly", &TTreeView::ReadOnly, &TTreeView::SetReadOnly).Default(false);
  B.Property("RightClickSelect", &TTreeView::RightClickSelect, &TTreeView::SetRightClickSelect).Default(false);
  B.Property("ShowButtons", &TTreeView::ShowButtons, &TTreeView::SetShowButtons).Default(true);
  B.Property("ShowLines", &TTreeView::ShowLines, &TTreeView::SetShowLines).Default(true);
  B.Property("ShowRoot", &TTreeView::ShowRoot, &TTreeView::SetShowRoot).Default(true);
  B.Property("ToolTips", &TTreeView::ToolTips, &TTreeView::SetToolTips).Default(true);
}

}  // namespace vcl
