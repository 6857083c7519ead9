/*
 * Builds the menu builder's window in code and opens it on a menu. ShowMenuBuilder keeps at most
 * one window: it makes a new one, has SetupMenuBuilder create the controls and connect their
 * events, stores the menu and its root item in the globals that the event handlers read, and fills
 * the tree from the items. A window already open on the same menu skips all that. In both cases it
 * is then given the designer and shown.
 */
#include <XEVMenuBuilder.h>

#include <vcl/Resources.h>

#include <designer/FormDesigner.h>

#include <XEVMenuBase.h>
#include <XEVMenuConst.h>
#include <XEVMenuItem.h>

using namespace vcl;

namespace {

// ButtonPanel must exist before the first call. Each button is 75 wide and the callers step Left
// by 76, so one pixel stays between them and the last ends at 232 + 75 = 307, inside the panel's
// 320.
TBitBtn* NewButton(TXEVMenuBuilder* Builder, const TResStringRec* Caption, int Left, const TNotifyEvent& OnClick) {
  auto* button = new TBitBtn(Builder);
  button->SetParent(Builder->ButtonPanel);
  button->SetCaption(LoadResString(Caption));
  button->SetBounds(Left, 4, 75, 25);
  button->OnClick = OnClick;
  return button;
}

// Adds to the end of the menu, so the order of the calls is the order on screen; TreePopupMenu
// must exist first. The caption "-" makes a separator, which gets an empty event.
void AddPopupItem(TXEVMenuBuilder* Builder, const String& Caption, const TNotifyEvent& OnClick) {
  auto* item = new TMenuItem(Builder);
  item->SetCaption(Caption);
  item->OnClick = OnClick;
  Builder->TreePopupMenu->Items()->Add(item);
}

}  // namespace

void TXEVMenuBuilder::SetupMenuBuilder() {
  SetCaption("XEV Menu Builder");
  SetHeight(240);
  SetWidth(320);
  SetBorderStyle(bsToolWindow);
  SetPosition(poScreenCenter);
  OnActivate = TNotifyEvent(this, &TXEVMenuBuilder::FormActivate);
  OnClose = TCloseEvent(this, &TXEVMenuBuilder::DoFormClose);

  ButtonPanel = new TPanel(this);
  ButtonPanel->SetParent(this);
  ButtonPanel->SetWidth(320);
  ButtonPanel->SetHeight(35);
  ButtonPanel->SetAlign(alTop);
  ButtonPanel->SetBevelOuter(bvNone);
  AddButton = NewButton(this, &SBuilderAdd, 4, TNotifyEvent(this, &TXEVMenuBuilder::AddButtonClick));
  InsertButton = NewButton(this, &SBuilderInsert, 80, TNotifyEvent(this, &TXEVMenuBuilder::InsertButtonClick));
  DeleteButton = NewButton(this, &SBuilderDelete, 156, TNotifyEvent(this, &TXEVMenuBuilder::DeleteButtonClick));
  TestButton = NewButton(this, &SBuilderTest, 232, TNotifyEvent(this, &TXEVMenuBuilder::TestButtonClick));

  XEVMenuTree = new TTreeView(this);
  XEVMenuTree->SetParent(this);
  XEVMenuTree->SetAlign(alClient);
  // The commands act on the selected node, so it stays marked while a button or another window has
  // the focus.
  XEVMenuTree->SetHideSelection(false);
  XEVMenuTree->SetParentFont(false);
  XEVMenuTree->SetParentColor(false);
  XEVMenuTree->SetToolTips(false);
  // The destructor clears this event and OnEdited, as the tree is destroyed after the builder's
  // own part.
  XEVMenuTree->OnGetSelectedIndex = TTVExpandedEvent(this, &TXEVMenuBuilder::XEVMenuTreeGetSelectedIndex);
  XEVMenuTree->OnEdited = TTVEditedEvent(this, &TXEVMenuBuilder::XEVMenuTreeEdited);
  XEVMenuTree->OnDblClick = TNotifyEvent(this, &TXEVMenuBuilder::XEVMenuTreeDblClick);
  XEVMenuTree->OnMouseDown = TMouseEvent(this, &TXEVMenuBuilder::XEVMenuTreeMouseDown);
  XEVMenuTree->OnDragDrop = TDragDropEvent(this, &TXEVMenuBuilder::XEVMenuTreeDragDrop);
  XEVMenuTree->OnDragOver = TDragOverEvent(this, &TXEVMenuBuilder::XEVMenuTreeDragOver);
  XEVMenuTree->OnKeyDown = TKeyEvent(this, &TXEVMenuBuilder::DoKeyDown);

  TreePopupMenu = new TPopupMenu(this);
  AddPopupItem(this, LoadResString(&SBuilderAddItem), TNotifyEvent(this, &TXEVMenuBuilder::AddButtonClick));
  AddPopupItem(this, LoadResString(&SBuilderInsertItem), TNotifyEvent(this, &TXEVMenuBuilder::InsertButtonClick));
  AddPopupItem(this, LoadResString(&SBuilderDeleteItem), TNotifyEvent(this, &TXEVMenuBuilder::DeleteButtonClick));
  AddPopupItem(this, "-", TNotifyEvent());
  AddPopupItem(this, LoadResString(&SAboutMenus), TNotifyEvent(this, &TXEVMenuBuilder::DoAbout));
  XEVMenuTree->SetPopupMenu(TreePopupMenu);
}

void ShowMenuBuilder(TXEVMenuItem* TopItem, TXEVMenu* Menu, designer::IFormDesigner* Designer) {
  if (!TopItem || !Menu) throw designer::EDesignError("The menu builder needs a menu and its items");
  // The builder edits one menu at a time; a window closing (MenuOwner cleared) is replaced too.
  if (Menu != MenuOwner) delete XEVMenuBuilder;
  // Deleting the old window has set XEVMenuBuilder to null in its destructor, so a change of menu
  // takes the branch that makes a new one.
  if (XEVMenuBuilder) {
    XEVMenuBuilder->BringToFront();
  } else {
    XEVMenuBuilder = new TXEVMenuBuilder(Application);
    XEVMenuBuilder->SetupMenuBuilder();
    // Set before the tree is filled: SetNodeImage returns at once while MenuOwner is null, and the
    // nodes would get no images.
    MenuOwner = Menu;
    INTopMenuItem = TopItem;
    TTreeView* tree = XEVMenuBuilder->XEVMenuTree;
    // Added without an item, which is how NodeItem gives null for the menu's own node.
    TTreeNode* root = tree->Items()->Add(nullptr, Menu->Name());
    XEVMenuBuilder->BuildMenuStructure(TopItem, root);
    tree->SetFont(Menu->MenuFont());
    // Opens the first level only; deeper submenus stay folded.
    root->Expand(false);
    root->SetImageIndex(-1);
    root->SetSelectedIndex(-1);
  }
  // Also done for a window that was only brought forward, so that it works with the designer of
  // the latest call.
  XEVMenuBuilder->SetDesigner(Designer);
  for (TControl* control :
       {static_cast<TControl*>(XEVMenuBuilder), static_cast<TControl*>(XEVMenuBuilder->XEVMenuTree)}) {
    control->SetShowHint(false);
    control->SetParentShowHint(false);
  }
  XEVMenuBuilder->Show();
}
