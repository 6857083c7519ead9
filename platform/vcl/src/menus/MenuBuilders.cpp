// Menus made in code.
#include <vcl/Menus.h>

namespace vcl {

// Makes items, submenus and menus with one call each, for menus built in code. NewItem does the
// setting for the other item builders, and the menu builders add finished items to the root of a
// new menu. Items are made without an owner; once added, they are deleted by their parent item's
// destructor.
TMenuItem* NewItem(const String& Caption, TShortCut ShortCut, bool Checked, bool Enabled, const TNotifyEvent& OnClick,
                   THelpContext HelpContext, const String& Name) {
  auto* item = new TMenuItem(nullptr);
  item->SetName(Name);
  item->SetCaption(Caption);
  item->SetShortCut(ShortCut);
  item->SetChecked(Checked);
  item->SetEnabled(Enabled);
  item->OnClick = OnClick;
  item->SetHelpContext(HelpContext);
  return item;
}

TMenuItem* NewSubMenu(const String& Caption, THelpContext HelpContext, const String& Name,
                      std::initializer_list<TMenuItem*> Items) {
  TMenuItem* item = NewItem(Caption, 0, false, true, nullptr, HelpContext, Name);
  // Add throws for a null child or one that already has a parent, so an item can go into one
  // submenu only.
  for (TMenuItem* child : Items) item->Add(child);
  return item;
}

// The caption "-" is what TPopupMenu::Popup turns into a separator.
TMenuItem* NewLine() { return NewItem("-", 0, false, true, nullptr, 0, ""); }

TMainMenu* NewMenu(TComponent* Owner, const String& Name, std::initializer_list<TMenuItem*> Items) {
  auto* menu = new TMainMenu(Owner);
  menu->SetName(Name);
  for (TMenuItem* item : Items) menu->Items()->Add(item);
  return menu;
}

TPopupMenu* NewPopupMenu(TComponent* Owner, const String& Name, TPopupAlignment Alignment, bool AutoPopup,
                         std::initializer_list<TMenuItem*> Items) {
  auto* menu = new TPopupMenu(Owner);
  menu->SetName(Name);
  menu->SetAlignment(Alignment);
  menu->SetAutoPopup(AutoPopup);
  for (TMenuItem* item : Items) menu->Items()->Add(item);
  return menu;
}

}  // namespace vcl
