#include <XEVMainMenu.h>
#include <XEVMenuItem.h>

void TXEVMenuItem::MenuChanged(bool Rebuild) {
  vcl::TMenuItem* source = IsRootItem() ? nullptr : this;
  if (OnChange) OnChange(this, source, Rebuild);
}

// Runs on the parent of the changed item. Only the first step up changes native entries: the
// menus above hold the parent's entry, which a change inside its submenu does not touch. The
// changed child's entry is written again; news from anything but a child rebuilds the menu.
// Nothing is changed in a native menu that goes with its menu's owner (a merged item's
// entries live in its host's, which stays).
void TXEVMenuItem::SubItemChanged(vcl::TObject* Sender, vcl::TMenuItem* Source, bool Rebuild) {
  if (Rebuild && ShowsEntries()) {
    const int child = ChildIndex(Sender);
    if (!FMergedWith && MenuGoesWithItsOwner())
      FEntriesInStep = false;
    else if (child >= 0)
      UpdateEntry(child);
    else
      RebuildHandle();
  }
  if (FParent) {
    FParent->SubItemChanged(this, Source, false);
  } else if (vcl::Is<TXEVMainMenu>(Owner())) {
    // The class is known from the start of construction; the object is a bar only once built.
    if (auto* mainMenu = dynamic_cast<TXEVMainMenu*>(Owner())) mainMenu->ItemChanged();
  }
}

void TXEVMenuItem::SubMenuChange(vcl::TObject*) { MenuChanged(DefaultRebuild()); }
