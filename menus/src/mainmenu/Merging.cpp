// A main menu's published AutoMerge and the merging of another main menu into its bar: the
// root item shows the merged root's items beside its own.
#include <XEVMainMenu.h>
#include <XEVMenuConst.h>
#include <XEVMenuItem.h>
#include <vcl/TypInfo.h>
#include <win/WinUser.h>

#include "item/MenuError.h"
#include "item/TreeChanges.h"

void TXEVMainMenu::DescribeProperties(vcl::TPropertyListBuilder& B) {
  B.Property("AutoMerge", &TXEVMainMenu::AutoMerge, &TXEVMainMenu::SetAutoMerge).Default(false);
}

void TXEVMainMenu::SetAutoMerge(bool Value) {
  if (FAutoMerge == Value) return;
  FAutoMerge = Value;
  if (const win::HWND window = GetWindowHandle()) win::SendMessageA(window, vcl::CM_MENUCHANGED, 0, 0);
}

void TXEVMainMenu::Merge(TXEVMainMenu* Menu) { Items()->MergeWith(Menu ? Menu->Items() : nullptr); }

void TXEVMainMenu::Unmerge(TXEVMainMenu* Menu) {
  if (Menu && Items()->Merged() == Menu->Items()) Items()->MergeWith(nullptr);
}

// A merge that would close a circle (a menu shown inside itself, directly or through the menus
// merged into it) is refused before anything changes: rebuilding one of them would go round it
// for ever.
void TXEVMenuItem::MergeWith(TXEVMenuItem* Menu) {
  if (Menu == FMerged) return;
  for (const TXEVMenuItem* guest = Menu; guest; guest = guest->FMerged)
    if (guest == this) RaiseMenuError(SMergeCircle);
  if (FMerged) FMerged->FMergedWith = nullptr;
  // A guest shows in one host at a time. Left in an earlier host, it would be walked there
  // after being freed, since its destruction undoes only the merge it names.
  if (Menu && Menu->FMergedWith) Menu->FMergedWith->MergeWith(nullptr);
  FMerged = Menu;
  if (Menu) Menu->FMergedWith = this;
  ItemTreesChanged();
  RebuildHandle();
}
