#pragma once
// TXEVMenuItem: an entry of a menu of the package. Items form a tree below the root item of a
// menu component; an item with children stands for a submenu and owns the native menu that
// shows them (Handle). The item keeps its own copy of its state and re-implements the tree
// operations on it; the platform's TMenuItem base gives the component side (owner, name,
// state) and the GroupIndex byte.
//
// Changes travel up: a setter calls MenuChanged, which tells OnChange; inside a list that is
// the parent's SubItemChanged, which rebuilds the parent's native menu when asked to and
// passes the news on to the grandparent (or, at the top of a menu bar, to the bar's
// ItemChanged). The default rebuild flag of the setters is True unless the item is loading or
// being destroyed.
#include <memory>
#include <optional>
#include <vector>

#include <vcl/ActnList.h>
#include <vcl/Classes.h>
#include <vcl/Graphics.h>
#include <vcl/Lists.h>
#include <vcl/Menus.h>
#include <vcl/Messages.h>
#include <win/WinDef.h>

#include <XEVBitmapItem.h>
#include <XEVMenuActionLink.h>
#include <XEVMenuTypes.h>
#include <XEVSubMenu.h>

class TXEVMenu;

class TXEVMenuItem : public vcl::TMenuItem {
  XEV_CLASS(TXEVMenuItem, vcl::TMenuItem)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);

  explicit TXEVMenuItem(vcl::TComponent* AOwner);
  ~TXEVMenuItem() override;

  // ---- Published properties ----
  const vcl::String& Caption() const { return FCaption; }
  void SetCaption(const vcl::String& Value);
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  bool Divider() const { return FDivider; }
  void SetDivider(bool Value);
  TXEVMenuBreak Break() const { return FBreak; }
  void SetBreak(TXEVMenuBreak Value);
  vcl::TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(vcl::TShortCut Value);
  // A value below -1 is ignored.
  vcl::Integer ImageIndex() const { return FImageIndex; }
  void SetImageIndex(vcl::Integer Value);
  vcl::Integer CheckedIndex() const { return FCheckedIndex; }
  void SetCheckedIndex(vcl::Integer Value);
  vcl::Integer DisabledImageIndex() const { return FDisabledImageIndex; }
  void SetDisabledImageIndex(vcl::Integer Value);
  vcl::THelpContext HelpContext() const { return FHelpContext; }
  void SetHelpContext(vcl::THelpContext Value) { FHelpContext = Value; }
  const vcl::String& Hint() const { return FHint; }
  void SetHint(const vcl::String& Value) { FHint = Value; }
  TXEVSystemItem SystemItem() const { return FSystemItem; }
  void SetSystemItem(TXEVSystemItem Value);
  // The item's own settings objects are made when first asked for (most items never show a
  // bitmap nor form a submenu), with their defaults; once made, they are never replaced.
  TXEVBitmapItem* AsBitmapItem() const;
  // Copies Value into the owned instance.
  void SetAsBitmapItem(TXEVBitmapItem* Value);
  // Whether the entry is drawn as its bitmap; asks without making the settings.
  bool IsBitmapEntry() const { return FAsBitmapItem && FAsBitmapItem->HasBitmap(); }
  // The settings of the submenu formed by the children. A popup menu points its root item at
  // settings of its own and restores the item's instance (OwnSubMenuDetails) before the item
  // goes; no other code re-points it. Null points back at the item's own instance.
  TXEVSubMenu* SubMenuDetails() const { return FSubMenuDetails ? FSubMenuDetails : OwnSubMenuDetails(); }
  void SetSubMenuDetails(TXEVSubMenu* Value) { FSubMenuDetails = Value; }
  TXEVSubMenu* OwnSubMenuDetails() const;
  vcl::TNotifyEvent OnClick;
  // Fired with the menu component as Sender when the entry is highlighted.
  vcl::TNotifyEvent OnSelect;

  // The linked action, or none. Assigning an action copies its values into the item (while the
  // action is being loaded only over values still at their defaults); assigning none unlinks the
  // item and leaves its values as they are.
  vcl::TBasicAction* Action() const;
  void SetAction(vcl::TBasicAction* Value);

  // Stored rules of the properties an action can supply: not stored while the action link
  // carries the value.
  bool IsCaptionStored() const;
  bool IsCheckedStored() const;
  bool IsEnabledStored() const;
  bool IsHintStored() const;
  bool IsHelpContextStored() const;
  bool IsImageIndexStored() const;
  bool IsShortCutStored() const;
  bool IsVisibleStored() const;
  bool IsOnClickStored() const;

  // ---- The tree ----
  // Raises EXEVMenuError "Menu inserted twice" when Item already has a parent, or the group
  // index error; the list is then as it was. An Index outside 0 .. Count fails with the list's
  // index error.
  void Insert(int Index, TXEVMenuItem* Item);
  void Add(TXEVMenuItem* Item);
  // Takes the child out without freeing it; EXEVMenuError "Menu index out of range".
  void Delete(int Index);
  // EXEVMenuError "Sub-menu is not in menu" when Item is not a child.
  void Remove(TXEVMenuItem* Item);
  int IndexOf(const TXEVMenuItem* Item) const;
  int Count() const;
  // Without a child list EXEVMenuError "Menu index out of range"; outside the list the list's
  // own index error.
  TXEVMenuItem* Items(int Index) const;
  int MenuIndex() const;
  // Moves the item inside its parent; Value is clamped to the list.
  void SetMenuIndex(int Value);
  TXEVMenuItem* Parent() const { return FParent; }

  // ---- Notification ----
  void MenuChanged(bool Rebuild) override;
  void SubItemChanged(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild);
  void SubMenuChange(vcl::TObject* Sender);
  // Whom the item tells of its changes: the parent's SubItemChanged while in a list, the
  // component's MenuChanged for a root item.
  TXEVMenuChangeEvent OnChange;

  // ---- Actions on the entry ----
  void Click() override;
  // The OnClick of system items: sends WM_SYSCOMMAND to the menu's window.
  void SystemClick(vcl::TObject* Sender);
  // Unchecks the radio siblings of the same group.
  void TurnSiblingsOff();

  // ---- The action link ----
  // The class of link SetAction creates; a descendant item may use a descendant link.
  virtual TXEVMenuActionLinkClass GetXEVActionLinkClass() const;
  // Copies the action's values into the item; with CheckDefaults only over values still at their
  // defaults. Does nothing unless the item's action is a TCustomAction.
  void ActionChange(vcl::TObject* Sender, bool CheckDefaults) override;
  // The link's OnChange: copies the values of Sender when it is the item's action.
  void DoActionChange(vcl::TObject* Sender);
  // Lets the linked action update itself, and through the link this item.
  void InitiateAction() override;
  // InitiateAction of every direct child, before their submenu opens.
  void InitiateActions();
  // A removed action unlinks the item.
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
  // Values left out of the form file because the action supplied them come from it again.
  void Loaded() override;

  // ---- Form files ----
  // Items are stored below their parent component: the menu for the top level, else the parent.
  bool HasParent() const override;
  void GetChildren(vcl::TGetChildProc Proc, vcl::TComponent* Root) override;
  // Leaves the current parent, then joins the root of a TXEVMenu or a TXEVMenuItem; any other
  // Value leaves the item without a parent.
  void SetParentComponent(vcl::TComponent* Value) override;
  // Moves Child (an item of this one) to Order, clamped to the list.
  void SetChildOrder(vcl::TComponent* Child, int Order) override;
  // The stream property ShortCutText, read into ShortCut and never written.
  void ReadShortCutText(vcl::TReader* Reader);
  void WriteShortCutText(vcl::TWriter* Writer);

  // ---- Queries ----
  TXEVMenu* GetXEVMenu() const;
  vcl::TComponent* GetParentComponent() const override;
  // Whether the item is an entry of a menu bar.
  bool ValidateType() const;
  bool HasImage() const;
  bool ImageInMenuNoRoot() const;
  // The image the entry shows in a state: the disabled image when disabled and set, else the
  // checked image when checked and set, else ImageIndex.
  vcl::Integer StateImageIndex(bool Disabled, bool Checked) const;
  // Width and height of the submenu the children form, from their measured sizes.
  vcl::TPoint GetSubSize() const;
  // False for an entry that a break before it (or its own) puts in a further column of its
  // submenu.
  bool InFirstColumn() const;

  // ---- Native menu ----
  win::WORD Command() const { return FCommand; }
  win::HMENU Handle() const { return FHandle; }
  // Builds the native menu on first request.
  win::HMENU GetHandle();
  void PopulateMenu();
  // Appends the item's entry, when it is visible.
  void AppendTo(win::HMENU Menu);
  void RebuildHandle();
  void ClearHandles();
  // Destroys the native menus of the descendants that are still alive though not attached to
  // this item's menu (a hidden entry's, or a submenu another menu took the place of).
  void DestroyDetachedMenus();
  // A menu component re-points its root at the window's system menu, and forgets the handle
  // when the window is re-created.
  void SetHandle(win::HMENU Value);

  // ---- Group index order and merging ----
  void VerifyGroupIndex(int Position, vcl::Byte Value);
  vcl::Byte HighestGroupBefore(int Position);
  // Shows Menu's children in this item's native menu (null ends the merge) and rebuilds it. A
  // guest is merged into one host at a time: taking Menu ends its merge into an earlier host.
  void MergeWith(TXEVMenuItem* Menu);
  TXEVMenuItem* Merged() const { return FMerged; }
  TXEVMenuItem* MergedWith() const { return FMergedWith; }

  // ---- Links to the component ----
  // Set on root items only, by the component that owns the root.
  TXEVMenu* Menu() const { return FMenu; }
  void SetMenu(TXEVMenu* Value) { FMenu = Value; }
  TXEVMenuActionLink* ActionLink() const { return FActionLink.get(); }

  // ---- Owner drawing ----
  // Answers WM_MEASUREITEM: writes the entry's size into Message's MEASUREITEMSTRUCT and keeps
  // it as MeasuredWidth and MeasuredHeight. Raises EInvalidOperation without a structure or
  // when the item is not in a menu.
  void MeasureMenuItem(vcl::TWMMeasureItem& Message);
  // Answers WM_DRAWITEM: paints the entry into rcItem of the request's hDC through an
  // off-screen bitmap, and nothing outside rcItem. Errors raised while painting propagate
  // after what was painted so far has been copied to hDC.
  void DrawMenuItem(vcl::TWMDrawItem& Message);
  // Copies the item's slice of its submenu's side bar into DC at R's left edge, rendering the
  // bar into the shared BarBitmap first unless it holds this submenu's bar already. Any error
  // comes out as Exception "Error drawing Menus".
  void DrawSideBar(win::HDC DC, const win::RECT& R);
  // Paints the submenu's colour and background bitmap onto Canvas, laid out over the whole
  // submenu; tiles outside the text area TopLeft .. BottomRight are skipped (a tile that lies
  // in the image column alone leaves the submenu colour there).
  void DrawSubMenuBackground(vcl::TCanvas* Canvas, const vcl::TPoint& TopLeft, const vcl::TPoint& BottomRight);

  // Written by measuring, read by GetSubSize.
  vcl::Integer MeasuredWidth() const { return FMeasuredWidth; }
  void SetMeasuredWidth(vcl::Integer Value) {
    FMeasuredWidth = Value;
    ChildSizeChanged();
  }
  vcl::Cardinal MeasuredHeight() const { return FMeasuredHeight; }
  void SetMeasuredHeight(vcl::Cardinal Value) {
    FMeasuredHeight = Value;
    ChildSizeChanged();
  }

 protected:
  void DefineProperties(vcl::TFiler* Filer) override;
  // Into a TCustomAction: enabled state, help context, hint, image index, caption, visibility
  // and the click handler (as OnExecute).
  void AssignTo(vcl::TPersistent* Dest) override;

  std::unique_ptr<TXEVMenuActionLink> FActionLink;

 private:
  bool DefaultRebuild() const;
  // Puts Item into the list at Index and links it to this item, without any check.
  void Attach(int Index, TXEVMenuItem* Item);
  // Whether a change of the child list must rebuild native entries.
  bool ShowsEntries() const;
  bool IsRootItem() const;
  bool MenuGoesWithItsOwner() const;
  vcl::String EntryText() const;

  // Changing the native menu entry by entry. While the menu follows the list one by one, a
  // change writes the one entry it concerns; otherwise the menu is rebuilt.
  bool EntriesFollowOneByOne() const;
  // The native position of the child at Index: the visible children before it.
  int EntryPosition(int Index) const;
  // The index of Child among the children, or -1.
  int ChildIndex(const vcl::TObject* Child) const;
  void WriteEntry(win::HMENU Menu, win::UINT Position, bool Replace);
  void InsertEntry(int Index);
  void UpdateEntry(int Index);
  // The child's visibility changed to Shown.
  void ShowEntry(TXEVMenuItem* Child, bool Shown);

  vcl::String FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FDefault = false;
  bool FRadioItem = false;
  bool FVisible = true;
  bool FDivider = false;
  // Items read from a form file were inserted: the native menu is filled once loading ends.
  bool FRebuildWhenLoaded = false;
  // The native menu holds exactly the visible children's entries, as building writes them, and
  // none of them has been measured since.
  bool FEntriesInStep = false;
  int FHiddenChildren = 0;
  TXEVMenuBreak FBreak = mbNone;
  vcl::TShortCut FShortCut = 0;
  vcl::Integer FImageIndex = -1;
  vcl::Integer FCheckedIndex = -1;
  vcl::Integer FDisabledImageIndex = -1;
  vcl::THelpContext FHelpContext = 0;
  vcl::String FHint;
  TXEVSystemItem FSystemItem = sicNone;
  // Made on first use (see AsBitmapItem).
  mutable std::unique_ptr<TXEVBitmapItem> FAsBitmapItem;
  mutable std::unique_ptr<TXEVSubMenu> FOwnSubMenuDetails;
  // Null while the item shows its own settings.
  TXEVSubMenu* FSubMenuDetails = nullptr;

  TXEVMenuItem* FParent = nullptr;
  std::unique_ptr<vcl::TList<TXEVMenuItem>> FItems;
  // The highest GroupIndex among the first Count children, as of the Changes-th group change.
  struct TGroupsSeen {
    unsigned Changes = 0;
    int Count = 0;
    vcl::Byte Highest = 0;
  } FGroupsSeen;
  win::HMENU FHandle = nullptr;
  win::WORD FCommand = 0;
  TXEVMenuItem* FMerged = nullptr;
  TXEVMenuItem* FMergedWith = nullptr;
  TXEVMenu* FMenu = nullptr;
  vcl::Integer FMeasuredWidth = 0;
  vcl::Cardinal FMeasuredHeight = 0;
  // What GetSubSize adds up, kept while the children, their measured sizes, visibility and
  // breaks stay as they are: every paint of an entry asks for it.
  mutable std::optional<vcl::TPoint> FSubSize;
  // Tells the parent that this child's part of its submenu's size changed.
  void ChildSizeChanged() {
    if (FParent) FParent->FSubSize.reset();
  }
};

// The merge walk: visits the children of First and of Second in group-index order, a group
// present in both lists taken from First only. Either item may be null (an empty list). Visit
// returns true to stop the walk.
using TXEVVisitItem = vcl::TClosure<bool(TXEVMenuItem* Item)>;
void IterateByGroup(const TXEVVisitItem& Visit, const TXEVMenuItem* First, const TXEVMenuItem* Second);
