#pragma once
// TXEVMenu: the common base of the package's four menu components (TXEVMainMenu,
// TXEVPopupMenu, TXEVFormMenu, TXEVApplicationMenu). It owns the root of the item tree
// (Items, whose Menu is the component), holds the appearance settings every item of the menu
// is measured and painted with, finds the window that receives the menu's messages, and
// registers the window-procedure hook through which those messages reach WndProc.
//
// It derives from the platform's popup menu so that it can stand wherever the platform expects
// one, but it uses none of that class's own tree, images, alignment or popup event: Items,
// Images, PopupAlignment, AutoPopup and OnPopup are its own, published under the same names.
//
// Many operations tell the four classes apart by the menu's kind, which each subclass's
// constructor passes down, so that it holds inside this class's constructor and destructor too.
#include <memory>

#include <vcl/Classes.h>
#include <vcl/Controls.h>
#include <vcl/Graphics.h>
#include <vcl/ImgList.h>
#include <vcl/Menus.h>
#include <vcl/Messages.h>
#include <win/WinDef.h>

#include <XEVKMhkClass.h>
#include <XEVMenuTypes.h>

class TXEVMenuItem;

class TXEVItemIndex;

// Which of the four components a menu is.
enum class TXEVMenuKind { MainMenu, PopupMenu, FormMenu, ApplicationMenu };

