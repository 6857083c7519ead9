#pragma once
// The class library's menu classes: TMenuItem, TMenu, TMainMenu and TPopupMenu.
//
// These classes are the menu model of the library: an item tree with captions, states, shortcuts,
// actions and click handlers, read from and written to form files. They build no native menus of
// their own; GetHandle is the seam where a descendant that does (an owner-drawn menu component)
// supplies one, and Popup and IsShortCut are virtual so that such a descendant can take them over.
//
// Items: a menu owns its root item (Items); the root's children are the top-level entries. An
// item's children are owned by a component (the form, in a form file) and held by their parent
// item, which frees them when it is freed.
#include <memory>
#include <vector>

#include <win/WinDef.h>

#include <vcl/ActnList.h>
#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/Messages.h>
#include <vcl/System.h>
#include <vcl/TypInfo.h>

namespace vcl {

class TMenu;
class TMenuItem;
class TCustomImageList;

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };
XEV_ENUM_TYPEINFO(TMenuBreak, mbNone, mbBreak, mbBarBreak)
enum TPopupAlignment { paLeft, paRight, paCenter };
XEV_ENUM_TYPEINFO(TPopupAlignment, paLeft, paRight, paCenter)
enum TTrackButton { tbRightButton, tbLeftButton };
XEV_ENUM_TYPEINFO(TTrackButton, tbRightButton, tbLeftButton)

XEV_DECLARE_EXCEPTION(EMenuError, Exception);

using TMenuChangeEvent = TClosure<void(TObject* Sender, TMenuItem* Source, bool Rebuild)>;

// The link of a platform menu item to its action.
class TMenuActionLink : public TActionLink {
  XEV_CLASS(TMenuActionLink, TActionLink)
  // Raises EInvalidCast for a client that is not a TMenuItem.
  void AssignClient(TObject* AClient) override;
  bool IsCaptionLinked() override;
  bool IsCheckedLinked() override;
  bool IsEnabledLinked() override;
  bool IsHelpContextLinked() override;
  bool IsHintLinked() override;
  bool IsImageIndexLinked() override;
  bool IsShortCutLinked() override;
  bool IsVisibleLinked() override;
  bool IsOnExecuteLinked() override;
  void SetCaption(const String& Value) override;
  void SetChecked(bool Value) override;
  void SetEnabled(bool Value) override;
  void SetHelpContext(THelpContext Value) override;
  void SetHint(const String& Value) override;
  void SetImageIndex(Integer Value) override;
  void SetShortCut(TShortCut Value) override;
  void SetVisible(bool Value) override;
  void SetOnExecute(const TNotifyEvent& Value) override;

 protected:
  TMenuItem* FClient = nullptr;
};

class TMenuItem : public TComponent {
  XEV_CLASS(TMenuItem, TComponent)
  static void DescribeProperties(TPropertyListBuilder& Builder);

  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& Value);
  bool Checked() const { return FChecked; }
  // Checking a radio item unchecks the other radio items of its group under the same parent.
  void SetChecked(bool Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool Value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  Byte GroupIndex() const { return FGroupIndex; }
  // Raises EMenuError when an item before this one under the same parent has a higher group.
  void SetGroupIndex(Byte Value);
  // Counts the changes of any item's GroupIndex, so that a menu may keep what it learned of its
  // items' groups until one of them changes.
  static unsigned GroupIndexChanges();
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut Value);
  const String& Hint() const { return FHint; }
  void SetHint(const String& Value);
  THelpContext HelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value);
  Integer ImageIndex() const { return FImageIndex; }
  void SetImageIndex(Integer Value);
  TMenuBreak Break() const { return FBreak; }
  void SetBreak(TMenuBreak Value);

  TBasicAction* Action() const { return FActionLink ? FActionLink->Action() : nullptr; }
  // Links the item to Value (copying the action's values into the item); nullptr unlinks it
  // and leaves the item's values as they are.
  void SetAction(TBasicAction* Value);
  TMenuActionLink* ActionLink() const { return FActionLink.get(); }

  TNotifyEvent OnClick;

  // The tree.
  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises EMenuError for an index outside 0 .. Count - 1.
  TMenuItem* Items(int Index) const;
  int IndexOf(const TMenuItem* Item) const;
  TMenuItem* Parent() const { return FParent; }
  // Raises EMenuError when Item already has a parent.
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  // Takes the item at Index out of this item; it is not freed.
  void Delete(int Index);
  void Remove(TMenuItem* Item);
  // Frees every child.
  void Clear();
  int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
  void SetMenuIndex(int Value);
  // The menu whose tree holds this item; nullptr for an item outside a menu.
  TMenu* GetParentMenu() const;

  // Runs the click handler, or the action's execute when the handler is the action's.
  virtual void Click();
  // Lets the linked action update itself (and with it this item).
  virtual void InitiateAction();
  // Copies the action's values into the item; with CheckDefaults only over values still at their
  // defaults.
  virtual void ActionChange(TObject* Sender, bool CheckDefaults);

  bool IsCaptionStored() const;
  bool IsCheckedStored() const;
  bool IsEnabledStored() const;
  bool IsHintStored() const;
  bool IsHelpContextStored() const;
  bool IsImageIndexStored() const;
  bool IsShortCutStored() const;
  bool IsVisibleStored() const;
  bool IsOnClickStored() const;

  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int Order) override;
  bool HasParent() const override;
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

 protected:
  // Tells the menu that holds the item of a change; Rebuild when the tree changed.
  virtual void MenuChanged(bool Rebuild);

 private:
  friend class TMenu;
  void DoActionChange(TObject* Sender);
  void TurnSiblingsOff();

  String FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FDefault = false;
  bool FRadioItem = false;
  bool FVisible = true;
  Byte FGroupIndex = 0;
  TShortCut FShortCut = 0;
  String FHint;
  THelpContext FHelpContext = 0;
  Integer FImageIndex = -1;
  TMenuBreak FBreak = mbNone;
  std::unique_ptr<TMenuActionLink> FActionLink;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on a menu's root item only
};

