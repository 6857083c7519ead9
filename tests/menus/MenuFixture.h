#pragma once
// The fixture of the package's tests: every test runs with the package loaded afresh (a new
// command identifier pool, an empty side-bar cache) and a form-like owner for its items.
#include <gtest/gtest.h>

#include <XEVMenu.h>

#include <deque>
#include <vector>

// Records the change events an item sends.
struct ChangeLog {
  struct Change {
    vcl::TObject* Sender;
    vcl::TMenuItem* Source;
    bool Rebuild;
  };
  std::vector<Change> Changes;
};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fPackage = vcl::LoadPackage("XEVMenusC40");
    // A form: the menu components need a windowed owner.
    fOwner = new vcl::TForm(nullptr);
  }
  void TearDown() override {
    delete fOwner;
    vcl::UnloadPackage(fPackage);
  }

  // An item owned by the test's owner, as a form owns the items of its menus.
  TXEVMenuItem* NewItem(const vcl::String& Caption = "", vcl::Byte GroupIndex = 0) {
    auto* item = new TXEVMenuItem(fOwner);
    item->SetCaption(Caption);
    item->SetGroupIndex(GroupIndex);
    return item;
  }
  // A parent with one child per group index given.
  TXEVMenuItem* NewParent(std::initializer_list<int> Groups) {
    TXEVMenuItem* parent = NewItem("parent");
    for (int group : Groups) parent->Add(NewItem("", static_cast<vcl::Byte>(group)));
    return parent;
  }
  static std::vector<int> Groups(const TXEVMenuItem* Parent) {
    std::vector<int> groups;
    for (int i = 0; i < Parent->Count(); ++i) groups.push_back(Parent->Items(i)->GroupIndex());
    return groups;
  }
  static std::vector<TXEVMenuItem*> Children(const TXEVMenuItem* Parent) {
    std::vector<TXEVMenuItem*> children;
    for (int i = 0; i < Parent->Count(); ++i) children.push_back(Parent->Items(i));
    return children;
  }

  // Replaces Item's change event by a log that lives as long as the test's items.
  ChangeLog& Watch(TXEVMenuItem* Item) {
    ChangeLog& log = fLogs.emplace_back();
    Item->OnChange = [&log](vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild) {
      log.Changes.push_back({Sender, Source, Rebuild});
    };
    return log;
  }

  vcl::TComponent* fOwner = nullptr;

 private:
  win::HMODULE fPackage = nullptr;
  std::deque<ChangeLog> fLogs;
};
