#pragma once
// The module handle under which XEVMenuConst registered the package's string table.
#include <win/WinDef.h>

extern win::HINSTANCE XEVMenuConstModule;
