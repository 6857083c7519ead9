#pragma once
// XEVKMenusDsgn: the package's design time. Register puts the four menu components on the palette
// page "XEV Menus" and registers the item class and the editors; the designer calls it once when it
// loads the package. Including this header gives the whole design time of the package.
#include <XEVDesignResources.h>
#include <XEVKMenuDsgnWnd.h>
#include <XEVMenuBuilder.h>
#include <XEVMenuClass.h>
#include <XEVMenuEditors.h>

// The palette page of the package's components.
extern const char* const XEVMenusPalettePage;

void Register();

// The unit's initialisation starts without a builder; its finalisation frees one still open.
void XEVKMenusDsgnInitialization();
void XEVKMenusDsgnFinalization();
