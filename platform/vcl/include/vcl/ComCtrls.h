#pragma once
// TTreeView: the classic tree of text nodes with images, dotted lines and expand buttons, with
// selection, in-place editing, keyboard navigation and dragging; TTreeNodes and TTreeNode, its
// nodes.
//
// Geometry. Every shown node has a row ItemHeight() high, the rows stacked from the top item down.
// A node of level L (top-level nodes are level 0) has its column at (L + R) * Indent, where R is 1
// when ShowRoot and either ShowLines or ShowButtons are set, else 0; its expand button and its
// lines live in the Indent-wide cell left of the column. From the column on come the image (when
// the view has Images: the image list's width plus 2) and the label, the text plus 2 pixels on
// each side. GetHitTestInfoAt names the part of a row a point falls on.
//
// Keyboard: Up and Down move the selection by shown row, Home and End to the first and last shown
// node, Left collapses an expanded node or goes to the parent, Right expands a collapsed node or
// goes to its first child, Add and Subtract expand and collapse, F2 starts editing the selected
// node's text. While a text is edited the keys go to the edit box: characters are typed at its
// end, Backspace takes the last one out, Enter ends the edit and keeps the text, Esc ends it and
// drops the text; a click elsewhere also ends it and keeps the text.
#include <memory>
#include <vector>

#include <vcl/Controls.h>
#include <vcl/ImgList.h>

namespace vcl {

class TTreeNode;
class TTreeNodes;
class TCustomTreeView;

enum THitTest {
  htAbove,
  htBelow,
  htNowhere,
  htOnItem,
  htOnButton,
  htOnIcon,
  htOnIndent,
  htOnLabel,
  htOnRight,
  htOnStateIcon,
  htToLeft,
  htToRight
};
using THitTests = TSet<THitTest>;

enum TNodeAttachMode { naAdd, naAddFirst, naAddChild, naAddChildFirst, naInsert };

using TTVChangedEvent = TClosure<void(TObject* Sender, TTreeNode* Node)>;
using TTVChangingEvent = TClosure<void(TObject* Sender, TTreeNode* Node, bool& AllowChange)>;
using TTVEditingEvent = TClosure<void(TObject* Sender, TTreeNode* Node, bool& AllowEdit)>;
using TTVEditedEvent = TClosure<void(TObject* Sender, TTreeNode* Node, String& S)>;
using TTVExpandedEvent = TClosure<void(TObject* Sender, TTreeNode* Node)>;

class TTreeNode : public TPersistent {
  XEV_CLASS(TTreeNode, TPersistent)
  explicit TTreeNode(TTreeNodes* AOwner);
  ~TTreeNode() override;

  TTreeNodes* Owner() const { return FOwner; }
  TCustomTreeView* TreeView() const;

  const String& Text() const { return FText; }
  void SetText(const String& Value);
  void* Data() const { return FData; }
  void SetData(void* Value) { FData = Value; }
  Integer ImageIndex() const { return FImageIndex; }
  void SetImageIndex(Integer Value);
  Integer SelectedIndex() const { return FSelectedIndex; }
  void SetSelectedIndex(Integer Value);

  // The parent node; nullptr for a top-level node.
  TTreeNode* Parent() const;
  int Count() const { return static_cast<int>(FChildren.size()); }
  // Raises EListError for an index outside 0 .. Count - 1.
  TTreeNode* Item(int Index) const;
  bool HasChildren() const { return !FChildren.empty(); }
  // Position among the siblings.
  int Index() const;
  int Level() const;
  // Position in the whole tree, parents before children.
  int AbsoluteIndex() const;
  bool HasAsParent(const TTreeNode* Value) const;

