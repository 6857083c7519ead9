#pragma once
// Module resources. On the real Windows API a module's string table is its STRINGTABLE
// resource, compiled with windres and linked into the program, and LoadStringA reads it there.
#include <win/Win32Api.h>

namespace win::xev {

// One numbered text of a string table.
struct STRINGRESOURCE {
  UINT id;
  LPCSTR text;
};

// The module that carries the texts of `table` as string resources: the program, when each of
// its `count` texts is there with that id; otherwise null (the string table was not linked in).
// The module name is the headless platform's key and is only checked to be given.
HMODULE WINAPI RegisterModuleStrings(LPCSTR moduleName, const STRINGRESOURCE* table, UINT count);

// The program's resources stay with it: TRUE for the module RegisterModuleStrings returned.
BOOL WINAPI UnregisterModule(HMODULE module);

}  // namespace win::xev
