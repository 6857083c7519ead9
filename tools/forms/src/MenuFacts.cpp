/*
 * Extracts the menus from a form tree as plain values that hold no pointers into it. FindMenus
 * makes two passes: CollectActions indexes the actions of the whole tree, then FindIn looks for
 * menu objects and has ItemOf turn their children into items. The index must be complete first,
 * since an action list may stand after the menu that uses it. The counting methods of TMenuFacts
 * share Walk, which visits items depth first.
 */
#include "MenuFacts.h"

#include <algorithm>
#include <functional>
#include <map>

#include <vcl/ShortCuts.h>
#include <vcl/SysUtils.h>

namespace {

bool IsMenuClass(const std::string& ClassName) {
  return ClassName == "TMainMenu" || ClassName == "TPopupMenu" || ClassName == "TXEVMainMenu" ||
         ClassName == "TXEVPopupMenu" || ClassName == "TXEVFormMenu" || ClassName == "TXEVApplicationMenu";
}

using TActions = std::map<std::string, const TFormNode*>;

// Every object whose class names an action ("TAction", "TEditCopy", "TFileOpen" ...) below a list.
void CollectActions(const TFormNode& Node, bool InList, TActions& Actions) {
  // Position decides, not the object's own class: any named object at any depth below a list goes
  // in. Keys are upper-cased because component names ignore letter case; of two equal names the
  // later one stays. The pointers are valid only as long as the tree.
  if (InList && !Node.Name.empty()) Actions[vcl::UpperCase(Node.Name)] = &Node;
  const bool list = Node.ClassName.find("ActionList") != std::string::npos;
  for (const TFormNode& child : Node.Children) CollectActions(child, InList || list, Actions);
}

// The item's own value of Name, else its action's.
const TFormValue* Value(const TFormNode& Item, const TFormNode* Action, const char* Name, bool* FromAction = nullptr) {
  // Returns without touching FromAction, so the caller must set it to false beforehand.
  if (const TFormValue* own = Item.Find(Name)) return own;
  const TFormValue* linked = Action ? Action->Find(Name) : nullptr;
  if (FromAction) *FromAction = linked != nullptr;
  return linked;
}

// An absent value gives Default; a value that is present but not vaTrue gives false, even where
// Default is true.
bool Flag(const TFormValue* Value, bool Default) { return Value ? Value->Type == vcl::vaTrue : Default; }
int Number(const TFormValue* Value, int Default) { return Value ? static_cast<int>(Value->Int) : Default; }

TItemFacts ItemOf(const TFormNode& Node, const TActions& Actions) {
  TItemFacts item;
  item.Name = Node.Name;
  const TFormValue* action = Node.Find("Action");
  const TFormNode* linked = nullptr;
  if (action && action->Type == vcl::vaIdent) {
    item.Action = action->Text;
    auto found = Actions.find(vcl::UpperCase(action->Text));
    // An action that is not in this file keeps its name in item.Action but lends no values.
    if (found != Actions.end()) linked = found->second;
  }
  bool fromAction = false;
  const TFormValue* caption = Value(Node, linked, "Caption", &fromAction);
  item.Caption = caption ? caption->Text : "";
  // A caption set to an empty text still counts as "file"; "none" means that neither the item nor
  // its action sets one.
  item.CaptionFrom = caption ? (fromAction ? "action" : "file") : "none";
  // ShortCutText on the item wins over any ShortCut. An item's own ShortCut of 0 hides the
  // action's, and the text stays empty.
  if (const TFormValue* text = Node.Find("ShortCutText")) {
    item.ShortCut = text->Text;
  } else if (const TFormValue* key = Value(Node, linked, "ShortCut"); key && key->Int != 0) {
    item.ShortCut = vcl::ShortCutToText(static_cast<vcl::TShortCut>(key->Int));
  }
  item.ImageIndex = Number(Value(Node, linked, "ImageIndex"), -1);
  item.Checked = Flag(Value(Node, linked, "Checked"), false);
  item.Enabled = Flag(Value(Node, linked, "Enabled"), true);
  item.Visible = Flag(Value(Node, linked, "Visible"), true);
  // From here on only the item itself is asked, not its action.
  item.RadioItem = Flag(Node.Find("RadioItem"), false);
  item.Default = Flag(Node.Find("Default"), false);
  item.GroupIndex = Number(Node.Find("GroupIndex"), 0);
  if (const TFormValue* brk = Node.Find("Break")) item.Break = brk->Text;
  for (const TFormNode& child : Node.Children) item.Items.push_back(ItemOf(child, Actions));
  return item;
}

void FindIn(const TFormNode& Node, const TActions& Actions, std::vector<TMenuFacts>& Menus) {
  if (IsMenuClass(Node.ClassName)) {
    TMenuFacts menu{Node.ClassName, Node.Name, Node.Kind, {}};
    for (const TFormNode& child : Node.Children) menu.Items.push_back(ItemOf(child, Actions));
    Menus.push_back(std::move(menu));
    // The children of a menu are its items, so the search does not go below it.
    return;
  }
  for (const TFormNode& child : Node.Children) FindIn(child, Actions, Menus);
}

void Walk(const std::vector<TItemFacts>& Items, int Depth, const std::function<void(const TItemFacts&, int)>& Visit) {
  for (const TItemFacts& item : Items) {
    Visit(item, Depth);
    Walk(item.Items, Depth + 1, Visit);
  }
}

}  // namespace

int TMenuFacts::ItemCount() const {
  int count = 0;
  Walk(Items, 1, [&](const TItemFacts&, int) { ++count; });
  return count;
}

// Top-level items have depth 1, so File > Open > Recent gives 3 and a menu without items 0.
int TMenuFacts::MaxDepth() const {
  int depth = 0;
  Walk(Items, 1, [&](const TItemFacts&, int Depth) { depth = std::max(depth, Depth); });
  return depth;
}

int TMenuFacts::Separators() const {
  int count = 0;
  // The comparison adds 0 or 1. A "-" that comes from an action is not counted.
  Walk(Items, 1, [&](const TItemFacts& Item, int) { count += Item.CaptionFrom == "file" && Item.Caption == "-"; });
  return count;
}

std::vector<TMenuFacts> FindMenus(const TFormNode& Root) {
  TActions actions;
  CollectActions(Root, false, actions);
  std::vector<TMenuFacts> menus;
  FindIn(Root, actions, menus);
  return menus;
}
