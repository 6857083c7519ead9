// Painting the tree view in the classic style: dotted lines, boxed expand buttons, images, and
// the selected label filled with the highlight colour.

#include <vcl/ComCtrls.h>

#include "TreeViewGeometry.h"

namespace vcl {

win::SIZE TextExtentOf(TFont* Font, const String& Text) {
  TBitmap scratch;
  scratch.SetSize(1, 1);
  scratch.Canvas()->SetFont(Font);
  return scratch.Canvas()->TextExtent(Text);
}

namespace {
// Lines are dotted: every other pixel, on the same checkerboard wherever they run.
void DottedVertical(TCanvas* Canvas, int X, int Top, int Bottom, TColor Color) {
  for (int y = Top; y < Bottom; ++y)
    if (((X + y) & 1) == 0) Canvas->SetPixels(X, y, Color);
}

void DottedHorizontal(TCanvas* Canvas, int Left, int Right, int Y, TColor Color) {
  for (int x = Left; x < Right; ++x)
    if (((x + Y) & 1) == 0) Canvas->SetPixels(x, Y, Color);
}

// A 9 x 9 box with a minus, and a plus when collapsed.
void ExpandButton(TCanvas* Canvas, int CX, int CY, bool Expanded, TColor Back) {
  Canvas->Pen()->SetColor(clBtnShadow);
  Canvas->Brush()->SetColor(Back);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Rectangle(CX - 4, CY - 4, CX + 5, CY + 5);
  Canvas->Pen()->SetColor(clWindowText);
  Canvas->MoveTo(CX - 2, CY);
  Canvas->LineTo(CX + 3, CY);
  if (Expanded) return;
  Canvas->MoveTo(CX, CY - 2);
  Canvas->LineTo(CX, CY + 3);
}
}  // namespace

void TCustomTreeView::Paint(TCanvas* Canvas, const TRect& Rect) {
  Canvas->Brush()->SetColor(Color());
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->FillRect(Rect);
  int h = ItemHeight();
  int row = FTopRow;
  for (TTreeNode* node = NodeAtRow(FTopRow); node && (row - FTopRow) * h < Rect.bottom;
       node = node->GetNextVisible(), ++row)
    PaintRow(Canvas, node, row);
}

void TCustomTreeView::PaintRow(TCanvas* Canvas, TTreeNode* Node, int Row) {
  TRowGeometry g = Geometry(Node, Row);
  int mid = g.Row.top + g.Row.Height() / 2;
  int cell = g.Column - FIndent / 2;  // the centre of the button cell
  bool hasCell = g.Column >= FIndent;
  TColor lineColor = ColorToRGB(clBtnShadow);
  if (FShowLines && hasCell) {
    bool first = Node == FNodes->GetFirstNode();
    DottedVertical(Canvas, cell, first ? mid : g.Row.top, Node->GetNextSibling() ? g.Row.bottom : mid + 1, lineColor);
    DottedHorizontal(Canvas, cell, g.Column, mid, lineColor);
    // The lines of the ancestors that have siblings still to come pass through this row.
    int x = cell;
    for (TTreeNode* p = Node->Parent(); p; p = p->Parent()) {
      x -= FIndent;
      if (x >= 0 && p->GetNextSibling()) DottedVertical(Canvas, x, g.Row.top, g.Row.bottom, lineColor);
    }
  }
  if (FShowButtons && hasCell && Node->HasChildren()) ExpandButton(Canvas, cell, mid, Node->Expanded(), Color());

  bool selected = Node == FSelected || Node == FDropTarget;
  if (FImages) {
    if (OnGetImageIndex) OnGetImageIndex(this, Node);
    if (OnGetSelectedIndex) OnGetSelectedIndex(this, Node);
    int index = selected && Node == FSelected ? Node->SelectedIndex() : Node->ImageIndex();
    FImages->Draw(Canvas, g.Icon.left, g.Row.top + (g.Row.Height() - FImages->Height()) / 2, index);
  } else if (OnGetSelectedIndex) {
    OnGetSelectedIndex(this, Node);
  }

  TRect label = g.Label;
  Canvas->SetFont(Font());
  if (FEditing == Node) {
    // The edit box: the text being typed on white in a black frame, the caret after it.
    Canvas->Pen()->SetColor(clBlack);
    Canvas->Brush()->SetColor(clWhite);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Rectangle(label.left, label.top, label.right, label.bottom);
    Canvas->Font()->SetColor(clBlack);
    Canvas->Brush()->SetStyle(bsClear);
    int textTop = label.top + (label.Height() - Canvas->TextHeight("Wg")) / 2;
    Canvas->TextOut(label.left + 2, textTop, FEditText);
    int caret = label.left + 2 + Canvas->TextWidth(FEditText);
    Canvas->MoveTo(caret, label.top + 2);
    Canvas->LineTo(caret, label.bottom - 2);
    return;
  }
  bool focused = Focused() || Node == FDropTarget;
  if (selected && (focused || !FHideSelection)) {
    Canvas->Brush()->SetColor(focused ? clHighlight : clBtnFace);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->FillRect(label);
    Canvas->Font()->SetColor(focused ? clHighlightText : clWindowText);
  }
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->TextOut(label.left + 2, label.top + (label.Height() - Canvas->TextHeight("Wg")) / 2, Node->Text());
}

}  // namespace vcl
