/*
 * Ties each message and caption of the menu package to its number in the string table. The records
 * hold the address of the module handle, not its value, so they can be built before
 * XEVMenuConstInitialization sets the handle, and they follow it back to null at finalization.
 */
#include <XEVMenuConst.h>

#include "resources/XEVMenuConstModule.h"

// The package's module handle; 0 until the unit has registered the string table.
win::HINSTANCE XEVMenuConstModule = nullptr;

const vcl::TResStringRec SAboutMenus{&XEVMenuConstModule, 65504};
const vcl::TResStringRec SMergeCircle{&XEVMenuConstModule, 65519};
const vcl::TResStringRec SGroupIndexTooLow{&XEVMenuConstModule, 65520};
const vcl::TResStringRec SOutOfResources{&XEVMenuConstModule, 65521};
const vcl::TResStringRec SMenuIndexError{&XEVMenuConstModule, 65522};
const vcl::TResStringRec SMenuReinserted{&XEVMenuConstModule, 65523};
const vcl::TResStringRec SMenuNotFound{&XEVMenuConstModule, 65524};
const vcl::TResStringRec SNeedsWinControl{&XEVMenuConstModule, 65525};
const vcl::TResStringRec SDuplicateMainMenu{&XEVMenuConstModule, 65526};
const vcl::TResStringRec SMenuBuilderVerb{&XEVMenuConstModule, 65527};
const vcl::TResStringRec SCannotRenameItem{&XEVMenuConstModule, 65528};
const vcl::TResStringRec SBuilderAdd{&XEVMenuConstModule, 65529};
const vcl::TResStringRec SBuilderInsert{&XEVMenuConstModule, 65530};
const vcl::TResStringRec SBuilderDelete{&XEVMenuConstModule, 65531};
const vcl::TResStringRec SBuilderTest{&XEVMenuConstModule, 65532};
const vcl::TResStringRec SBuilderAddItem{&XEVMenuConstModule, 65533};
const vcl::TResStringRec SBuilderInsertItem{&XEVMenuConstModule, 65534};
// 65535 is the highest number a 16-bit resource id can hold, so the run has no room to grow
// upwards.
const vcl::TResStringRec SBuilderDeleteItem{&XEVMenuConstModule, 65535};
