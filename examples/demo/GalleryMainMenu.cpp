// The gallery's menu bar: images, shortcuts, captioned dividers, radio groups, a default and a
// disabled entry and a submenu three deep; and the MDI child's bar merged into it.
#include <vcl/ShortCuts.h>

#include "DemoSupport.h"
#include "GalleryApp.h"

using namespace vcl;

namespace {

enum TGlyph { gPage, gFolder, gDisk, gCut, gCopy, gPaste, gFind, gHelp, gCheck, gBullet };

// The group index is set before the item joins the list, whose group indexes only rise.
TXEVMenuItem* AddGroup(TXEVMenuItem* Parent, const String& Caption, Byte Group) {
  auto* item = new TXEVMenuItem(Parent->Menu() ? Parent->Menu()->Owner() : Parent->Owner());
  item->SetCaption(Caption);
  item->SetGroupIndex(Group);
  Parent->Add(item);
  return item;
}

// Radio items of one group index uncheck each other.
void AddRadio(TXEVMenuItem* Parent, const String& Caption, Byte Group, bool Checked) {
  TXEVMenuItem* item = AddGroup(Parent, Caption, Group);
  item->SetRadioItem(true);
  item->SetCheckedIndex(gBullet);
  item->SetChecked(Checked);
}

// A check item: its check mark is its checked image.
TXEVMenuItem* AddCheck(TXEVMenuItem* Parent, const String& Caption, bool Checked) {
  TXEVMenuItem* item = AddItem(Parent, Caption);
  item->SetCheckedIndex(gCheck);
  item->SetChecked(Checked);
  return item;
}

void BuildFile(TXEVMenuItem* File) {
  AddItem(File, "&New", ShortCut('N', {ssCtrl}), gPage);
  AddItem(File, "&Open...", ShortCut('O', {ssCtrl}), gFolder)->SetDefault(true);
  AddItem(File, "&Save", ShortCut('S', {ssCtrl}), gDisk);
  AddItem(File, "Save &As...")->SetEnabled(false);
  AddDivider(File, "Recent files");
  AddItem(File, "&1 report.txt");
  AddItem(File, "&2 notes.txt");
  AddDivider(File);
  AddItem(File, "E&xit", ShortCut(win::VK_F4, {ssAlt}));
}

void BuildEdit(TXEVMenuItem* Edit) {
  AddItem(Edit, "&Undo", ShortCut('Z', {ssCtrl}));
  AddDivider(Edit, "Clipboard");
  AddItem(Edit, "Cu&t", ShortCut('X', {ssCtrl}), gCut);
  AddItem(Edit, "&Copy", ShortCut('C', {ssCtrl}), gCopy);
  AddItem(Edit, "&Paste", ShortCut('V', {ssCtrl}), gPaste)->SetEnabled(false);
  AddDivider(Edit, "Search");
  AddItem(Edit, "&Find...", ShortCut('F', {ssCtrl}), gFind);
  TXEVMenuItem* advanced = AddItem(Edit, "Ad&vanced");
  TXEVMenuItem* transform = AddItem(advanced, "&Transform");
  AddItem(advanced, "&Sort lines");
  TXEVMenuItem* letterCase = AddItem(transform, "Letter &case");
  AddItem(transform, "&Reverse");
  AddItem(letterCase, "&UPPER CASE", ShortCut('U', {ssCtrl, ssShift}));
  AddItem(letterCase, "&lower case", ShortCut('L', {ssCtrl, ssShift}));
  AddItem(letterCase, "&Title Case");
}

void BuildView(TXEVMenuItem* View) {
  AddDivider(View, "Toolbars");
  AddCheck(View, "&Standard", true);
  AddCheck(View, "&Formatting", true);
  AddCheck(View, "&Drawing", false);
  AddDivider(View, "Zoom");
  AddRadio(View, "&50 %", 1, false);
  AddRadio(View, "&100 %", 1, true);
  AddRadio(View, "&200 %", 1, false);
  AddGroup(View, "Layout", 1)->SetDivider(true);
  AddRadio(View, "&Normal", 2, true);
  AddRadio(View, "&Outline", 2, false);
}

// Both bars are painted alike: the merged entries are drawn with their own menu's fonts.
void StyleBar(TXEVMainMenu* Bar) {
  Bar->SelectedFont()->SetColor(clHighlightText);
  Bar->DividerFont()->SetColor(clNavy);
  Bar->DividerFont()->SetStyle({fsBold});
}

}  // namespace

void BuildMainMenu(TXEVMainMenu* Bar) {
  StyleBar(Bar);
  BuildFile(AddGroup(Bar->Items(), "&File", 0));
  BuildEdit(AddGroup(Bar->Items(), "&Edit", 1));
  BuildView(AddGroup(Bar->Items(), "&View", 2));
  TXEVMenuItem* window = AddGroup(Bar->Items(), "&Window", 4);
  AddItem(window, "&Cascade");
  AddItem(window, "&Tile");
  TXEVMenuItem* help = AddGroup(Bar->Items(), "&Help", 9);
  AddItem(help, "&Contents", ShortCut(win::VK_F1, {}), gHelp);
  AddDivider(help);
  AddItem(help, "&About XEV Menus...");
}

// The child's groups 3 and 4: its Table comes between the frame's View and Window, its Window
// replaces the frame's.
void BuildChildMenu(TXEVMainMenu* Bar) {
  StyleBar(Bar);
  TXEVMenuItem* table = AddGroup(Bar->Items(), "&Table", 3);
  AddItem(table, "&Insert table...", 0, gPage);
  AddItem(table, "Insert &rows");
  AddItem(table, "&Delete rows")->SetEnabled(false);
  AddDivider(table, "Borders");
  AddCheck(table, "&Grid lines", true);
  TXEVMenuItem* window = AddGroup(Bar->Items(), "&Window", 4);
  AddItem(window, "&Cascade");
  AddItem(window, "&Tile");
  AddItem(window, "&Arrange icons");
  AddDivider(window);
  AddCheck(window, "&1 Document1", true);
}
