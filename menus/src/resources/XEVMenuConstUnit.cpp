#include <XEVMenuConst.h>
#include <win/WinResource.h>

#include "resources/XEVMenuConstModule.h"
#include "resources/XEVMenuConstStrings.h"

// The string table is registered under the package's name, as a module's string resources
// come with the module.
void XEVMenuConstInitialization() {
  XEVMenuConstModule = win::xev::RegisterModuleStrings("XEVMenusC40", kXEVMenuConstStrings, kXEVMenuConstStringsCount);
}

void XEVMenuConstFinalization() {
  win::xev::UnregisterModule(XEVMenuConstModule);
  XEVMenuConstModule = nullptr;
}
