// The demo's design-time scene: the package loaded into a design session as the designer loads
// it, a main menu dropped on a designed form, and the menu builder opened by the double click on
// the component; the tree is expanded and an item picked with scripted input.
#include "BuilderScene.h"

#include <stdexcept>
#include <string>

#include <win/Desktop.h>

#include <designer/DesignSession.h>

#include <XEVKMenusDsgn.h>

#include "DemoSupport.h"

using namespace vcl;

namespace {

// The script's move takes screen coordinates, hence the conversion: client point (4, 4) of a
// control whose client area starts at (312, 40) gives "move 316 44".
std::string MoveTo(TControl* Control, TPoint Client) {
  TPoint at = Control->ClientToScreen(Client);
  return "move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\n";
}

// GetNext also visits nodes under a collapsed parent, so an item is found before its branch is
// expanded. The match is by the item pointer in Data, so equal captions cannot mix up two nodes.
TTreeNode* NodeOf(TTreeView* Tree, TXEVMenuItem* Item) {
  for (TTreeNode* node = Tree->Items()->GetFirstNode(); node; node = node->GetNext())
    if (node->Data() == Item) return node;
  throw std::runtime_error("the builder shows no node for " + Item->Caption());
}

}  // namespace

TXEVMenuItem* OpenBuilderScene(designer::TDesignSession& Session) {
  Session.LoadPackage("XEVMenusC40");
  designer::TFormDesigner* designer = Session.CreateForm();
  // The form ends at x = 8 + 296 = 304 and the builder is later placed at 312, so neither covers
  // the other in the screen capture.
  designer->Form()->SetBounds(8, 40, 296, 220);
  auto* menu = static_cast<TXEVMainMenu*>(Session.DropComponent(designer, TXEVMainMenu::ClassInfo(), nullptr, 16, 16));
  TXEVMenuItem* file = AddItem(menu->Items(), "&File");
  // ShowBuilderScene clicks file->Items(1), which is "&Open..." only as long as this order holds.
  for (const char* caption : {"&New", "&Open...", "&Save"}) AddItem(file, caption);
  AddDivider(file);
  AddItem(file, "E&xit");
  TXEVMenuItem* edit = AddItem(menu->Items(), "&Edit");
  for (const char* caption : {"Cu&t", "&Copy", "&Paste"}) AddItem(edit, caption);
  TXEVMenuItem* help = AddItem(menu->Items(), "&Help");
  AddItem(help, "&About...");

  Session.EditComponent(designer, menu);
  if (!XEVMenuBuilder) throw std::runtime_error("the menu builder did not open");
  XEVMenuBuilder->SetBounds(312, 40, 320, 240);
  win::xev::PumpUntilIdle();
  return file;
}

TGalleryEntry ShowBuilderScene(const std::filesystem::path& Out) {
  designer::TDesignSession session;
  TXEVMenuItem* file = OpenBuilderScene(session);
  TXEVMenuBuilder* builder = XEVMenuBuilder;
  TTreeView* tree = builder->XEVMenuTree;
  TTreeNode* open = NodeOf(tree, file->Items(1));
  // The parent is expanded before DisplayRect is asked for, since a node inside a collapsed branch
  // has no place on the screen; false opens this one level only.
  NodeOf(tree, file)->Expand(false);
  win::xev::PumpUntilIdle();
  // DisplayRect(true) is the rectangle of the text alone, so four pixels inside its corner hits
  // the caption and not the expand button.
  session.Run(MoveTo(tree, TPoint(open->DisplayRect(true).left + 4, open->DisplayRect(true).top + 4)) + "click\n");

  std::filesystem::path png = Out / "menu-builder.png";
  if (!win::xev::SaveScreenPng(png.string())) throw std::runtime_error("cannot write " + png.string());
  return {png.filename().string(),
          "The menu builder at design time, opened from the main menu's context verb; the selected node's item is "
          "the designer's selection."};
}
