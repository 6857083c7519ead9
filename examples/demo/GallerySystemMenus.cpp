// The gallery's system menus: the main form's, with the standard commands as system items
// among its own entries, and the application window's, the task-bar button's menu.
#include <vcl/ShortCuts.h>

#include "DemoSupport.h"
#include "GalleryApp.h"

using namespace vcl;

namespace {

// Makes an ordinary entry first and then binds it to a system command, so captions and shortcuts
// work as for the other entries. The item is returned so that a caller can chain further settings.
TXEVMenuItem* AddSystem(TXEVMenuItem* Parent, const String& Caption, TXEVSystemItem Command, TShortCut Key = 0) {
  TXEVMenuItem* item = AddItem(Parent, Caption, Key);
  item->SetSystemItem(Command);
  return item;
}

}  // namespace

void BuildFormMenu(TXEVFormMenu* Menu) {
  Menu->SetSelectType(selSunken);
  Menu->SetSelectedColor(clMenu);
  Menu->SelectedFont()->SetColor(clMaroon);
  // The details object and its side bar have separate switches, and both are turned on here before
  // the bar is styled.
  TXEVSubMenu* look = Menu->PopupDetails();
  look->SetEnabled(true);
  look->SetBarEnabled(true);
  look->SetBarColor(clMaroon);
  look->SetBarCaption("Window");
  look->SetBarFontColor(clWhite);
  TXEVMenuItem* root = Menu->Items();
  AddSystem(root, "&Restore", sicRestore);
  AddSystem(root, "&Move", sicMove);
  AddSystem(root, "&Size", sicSize);
  AddSystem(root, "Mi&nimize", sicMinimize);
  AddSystem(root, "Ma&ximize", sicMaximize);
  AddDivider(root, "Gallery");
  AddItem(root, "Always on &top")->SetChecked(true);
  AddItem(root, "&About the gallery...");
  AddDivider(root);
  // The chained call marks Close as the menu's default entry, which the application menu below
  // does not do.
  AddSystem(root, "&Close", sicClose, ShortCut(win::VK_F4, {ssAlt}))->SetDefault(true);
}

// Sets the selected font's colour but no side bar, unlike the form's menu. About passes a shortcut
// of 0 only because a fourth argument follows it.
void BuildApplicationMenu(TXEVApplicationMenu* Menu) {
  Menu->SelectedFont()->SetColor(clHighlightText);
  TXEVMenuItem* root = Menu->Items();
  AddSystem(root, "&Restore", sicRestore, 0);
  AddSystem(root, "Mi&nimize", sicMinimize, 0);
  AddDivider(root, "XEV Menus");
  AddItem(root, "&Help topics", ShortCut(win::VK_F1, {}), 7);
  AddItem(root, "&About...", 0, 0);
  AddDivider(root);
  AddSystem(root, "&Close", sicClose, ShortCut(win::VK_F4, {ssAlt}));
}
