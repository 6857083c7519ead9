#pragma once
// TXEVMenuBuilder: the menu builder, a modeless design window that edits the item tree of one
// menu component as a tree view. The first node stands for the menu (its text is the menu's Name,
// no item); below it every item has a node, in item order, to any depth, the item in the node's
// Data. A node's index among its siblings is its item's index in the parent item's list.
//
// There is at most one builder. ShowMenuBuilder opens it (or brings it forward); it closes when
// the user closes it, when the edited menu is deleted, when any designed form closes, or when it
// is opened on another menu. It keeps the designer's selection on the item of the selected node
// (the menu for the first node), and renews its node texts and images whenever the designer
// reports a modification. Items added, moved or deleted by other means are not followed.
#include <vcl/ComCtrls.h>
#include <vcl/Controls.h>
#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/Menus.h>
#include <vcl/StdCtrls.h>

#include <designer/FormDesigner.h>

#include <XEVKMenuDsgnWnd.h>

class TXEVMenu;
class TXEVMenuItem;

class TXEVMenuBuilder : public TXEVMenuDsgnWnd {
  XEV_CLASS(TXEVMenuBuilder, TXEVMenuDsgnWnd)
  using TXEVMenuDsgnWnd::TXEVMenuDsgnWnd;
  ~TXEVMenuBuilder() override;

  // Made by SetupMenuBuilder, owned by the window.
  vcl::TPanel* ButtonPanel = nullptr;
  vcl::TTreeView* XEVMenuTree = nullptr;
  vcl::TBitBtn* TestButton = nullptr;
  vcl::TBitBtn* DeleteButton = nullptr;
  vcl::TBitBtn* AddButton = nullptr;
  vcl::TBitBtn* InsertButton = nullptr;
  vcl::TPopupMenu* TreePopupMenu = nullptr;

  // ---- Designer notices ----
  void Activated() override;
  void ComponentDeleted(designer::IPersistent* Item) override;
  void FormClosed(vcl::TCustomForm* Form) override;
  void FormModified() override;

  // Lays the window out: the button panel with Add, Insert, Delete and Test, the tree view below
  // it and the tree's context menu.
  void SetupMenuBuilder();
  // Adds a node below Node for every sub-item of Item, recursively, then sets Node's image.
  void BuildMenuStructure(TXEVMenuItem* Item, vcl::TTreeNode* Node);
  // The image of Node's item from the menu's Images: the disabled image of a disabled item, the
  // checked one of a checked item, else its ImageIndex. Nothing for the first node or without
  // Images.
  void SetNodeImage(vcl::TTreeNode* Node);

  // ---- Event handlers (Sender is ignored) ----
  void FormActivate(vcl::TObject* Sender);
  void DoFormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
  void AddButtonClick(vcl::TObject* Sender);
  void InsertButtonClick(vcl::TObject* Sender);
  void DeleteButtonClick(vcl::TObject* Sender);
  void TestButtonClick(vcl::TObject* Sender);
  void DoAbout(vcl::TObject* Sender);
  void XEVMenuTreeGetSelectedIndex(vcl::TObject* Sender, vcl::TTreeNode* Node);
  // Raises EXEVMenuError "This MenuItem can not have the new Name" when the caption cannot take
  // S (the first node, or a caption setter that raises); S is then the node's old text again.
  void XEVMenuTreeEdited(vcl::TObject* Sender, vcl::TTreeNode* Node, vcl::String& S);
  void XEVMenuTreeDblClick(vcl::TObject* Sender);
  void XEVMenuTreeMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
  void XEVMenuTreeDragDrop(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y);
  void XEVMenuTreeDragOver(vcl::TObject* Sender, vcl::TObject* Source, int X, int Y, vcl::TDragState State,
                           bool& Accept);
  void DoKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);

 private:
  // The item a node stands for; nullptr for the first node.
  static TXEVMenuItem* NodeItem(const vcl::TTreeNode* Node);
  bool IsRootNode(const vcl::TTreeNode* Node) const;
  // The designer, once the window still edits a menu; nullptr while it is closing.
  designer::IFormDesigner* EditingDesigner() const;
  // Puts the designer's selection on the node's item, or on the menu for the first node.
  void SelectInDesigner(vcl::TTreeNode* Node);
  // Gives a new node the item's caption, no image and the selection.
  void ShowNewNode(vcl::TTreeNode* Node);
  void ReleaseForClosing();
};

// Opens the builder on Menu (whose root item is TopItem), with Designer as its designer; a builder
// open on another menu is freed first, one open on Menu is only brought forward.
void ShowMenuBuilder(TXEVMenuItem* TopItem, TXEVMenu* Menu, designer::IFormDesigner* Designer);

// The one builder window, or null; the menu it edits (null once the window is closing) and that
// menu's root item.
extern TXEVMenuBuilder* XEVMenuBuilder;
extern TXEVMenu* MenuOwner;
extern TXEVMenuItem* INTopMenuItem;
