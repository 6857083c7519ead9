#pragma once
// TXEVMenu: the common base of the package's menu components. It owns the root of the item
// tree (Items, whose Menu is the component) and holds the settings every item of the menu is
// built and painted with.
//
// This is the part of the component the item tree relies on: the root item, NewStyles, Images,
// the window that receives the menu's messages and the change hook of the root. The window is
// the one last given to SetWindowHandle; finding it from the owner, the fonts, the window hook
// and the appearance properties belong to the component proper.
#include <vcl/Classes.h>
#include <vcl/ImgList.h>
#include <vcl/Menus.h>
#include <win/WinDef.h>

class TXEVMenuItem;

class TXEVMenu : public vcl::TPopupMenu {
  XEV_CLASS(TXEVMenu, vcl::TPopupMenu)
  explicit TXEVMenu(vcl::TComponent* AOwner);
  ~TXEVMenu() override;

  // The root item; created and owned by the component, never replaced.
  TXEVMenuItem* Items() const { return FItems; }
  // True: every entry is owner-drawn by the package. False: plain native text or bitmap entries.
  bool NewStyles() const { return FNewStyles; }
  void SetNewStyles(bool Value) { FNewStyles = Value; }
  // Only referenced, not owned.
  vcl::TImageList* Images() const { return FImages; }
  void SetImages(vcl::TImageList* Value) { FImages = Value; }

  // The window that receives the menu's messages; 0 when there is none.
  win::HWND GetWindowHandle();
  // The root item's native menu, built on first use.
  win::HMENU GetHandle() override;
  // The root item's change event lands here; this class does nothing with it.
  void MenuChanged(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild) override;

 private:
  TXEVMenuItem* FItems = nullptr;
  bool FNewStyles = true;
  vcl::TImageList* FImages = nullptr;
};
