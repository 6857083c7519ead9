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
  if (!CommandIdPool) throw vcl::EInvalidOperation("The package XEVMenusC40 is not loaded");
  const int id = CommandIdPool->OpenBit();
  if (id > std::numeric_limits<vcl::Word>::max()) RaiseMenuError(SOutOfResources);
  CommandIdPool->SetBits(id, true);
  return static_cast<vcl::Word>(id);
}

void ReleaseCommandId(vcl::Word Command) {
  if (CommandIdPool && Command != 0) CommandIdPool->SetBits(Command, false);
}

// Form files create items by class name, so the item class is registered with the unit.
void XEVMenuInitialization() {
  vcl::RegisterClass(TXEVMenuItem::ClassInfo());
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
