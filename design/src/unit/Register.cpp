/*
 * Hands the designer the package's class references: first the item class, then the palette
 * components, then the editors. The editors registered on TXEVMenu serve the classes derived from
 * it too.
 */
#include <XEVKMenusDsgn.h>

#include <vcl/Classes.h>
#include <vcl/TypInfo.h>

#include <designer/Registry.h>

#include <XEVApplicationMenu.h>
#include <XEVFormMenu.h>
#include <XEVMainMenu.h>
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <XEVPopupMenu.h>
#include <XEVSubMenu.h>

const char* const XEVMenusPalettePage = "XEV Menus";

void Register() {
  // Lets streaming find the item class by its name when a form is loaded.
  vcl::RegisterClasses({TXEVMenuItem::ClassInfo()});
  // The builder has the designer create items, though they have no place on the palette.
  designer::RegisterNoIcon({TXEVMenuItem::ClassInfo()});
  designer::RegisterComponents(XEVMenusPalettePage, {TXEVMainMenu::ClassInfo(), TXEVPopupMenu::ClassInfo(),
                                                     TXEVFormMenu::ClassInfo(), TXEVApplicationMenu::ClassInfo()});
  designer::RegisterPropertyEditor(vcl::TypeInfoFor<TXEVMenuItem*>(), TXEVMenu::ClassInfo(), "Items",
                                   TXEVMenuProperty::ClassInfo());
  designer::RegisterPropertyEditor(vcl::StringTypeInfo(), TXEVMenu::ClassInfo(), "AboutMenus",
                                   TXEVAboutMenus::ClassInfo());
  // The submenu publishes the property as BarFontname; the designer matches names without regard
  // to case, so this registration applies to it.
  designer::RegisterPropertyEditor(vcl::StringTypeInfo(), TXEVSubMenu::ClassInfo(), "BarFontName",
                                   TXEVBarFontNameProperty::ClassInfo());
  // The editor casts its component to TXEVMenu without a check, so it must not be registered for a
  // class outside that family.
  designer::RegisterComponentEditor(TXEVMenu::ClassInfo(), TXEVMenuComponentEditor::ClassInfo());
}
