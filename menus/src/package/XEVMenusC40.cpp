#include <XEVMenu.h>
#include <vcl/Packages.h>

// The package's units in initialisation order: XEVKMenuDsgnWnd, XEVMenuConst, XEVMenuClass,
// XEVKMhkClass, XEVMenu, XEVKMenusDsgn. A unit joins the list here when it is built.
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
