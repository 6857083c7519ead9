// A main menu's published AutoMerge and the merging of another main menu into its bar.
#include <XEVMainMenu.h>
#include <XEVMenuItem.h>
#include <vcl/TypInfo.h>
#include <win/WinUser.h>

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
