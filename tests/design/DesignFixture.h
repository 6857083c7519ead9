#pragma once
// The fixture of the design-time tests: a design session with the package loaded afresh (so a new
// application, no builder, a registry of the session's own), one designed form holding a popup
// menu Menu with the items A (A1, A2) and B, and helpers that drive the desktop by scripted input.
#include <gtest/gtest.h>

#include <string>

#include <XEVKMenusDsgn.h>
#include <XEVMenu.h>

#include <designer/DesignSession.h>

class DesignTime : public ::testing::Test {
 protected:
  void SetUp() override {
    session.LoadPackage("XEVMenusC40");
    win::xev::ClearShellRequests();
    designer = session.CreateForm();
    form = designer->Form();
    menu = static_cast<TXEVPopupMenu*>(designer->CreateComponent(TXEVPopupMenu::ClassInfo(), nullptr, 0, 0, 0, 0));
    a = AddItem(menu->Items(), "A");
    a1 = AddItem(a, "A1");
    a2 = AddItem(a, "A2");
    b = AddItem(menu->Items(), "B");
  }

  TXEVMenuItem* AddItem(TXEVMenuItem* Parent, const std::string& Caption) {
    auto* item = static_cast<TXEVMenuItem*>(designer->CreateComponent(TXEVMenuItem::ClassInfo(), Parent, 0, 0, 0, 0));
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
  }

  // Opens the builder on the menu and lets it settle (shown, activated, painted).
  TXEVMenuBuilder* OpenBuilder(TXEVMenu* Menu = nullptr) {
    Menu = Menu ? Menu : menu;
    ShowMenuBuilder(Menu->Items(), Menu, designer);
    win::xev::PumpUntilIdle();
    return XEVMenuBuilder;
  }

  vcl::TTreeView* Tree() const { return XEVMenuBuilder->XEVMenuTree; }
  vcl::TTreeNode* RootNode() const { return Tree()->Items()->GetFirstNode(); }
  // The node of an item; nullptr when the tree has none.
  vcl::TTreeNode* NodeOf(const TXEVMenuItem* Item) const {
    for (vcl::TTreeNode* node = RootNode(); node; node = node->GetNext())
      if (node->Data() == Item) return node;
    return nullptr;
  }
  // The texts of a node's children, in order, each followed by its children in parentheses.
  static std::string Shape(const vcl::TTreeNode* Node) {
    std::string text;
    for (int i = 0; i < Node->Count(); ++i) {
      const vcl::TTreeNode* child = Node->Item(i);
      text += (i ? " " : "") + child->Text();
      if (child->Count()) text += "(" + Shape(child) + ")";
    }
    return text;
  }
  static std::string ItemShape(const TXEVMenuItem* Item) {
    std::string text;
    for (int i = 0; i < Item->Count(); ++i) {
      const TXEVMenuItem* child = Item->Items(i);
      text += (i ? " " : "") + child->Caption();
      if (child->Count()) text += "(" + ItemShape(child) + ")";
    }
    return text;
  }

  // A client point of a control as a "move X Y" line of an input script.
  static std::string MoveTo(vcl::TControl* Control, vcl::TPoint Client) {
    vcl::TPoint at = Control->ClientToScreen(Client);
    return "move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
  }
  // The middle of a node's text, in the tree's client coordinates.
  static vcl::TPoint OnLabel(vcl::TTreeNode* Node) {
    vcl::TRect r = Node->DisplayRect(true);
    return vcl::TPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  // A point of a node's row left of its column: its indent.
  static vcl::TPoint OnIndent(vcl::TTreeNode* Node) {
    vcl::TRect r = Node->DisplayRect(false);
    return vcl::TPoint(2, (r.top + r.bottom) / 2);
  }
  vcl::TComponent* Selected() const {
    return designer->Selection().Count() == 1 ? designer->Selection().Items(0) : nullptr;
  }

  designer::TDesignSession session;
  designer::TFormDesigner* designer = nullptr;
  vcl::TCustomForm* form = nullptr;
  TXEVPopupMenu* menu = nullptr;
  TXEVMenuItem* a = nullptr;
  TXEVMenuItem* a1 = nullptr;
  TXEVMenuItem* a2 = nullptr;
  TXEVMenuItem* b = nullptr;
};
