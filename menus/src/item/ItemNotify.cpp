#include <XEVMainMenu.h>
#include <XEVMenuItem.h>

void TXEVMenuItem::MenuChanged(bool Rebuild) {
  vcl::TMenuItem* source = IsRootItem() ? nullptr : this;
  if (OnChange) OnChange(this, source, Rebuild);
}

// Runs on the parent of the changed item. Only the first step up rebuilds: the native menus
// above hold the parent's entry, which a change inside its submenu does not touch.
void TXEVMenuItem::SubItemChanged(vcl::TObject*, vcl::TMenuItem* Source, bool Rebuild) {
  if (Rebuild && ShowsEntries()) RebuildHandle();
  if (FParent)
    FParent->SubItemChanged(this, Source, false);
  else if (auto* mainMenu = dynamic_cast<TXEVMainMenu*>(Owner()))
    mainMenu->ItemChanged();
}

void TXEVMenuItem::SubMenuChange(vcl::TObject*) { MenuChanged(DefaultRebuild()); }
