#pragma once
// The package's editors in the designer: the property editors of a menu's Items and AboutMenus
// and of a submenu's side-bar font, and the component editor of the menu components.
#include <vcl/Classes.h>

#include <designer/ComponentEditors.h>
#include <designer/PropertyEditors.h>

// Items of a menu: shown as "(Menu Builder)"; the ellipsis opens the menu builder on the menu.
class TXEVMenuProperty : public designer::TPropertyEditor {
  XEV_CLASS(TXEVMenuProperty, designer::TPropertyEditor)
  void Edit() override;
  designer::TPropertyAttributes GetAttributes() override;
  vcl::String GetValue() override;
};

// AboutMenus of a menu: shown as "(About XEV Menus)" whatever it holds; the ellipsis shows the
// about dialog.
class TXEVAboutMenus : public designer::TStringProperty {
  XEV_CLASS(TXEVAboutMenus, designer::TStringProperty)
  void Edit() override;
  designer::TPropertyAttributes GetAttributes() override;
  vcl::String GetValue() override;
};

// The side-bar font of a submenu: a drop-down of the installed screen fonts; any text can still
// be typed.
class TXEVBarFontNameProperty : public designer::TStringProperty {
  XEV_CLASS(TXEVBarFontNameProperty, designer::TStringProperty)
  designer::TPropertyAttributes GetAttributes() override;
  void GetValues(designer::TGetStrProc Proc) override;
};

// The menu components' context menu: one verb that opens the menu builder, also run by a double
// click on the component.
class TXEVMenuComponentEditor : public designer::TComponentEditor {
  XEV_CLASS(TXEVMenuComponentEditor, designer::TComponentEditor)
  void ExecuteVerb(int Index) override;
  vcl::String GetVerb(int Index) override;
  int GetVerbCount() override;
};