class TMenu : public TComponent {
  XEV_CLASS(TMenu, TComponent)
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;

  // The root item; created and owned by the menu.
  TMenuItem* Items() const { return FItems; }
  TCustomImageList* Images() const { return FImages; }
  void SetImages(TCustomImageList* Value);
  bool OwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool Value) { FOwnerDraw = Value; }

  // The native menu of this menu. The model has none and answers 0; a descendant that builds
  // native menus returns its own.
  virtual win::HMENU GetHandle();
  // The window the menu's messages go to; 0 when none was given.
  win::HWND WindowHandle() const { return FWindowHandle; }
  void SetWindowHandle(win::HWND Value) { FWindowHandle = Value; }

  // Clicks the enabled item whose shortcut the key message carries (modifiers from the key
  // state, Alt from KeyData); true when an item has that shortcut.
  virtual bool IsShortCut(TWMKey& Message);
  // The item whose shortcut is ShortCut, depth first, parents before children; nullptr if none.
  TMenuItem* FindShortCutItem(TShortCut ShortCut) const;

  // Called for every change in the item tree: Source is the changed item (nullptr for the
  // root), Rebuild tells a change of the tree itself. Fires OnChange.
  virtual void MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild);
  TMenuChangeEvent OnChange;

  void GetChildren(TGetChildProc Proc, TComponent* Root) override;
  void SetChildOrder(TComponent* Child, int Order) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TMenuItem* FItems = nullptr;
  TCustomImageList* FImages = nullptr;
  bool FOwnerDraw = false;
  win::HWND FWindowHandle = nullptr;
};

// A form's menu bar.
class TMainMenu : public TMenu {
  XEV_CLASS(TMainMenu, TMenu)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  using TMenu::TMenu;

  bool AutoMerge() const { return FAutoMerge; }
  void SetAutoMerge(bool Value) { FAutoMerge = Value; }

 private:
  bool FAutoMerge = false;
};

// A context menu, shown at a screen point with Popup.
class TPopupMenu : public TMenu {
  XEV_CLASS(TPopupMenu, TMenu)
  static void DescribeProperties(TPropertyListBuilder& Builder);
  explicit TPopupMenu(TComponent* AOwner);

  TPopupAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }
  THelpContext HelpContext() const { return FHelpContext; }
  void SetHelpContext(THelpContext Value) { FHelpContext = Value; }
  TTrackButton TrackButton() const { return FTrackButton; }
  void SetTrackButton(TTrackButton Value) { FTrackButton = Value; }
  // The component the menu was last popped up for (set by the control that pops it up).
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* Value) { FPopupComponent = Value; }

  // Fires OnPopup, then tracks the native menu at (X, Y) in screen coordinates with the
  // alignment and button flags; the commands go to the application's window. Without a native
  // menu of its own (GetHandle gives 0) a transient one is built from the items, and the item
  // chosen from it is clicked.
  virtual void Popup(int X, int Y);
  TNotifyEvent OnPopup;

 protected:
  virtual void DoPopup(TObject* Sender);

 private:
  TPopupAlignment FAlignment = paLeft;
  bool FAutoPopup = true;
  THelpContext FHelpContext = 0;
  TTrackButton FTrackButton = tbRightButton;
  TComponent* FPopupComponent = nullptr;
};

// Builders for menus made in code. NewItem's handler may be empty.
TMenuItem* NewItem(const String& Caption, TShortCut ShortCut, bool Checked, bool Enabled, const TNotifyEvent& OnClick,
                   THelpContext HelpContext, const String& Name);
TMenuItem* NewSubMenu(const String& Caption, THelpContext HelpContext, const String& Name,
                      std::initializer_list<TMenuItem*> Items);
TMenuItem* NewLine();
TMainMenu* NewMenu(TComponent* Owner, const String& Name, std::initializer_list<TMenuItem*> Items);
TPopupMenu* NewPopupMenu(TComponent* Owner, const String& Name, TPopupAlignment Alignment, bool AutoPopup,
                         std::initializer_list<TMenuItem*> Items);

}  // namespace vcl
