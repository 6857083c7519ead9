#pragma once
// XEVMenuConst: the package's resource strings. The texts live in the package's string table
// (resources/XEVMenuConst.str), registered when the unit starts; load one where it is shown
// with vcl::LoadResString(&SName).
#include <vcl/Resources.h>

extern const vcl::TResStringRec SAboutMenus;         // 65504 "A&bout the Menus"
extern const vcl::TResStringRec SMergeCircle;        // 65519
extern const vcl::TResStringRec SGroupIndexTooLow;   // 65520
extern const vcl::TResStringRec SOutOfResources;     // 65521 "Out of system resources"
extern const vcl::TResStringRec SMenuIndexError;     // 65522 "Menu index out of range"
extern const vcl::TResStringRec SMenuReinserted;     // 65523 "Menu inserted twice"
extern const vcl::TResStringRec SMenuNotFound;       // 65524 "Sub-menu is not in menu"
extern const vcl::TResStringRec SNeedsWinControl;    // 65525, follows the class name
extern const vcl::TResStringRec SDuplicateMainMenu;  // 65526
extern const vcl::TResStringRec SMenuBuilderVerb;    // 65527 "XEV's Menu Builder ..."
extern const vcl::TResStringRec SCannotRenameItem;   // 65528
extern const vcl::TResStringRec SBuilderAdd;         // 65529 "&Add"
extern const vcl::TResStringRec SBuilderInsert;      // 65530 "&Insert"
extern const vcl::TResStringRec SBuilderDelete;      // 65531 "&Delete"
extern const vcl::TResStringRec SBuilderTest;        // 65532 "&Test"
extern const vcl::TResStringRec SBuilderAddItem;     // 65533 "&Add a new menuitem"
extern const vcl::TResStringRec SBuilderInsertItem;  // 65534 "&Insert a new menuitem"
extern const vcl::TResStringRec SBuilderDeleteItem;  // 65535 "&Delete selected item"

// The unit's initialisation (registers the string table) and finalisation, run by the package
// loader.
void XEVMenuConstInitialization();
void XEVMenuConstFinalization();