class TXEVMenu : public vcl::TPopupMenu, public IXEVHookedMenu {
  XEV_CLASS(TXEVMenu, vcl::TPopupMenu)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);

  ~TXEVMenu() override;

  TXEVMenuKind Kind() const { return FKind; }
  // A menu bar: the top-level items are the entries of the owner's bar.
  bool IsMenuBar() const { return FKind == TXEVMenuKind::MainMenu; }

  // ---- Published properties ----
  const vcl::String& AboutMenus() const { return FAboutMenus; }
  void SetAboutMenus(const vcl::String& Value) { FAboutMenus = Value; }
  // Stored only; nothing in the package pops a menu up because of it.
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool Value) { FAutoPopup = Value; }
  vcl::TPopupAlignment PopupAlignment() const { return FPopupAlignment; }
  void SetPopupAlignment(vcl::TPopupAlignment Value) { FPopupAlignment = Value; }
  // The cursor shown while the menu is in menu mode.
  vcl::TCursor Cursor() const { return FCursor; }
  void SetCursor(vcl::TCursor Value) { FCursor = Value; }
  // Whether the selection covers the whole row of the selected item.
  bool FullSelect() const { return FFullSelect; }
  void SetFullSelect(bool Value) { FFullSelect = Value; }
  // The three fonts are owned; their setters copy Value into them (the font's change then asks
  // the window to refresh the menu).
  vcl::TFont* SelectedFont() const { return FSelectedFont.get(); }
  void SetSelectedFont(vcl::TFont* Value) { FSelectedFont->Assign(Value); }
  // Fill of the selected item; a change asks the window to refresh the menu.
  vcl::TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(vcl::TColor Value);
  // True: every entry is owner-drawn by the package. False: plain native text or bitmap entries.
  // A change re-flags every entry and redraws the bar and the owner.
  bool NewStyles() const { return FNewStyles; }
  void SetNewStyles(bool Value);
  // The highlight of the selected item; read at the next paint, so a change repaints nothing.
  TXEVSelectType SelectType() const { return FSelectType; }
  void SetSelectType(TXEVSelectType Value) { FSelectType = Value; }
  vcl::TFont* MenuFont() const { return FMenuFont.get(); }
  void SetMenuFont(vcl::TFont* Value) { FMenuFont->Assign(Value); }
  vcl::TFont* DividerFont() const { return FDividerFont.get(); }
  void SetDividerFont(vcl::TFont* Value) { FDividerFont->Assign(Value); }
  // Only referenced. Setting it links the component to the list's changes (which refresh the
  // menu) and to its removal, wherever the list lives; nothing is repainted by the setting.
  vcl::TImageList* Images() const { return FImages; }
  void SetImages(vcl::TImageList* Value);
  // The root item; created and owned by the component, never replaced.
  TXEVMenuItem* Items() const { return FItems; }
  vcl::TNotifyEvent OnPopup;
  TXEVOnHint OnHint;

  // ---- The window ----
  // Finds the window that receives the menu's messages (the owner's, the main form's for a
  // menu bar of an MDI child at run time, the application's for popup and application menus),
  // stores it and returns it; 0 when the owner is not a windowed control.
  win::HWND GetWindowHandle() override;
  // The window as last stored; not looked up again.
  win::HWND WindowHandle() const { return FWindowHandle; }
  // Stores Value and rebuilds the menu image.
  void SetWindowHandle(win::HWND Value);
  // Rebuilds the text summary of the native menu's top level; true when it changed since the
  // previous call.
  bool UpdateImage();
  // Attaches the native menu to the owner's window as its menu bar.
  void SetMenu();
  // Re-flags every native entry of the menu as owner-drawn (NewStyles) or plain.
  virtual void SetOwnerDrawAll();

  // ---- Native menu and changes ----
  // The root item's native menu, built on first use.
  win::HMENU GetHandle() override;
  // The root item's change event lands here; this class does nothing with it.
  void MenuChanged(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild) override;
  // Shows the menu at a screen point after OnPopup; the chosen command reaches WndProc.
  void Popup(int X, int Y) override;
  // Fires OnPopup with Sender; also the root item's OnClick.
  void DoPopup(vcl::TObject* Sender) override;

  // ---- Messages ----
  // The hook's BeforeMessage: offered every message of the menu's window before the window's
  // own procedure; setting Handled keeps the message from going further.
  void WndProc(vcl::TMessage& Msg, bool& Handled);

  // ---- Dispatch ----
  // The item whose command identifier, native menu or shortcut is Value, among the items the
  // menu shows: the top-level items in merge order (a group of the merged menu in place of the
  // same group of its own), each searched depth first, an item before its children. Null when
  // none matches; the root item is never compared, and no item's native menu is 0.
  TXEVMenuItem* FindItem(win::UINT_PTR Value, TXEVFindItemKind Kind);
  // The help context of the item found by command identifier (ByCommand) or by native menu, or
  // of its nearest ancestor that has one; 0 when none has.
  vcl::THelpContext GetHelpContext(win::UINT_PTR Value, bool ByCommand);
  // Clicks the item whose command identifier is ID; false when there is none.
  bool DispatchCommand(win::WORD ID);
  // A submenu is about to open: its parent item lets the actions of its children update them,
  // then is clicked. For a menu none of the items owns, the top-level items' actions update.
  // True when an item owns the menu.
  bool DispatchPopup(win::HMENU AHandle);
  // Clicks the item whose shortcut the key message carries, and every item above it first (the
  // root, which fires OnPopup, at the top); a disabled item on the way stops the clicks below
  // it. True when an item has the shortcut, clicked or not. Only while the owner's window is the
  // active one.
  bool IsShortCut(vcl::TWMKey& Message) override;
  // The two reload steps the hook runs after the menu's window was created anew: forget the
  // native menus that died with the old window, then rebuild and re-attach them.
  void BeforeReloadHook(vcl::TObject* Sender);
  void ReloadHook(vcl::TObject* Sender);
  TXEVMenuHookClass* Hook() const { return FHook; }

  // ---- Component model ----
  void Loaded() override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
  // The items below the root are the component's children in a form file.
  void GetChildren(vcl::TGetChildProc Proc, vcl::TComponent* Root) override;
  void SetChildOrder(vcl::TComponent* Child, int Order) override;

  // Handlers of the fonts' and the image list's changes: both ask the window to refresh the
  // menu (the fonts the window as stored, the image list the one looked up again).
  void FontChange(vcl::TObject* Sender);
  void ImageListChange(vcl::TObject* Sender);

 protected:
  // Raises EDuplicateMainMenu for a main or form menu whose owner is not a windowed control,
  // and for a second main menu on one owner; the platform's EInvalidCast for any other menu
  // whose owner is neither a windowed control nor absent. A failed constructor leaves nothing
  // behind (no hook, no shortcut hook, no items).
  TXEVMenu(vcl::TComponent* AOwner, TXEVMenuKind Kind);

  // A form or application menu shows its items in a window's system menu; Rebuild after that
  // window was made anew. Nothing for a menu bar.
  virtual void TakeSystemMenu(bool /*Rebuild*/) {}
  // Whether the root item holds a window's system menu; never for a menu bar.
  virtual bool ShowsSystemMenu() { return false; }

  // Copies a platform item and its sub-items below Parent, as a menu bar converts a platform
  // main menu.
  void ImportMenuItem(TXEVMenuItem* Parent, vcl::TMenuItem* Source);

 private:
  // A main or form menu lives in its owner's window, which must be a windowed control.
  bool LivesInOwnerWindow() const { return FKind == TXEVMenuKind::MainMenu || FKind == TXEVMenuKind::FormMenu; }
  void Construct();
  void ImportMainMenu(vcl::TMainMenu* Source);
  void CreateFonts();
  void JoinShortCutHook();
  void LeaveShortCutHook();
  // Everything the destructor frees, also run when the constructor fails part way.
  void DestroyParts();
  bool OwnerIsWindowed() const;
  void SendMenuChanged(win::HWND Wnd);

  const TXEVMenuKind FKind;
  bool FAutoPopup = true;
  TXEVMenuHookClass* FHook = nullptr;
  TXEVSelectType FSelectType = selNormal;
  TXEVMenuItem* FItems = nullptr;
  // FindItem's answers, made again after any item tree changed.
  std::unique_ptr<TXEVItemIndex> FItemIndex;
  vcl::TCursor FCursor = vcl::crDefault;
  bool FNewStyles = true;
  win::HWND FWindowHandle = nullptr;
  vcl::String FMenuImage;
  std::unique_ptr<vcl::TFont> FMenuFont;
  vcl::TImageList* FImages = nullptr;
  std::unique_ptr<vcl::TChangeLink> FImageChangeLink;
  std::unique_ptr<vcl::TFont> FSelectedFont;
  vcl::TColor FSelectedColor = vcl::clHighlight;
  std::unique_ptr<vcl::TFont> FDividerFont;
  bool FFullSelect = true;
  vcl::TPopupAlignment FPopupAlignment = vcl::paLeft;
  vcl::String FAboutMenus;
};
