#include <XEVKMenusDsgn.h>
#include <XEVMenu.h>
#include <vcl/Packages.h>

#include <designer/DesignSession.h>

// The package's units in initialisation order: XEVKMenuDsgnWnd, XEVMenuConst, XEVMenuClass,
// XEVKMhkClass, XEVMenu, XEVKMenusDsgn. A unit joins the list here when it is built.
bool RegisterXEVMenusC40Package() {
  static const bool registered = [] {
    vcl::RegisterPackage("XEVMenusC40", {"Vcl40"},
                         {
                             {"XEVKMenuDsgnWnd", &XEVKMenuDsgnWndInitialization, &XEVKMenuDsgnWndFinalization},
                             {"XEVMenuConst", &XEVMenuConstInitialization, &XEVMenuConstFinalization},
                             {"XEVMenuClass", nullptr, nullptr},
                             {"XEVKMhkClass", &XEVKMhkClassInitialization, &XEVKMhkClassFinalization},
                             {"XEVMenu", &XEVMenuInitialization, &XEVMenuFinalization},
                             {"XEVKMenusDsgn", &XEVKMenusDsgnInitialization, &XEVKMenusDsgnFinalization},
                         });
    // The designer runs Register when it loads the package.
    designer::RegisterDesignUnit("XEVMenusC40", "XEVKMenusDsgn", &Register);
    return true;
  }();
  return registered;
}
