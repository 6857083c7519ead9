#pragma once
// A popup menu of many items built in code, as the dispatch and scale benchmarks measure it: a
// form owns the menu and the items, the items stand in submenus of 50 entries, each submenu
// joins the popup before it is filled, every entry has a Ctrl shortcut and counts its clicks.
#include <XEVMenu.h>

#include <algorithm>
#include <string>

// The package loaded for as long as the value lives.
struct LoadedPackage {
  win::HMODULE module = vcl::LoadPackage("XEVMenusC40");
  LoadedPackage() = default;
  ~LoadedPackage() { vcl::UnloadPackage(module); }
  LoadedPackage(const LoadedPackage&) = delete;
  LoadedPackage& operator=(const LoadedPackage&) = delete;
};

struct LargeMenu {
  static constexpr int kSubmenuEntries = 50;

  vcl::TForm* form = new vcl::TForm(nullptr);
  TXEVPopupMenu* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* last = nullptr;  // the last entry of the last submenu
  int clicks = 0;

  explicit LargeMenu(int Items) {
    for (int first = 0; first < Items; first += kSubmenuEntries) {
      auto* submenu = new TXEVMenuItem(form);
      submenu->SetCaption("Group &" + std::to_string(first / kSubmenuEntries));
      popup->Items()->Add(submenu);
      const int entries = std::min(kSubmenuEntries, Items - first);
      for (int i = 0; i < entries; ++i) {
        last = new TXEVMenuItem(form);
        last->SetCaption("Entry &" + std::to_string(first + i));
        last->SetShortCut(vcl::ShortCut('A' + i % 26, vcl::TShiftState{vcl::ssCtrl}));
        last->OnClick = [this](vcl::TObject*) { ++clicks; };
        submenu->Add(last);
      }
    }
  }
  ~LargeMenu() { delete form; }
  LargeMenu(const LargeMenu&) = delete;
  LargeMenu& operator=(const LargeMenu&) = delete;
};