  TTreeNode* GetFirstChild() const { return FChildren.empty() ? nullptr : FChildren.front().get(); }
  TTreeNode* GetLastChild() const { return FChildren.empty() ? nullptr : FChildren.back().get(); }
  TTreeNode* GetNextSibling() const;
  TTreeNode* GetPrevSibling() const;
  // The next and previous node of the whole tree, parents before children.
  TTreeNode* GetNext() const;
  TTreeNode* GetPrev() const;
  // The next and previous shown node (all its parents expanded).
  TTreeNode* GetNextVisible() const;
  TTreeNode* GetPrevVisible() const;
  bool IsVisible() const;

  bool Expanded() const { return FExpanded; }
  void SetExpanded(bool Value);
  void Expand(bool Recurse);
  void Collapse(bool Recurse);
  bool Selected() const;
  void SetSelected(bool Value);
  // Expands the parents so that the node is shown, and scrolls it into view.
  void MakeVisible();

  // Moves the node (with its children) relative to Destination: naAdd as the last of
  // Destination's siblings, naAddFirst as the first, naAddChild as Destination's last child,
  // naAddChildFirst as its first, naInsert in front of it. Moving a node below itself raises
  // EInvalidOperation.
  void MoveTo(TTreeNode* Destination, TNodeAttachMode Mode);
  // Deletes the node and its children.
  void Delete();
  void DeleteChildren();
  // Starts editing the text in place; false when the view refuses (ReadOnly, OnEditing).
  bool EditText();
  void EndEdit(bool Cancel);
  // The row (TextOnly: the label) in the view's client coordinates; empty when not shown.
  TRect DisplayRect(bool TextOnly) const;

 private:
  friend class TTreeNodes;
  friend class TCustomTreeView;
  void Changed();

  TTreeNodes* FOwner;
  TTreeNode* FParentNode = nullptr;  // the hidden root for top-level nodes
  std::vector<std::unique_ptr<TTreeNode>> FChildren;
  String FText;
  void* FData = nullptr;
  Integer FImageIndex = -1;
  Integer FSelectedIndex = -1;
  bool FExpanded = false;
};

class TTreeNodes : public TPersistent {
  XEV_CLASS(TTreeNodes, TPersistent)
  explicit TTreeNodes(TCustomTreeView* AOwner);
  ~TTreeNodes() override;

  TCustomTreeView* Owner() const { return FOwner; }
  // Every node of the tree.
  int Count() const;
  // By absolute index; raises EListError outside 0 .. Count - 1.
  TTreeNode* Item(int Index) const;
  TTreeNode* GetFirstNode() const { return FRoot->GetFirstChild(); }

  // Sibling nullptr stands for the top level.
  TTreeNode* Add(TTreeNode* Sibling, const String& S) { return AddObject(Sibling, S, nullptr); }
  TTreeNode* AddObject(TTreeNode* Sibling, const String& S, void* Ptr);
  TTreeNode* AddFirst(TTreeNode* Sibling, const String& S);
  TTreeNode* AddChild(TTreeNode* Parent, const String& S) { return AddChildObject(Parent, S, nullptr); }
  TTreeNode* AddChildObject(TTreeNode* Parent, const String& S, void* Ptr);
  TTreeNode* AddChildFirst(TTreeNode* Parent, const String& S);
  // In front of Sibling (at the end of the top level for nullptr).
  TTreeNode* Insert(TTreeNode* Sibling, const String& S) { return InsertObject(Sibling, S, nullptr); }
  TTreeNode* InsertObject(TTreeNode* Sibling, const String& S, void* Ptr);
  void Delete(TTreeNode* Node);
  void Clear();

  // Painting waits until the last EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return FUpdateCount > 0; }

 private:
  friend class TTreeNode;
  friend class TCustomTreeView;
  // Puts Node into Parent's children at Index (-1: at the end).
  TTreeNode* Attach(std::unique_ptr<TTreeNode> Node, TTreeNode* Parent, int Index);
  std::unique_ptr<TTreeNode> Detach(TTreeNode* Node);
  TTreeNode* NewNode(TTreeNode* Parent, int Index, const String& S, void* Ptr);

