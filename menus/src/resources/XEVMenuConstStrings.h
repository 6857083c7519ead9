#pragma once
// The compiled string table of XEVMenuConst, generated at build time from
// resources/XEVMenuConst.str (see menus/CMakeLists.txt).
#include <win/WinResource.h>

extern const win::xev::STRINGRESOURCE kXEVMenuConstStrings[];
extern const win::UINT kXEVMenuConstStringsCount;
