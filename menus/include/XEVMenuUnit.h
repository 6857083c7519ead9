#pragma once
// The unit-wide values of XEVMenu, shared by every menu of the process (GUI thread only, no
// locks). They exist while the package is loaded: the unit's initialisation creates them and
// its finalisation frees them, so loading the package afresh starts them anew.
#include <vcl/Bits.h>
#include <vcl/Graphics.h>

class TXEVMenuItem;

// The command identifiers in use; bit i set means identifier i is taken.
extern vcl::TBits* CommandIdPool;
// The side-bar cache: the rendered side bar of one submenu, and the parent item whose submenu
// that bar belongs to (null when the cache holds nothing valid).
extern vcl::TBitmap* BarBitmap;
extern TXEVMenuItem* BarBitmapOwner;

// Takes the lowest free identifier from CommandIdPool (growing the pool when all are taken).
// Raises EInvalidOperation when the package is not loaded, EXEVMenuError "Out of system
// resources" when the 16-bit identifiers are used up.
vcl::Word NewCommandId();
// Gives an identifier back; 0, once handed out, stays taken. Does nothing while the package is
// not loaded.
void ReleaseCommandId(vcl::Word Command);

// The unit's initialisation and finalisation, run by the package loader.
void XEVMenuInitialization();
void XEVMenuFinalization();