  TCustomTreeView* FOwner;
  std::unique_ptr<TTreeNode> FRoot;
  int FUpdateCount = 0;
};

class TCustomTreeView : public TWinControl {
  XEV_CLASS(TCustomTreeView, TWinControl)
  explicit TCustomTreeView(TComponent* AOwner);
  ~TCustomTreeView() override;

  TTreeNodes* Items() const { return FNodes.get(); }
  TTreeNode* Selected() const { return FSelected; }
  // Asks OnChanging, selects, shows the node and tells OnChange; nullptr clears the selection.
  void SetSelected(TTreeNode* Value);
  // The node in the first shown row.
  TTreeNode* TopItem() const;
  void SetTopItem(TTreeNode* Value);
  TTreeNode* DropTarget() const { return FDropTarget; }
  void SetDropTarget(TTreeNode* Value);

  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);
  Integer Indent() const { return FIndent; }
  void SetIndent(Integer Value);
  bool ShowLines() const { return FShowLines; }
  void SetShowLines(bool Value);
  bool ShowButtons() const { return FShowButtons; }
  void SetShowButtons(bool Value);
  bool ShowRoot() const { return FShowRoot; }
  void SetShowRoot(bool Value);
  // The selection of an unfocused view is shown (in the button face colour) unless HideSelection.
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }
  bool ToolTips() const { return FToolTips; }
  void SetToolTips(bool Value) { FToolTips = Value; }
  bool RightClickSelect() const { return FRightClickSelect; }
  void SetRightClickSelect(bool Value) { FRightClickSelect = Value; }

  Integer ItemHeight();
  // The node of the row at (X, Y) in client coordinates, whatever the part of the row; nullptr
  // off the rows.
  TTreeNode* GetNodeAt(int X, int Y);
  THitTests GetHitTestInfoAt(int X, int Y);
  bool IsEditing() const { return FEditing != nullptr; }
  // The text in the edit box while editing.
  const String& EditingText() const { return FEditText; }
  void FullExpand();
  void FullCollapse();

  TTVChangedEvent OnChange;
  TTVChangingEvent OnChanging;
  TTVEditingEvent OnEditing;
  TTVEditedEvent OnEdited;
  TTVExpandedEvent OnExpanded;
  TTVExpandedEvent OnCollapsed;
  TTVExpandedEvent OnGetImageIndex;
  TTVExpandedEvent OnGetSelectedIndex;
  TTVExpandedEvent OnDeletion;

  void Paint(TCanvas* Canvas, const TRect& Rect) override;
  void WndProc(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  void KeyDown(Word& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DblClick() override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  struct TRowGeometry;
  TRowGeometry Geometry(const TTreeNode* Node, int Row);
  int RowOf(const TTreeNode* Node) const;
  TTreeNode* NodeAtRow(int Row) const;
  int ShownRowCount() const;
  void ScrollIntoView(const TTreeNode* Node);
  bool BeginEdit(TTreeNode* Node);
  void FinishEdit(bool Cancel);
  bool EditKey(TMessage& Message);
  void NodeChanged();
  void NodeDeleting(TTreeNode* Node);
  void PaintRow(TCanvas* Canvas, TTreeNode* Node, int Row);
  void ImagesChanged(TObject* Sender);

  std::unique_ptr<TTreeNodes> FNodes;
  TTreeNode* FSelected = nullptr;
  TTreeNode* FDropTarget = nullptr;
  TTreeNode* FEditing = nullptr;
  String FEditText;
  int FTopRow = 0;
  TCustomImageList* FImages = nullptr;
  std::unique_ptr<TChangeLink> FImageLink;
  Integer FIndent = 19;
  bool FShowLines = true;
  bool FShowButtons = true;
  bool FShowRoot = true;
  bool FHideSelection = true;
  bool FReadOnly = false;
  bool FToolTips = true;
  bool FRightClickSelect = false;
  bool FDestroying = false;
};

class TTreeView : public TCustomTreeView {
  XEV_CLASS(TTreeView, TCustomTreeView)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  using TCustomTreeView::TCustomTreeView;
};

}  // namespace vcl
