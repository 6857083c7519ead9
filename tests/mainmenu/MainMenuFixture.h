#pragma once
// Main menus built from a list of top-level entries, each with its group index and, below it,
// entries with shortcuts.
#include <ComponentFixture.h>

#include <string>
#include <vector>

class MainMenuTest : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    form = NewForm();
    form->Show();
  }

  TXEVMenuItem* Add(TXEVMenuItem* Parent, const vcl::String& Caption, vcl::Byte Group = 0, vcl::TShortCut Key = 0) {
    auto* item = new TXEVMenuItem(form);
    item->SetCaption(Caption);
    item->SetGroupIndex(Group);
    item->SetShortCut(Key);
    Parent->Add(item);
    return item;
  }

  // A main menu on a form of its own (one per form), with one top-level entry for each caption
  // and group.
  TXEVMainMenu* NewBar(std::initializer_list<std::pair<const char*, vcl::Byte>> Entries) {
    vcl::TForm* owner = NewForm();
    auto* bar = new TXEVMainMenu(owner);
    for (const auto& [caption, group] : Entries) {
      auto* item = new TXEVMenuItem(owner);
      item->SetCaption(caption);
      item->SetGroupIndex(group);
      bar->Items()->Add(item);
    }
    return bar;
  }

  // The captions of the items whose commands Menu's entries carry, in entry order.
  static std::vector<std::string> Shown(win::HMENU Menu, std::initializer_list<TXEVMainMenu*> From) {
    std::vector<std::string> captions;
    for (int i = 0; i < win::GetMenuItemCount(Menu); ++i) {
      win::MENUITEMINFOA info{};
      info.cbSize = sizeof info;
      info.fMask = win::MIIM_ID;
      win::GetMenuItemInfoA(Menu, static_cast<win::UINT>(i), win::TRUE, &info);
      std::string caption = "?";
      for (TXEVMainMenu* bar : From)
        for (int j = 0; j < bar->Items()->Count(); ++j)
          if (bar->Items()->Items(j)->Command() == info.wID) caption = bar->Items()->Items(j)->Caption();
      captions.push_back(caption);
    }
    return captions;
  }

  vcl::TForm* form = nullptr;
};
