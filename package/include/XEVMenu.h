#pragma once
// XEVMenu: the run-time package, everything an application uses of it, with the parts of the
// class library and of the Windows-style services an application needs beside it.
#include <vcl/Vcl.h>
#include <win/Win.h>

#include <XEVApplicationMenu.h>
#include <XEVBitmapItem.h>
#include <XEVFormMenu.h>
#include <XEVKMhkClass.h>
#include <XEVMainMenu.h>
#include <XEVMenuActionLink.h>
#include <XEVMenuBase.h>
#include <XEVMenuConst.h>
#include <XEVMenuErrors.h>
#include <XEVMenuGradient.h>
#include <XEVMenuItem.h>
#include <XEVMenuRender.h>
#include <XEVMenuShortCuts.h>
#include <XEVMenuTypes.h>
#include <XEVMenuUnit.h>
#include <XEVPopupMenu.h>
#include <XEVSubMenu.h>

// Registers the package XEVMenusC40 (requiring Vcl40) with the package loader; a program that
// includes this header has it registered before main, so that Application->Initialize() or
// vcl::LoadPackage("XEVMenusC40") loads it.
bool RegisterXEVMenusC40Package();
inline const bool XEVMenusC40Registered = RegisterXEVMenusC40Package();
