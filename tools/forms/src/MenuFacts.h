#pragma once
// The menus a form file declares, item by item, as the file states them: every TMainMenu and
// TPopupMenu (and the package's own menu classes), with the values each item shows. An item
// linked to an action and without a value of its own shows the action's (an action of the same
// file, found by name).
#include <string>
#include <vector>

#include "FormFile.h"

struct TItemFacts {
  std::string Name;
  std::string Caption;      // as shown
  std::string CaptionFrom;  // "file", "action" or "none"
  std::string ShortCut;     // the shortcut's text, "" for none
  int ImageIndex = -1;
  bool Checked = false, RadioItem = false, Default = false, Enabled = true, Visible = true;
  int GroupIndex = 0;
  std::string Break = "mbNone";
  std::string Action;  // "" for none
  std::vector<TItemFacts> Items;
};

struct TMenuFacts {
  std::string ClassName, Name, Kind;
  std::vector<TItemFacts> Items;

  int ItemCount() const;
  int MaxDepth() const;
  int Separators() const;
};

std::vector<TMenuFacts> FindMenus(const TFormNode& Root);
