#include <XEVApplicationMenu.h>
#include <XEVFormMenu.h>
#include <XEVMainMenu.h>
#include <XEVMenuConst.h>
#include <XEVMenuItem.h>
#include <XEVMenuShortCuts.h>
#include <XEVMenuUnit.h>
#include <vcl/Classes.h>

#include <limits>

#include "item/MenuError.h"

vcl::TBits* CommandIdPool = nullptr;
vcl::TBitmap* BarBitmap = nullptr;
TXEVMenuItem* BarBitmapOwner = nullptr;

vcl::Word NewCommandId() {
  if (!CommandIdPool) RaisePackageNotLoaded();
  const int id = CommandIdPool->OpenBit();
  if (id > std::numeric_limits<vcl::Word>::max()) RaiseMenuError(SOutOfResources);
  CommandIdPool->SetBits(id, true);
  return static_cast<vcl::Word>(id);
}

void ReleaseCommandId(vcl::Word Command) {
  if (CommandIdPool && Command != 0) CommandIdPool->SetBits(Command, false);
}

// Form files create items by class name, so the item class is registered with the unit; so are
// the four components, which a form file names just as well (a form class of the class library
// would know them through its published fields, which a C++ form does not have).
void XEVMenuInitialization() {
  vcl::RegisterClasses({TXEVMenuItem::ClassInfo(), TXEVMainMenu::ClassInfo(), TXEVPopupMenu::ClassInfo(),
                        TXEVFormMenu::ClassInfo(), TXEVApplicationMenu::ClassInfo()});
  CommandIdPool = new vcl::TBits();
  BarBitmap = new vcl::TBitmap();
  BarBitmapOwner = nullptr;
  ResetShortCuts();
}

void XEVMenuFinalization() {
  ResetShortCuts();
  BarBitmapOwner = nullptr;
  delete BarBitmap;
  BarBitmap = nullptr;
  delete CommandIdPool;
  CommandIdPool = nullptr;
}
