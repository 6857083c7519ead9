// The package XEVMenusC40 as an application links it: its run-time units alone (XEVMenuConst,
// XEVKMhkClass, XEVMenu, in their initialisation order), without the design-time units and the
// designer they build on. A program links this module or the whole package's (package/src),
// never both: each defines the package's one registration.
#include <XEVMenu.h>
#include <vcl/Packages.h>

bool RegisterXEVMenusC40Package() {
  static const bool registered = [] {
    vcl::RegisterPackage("XEVMenusC40", {"Vcl40"},
                         {
                             {"XEVMenuConst", &XEVMenuConstInitialization, &XEVMenuConstFinalization},
                             {"XEVKMhkClass", &XEVKMhkClassInitialization, &XEVKMhkClassFinalization},
                             {"XEVMenu", &XEVMenuInitialization, &XEVMenuFinalization},
                         });
    return true;
  }();
  return registered;
}
