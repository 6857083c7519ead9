#pragma once
// Module resources: the string tables of the modules (packages, programs) of the process.
// A module is known by its name; its string table is made of numbered texts, as the string
// resources of a Windows module are. On this platform a module registers its table itself
// when its first unit starts (win::xev below), because there is no resource compiler.
#include <win/WinDef.h>

namespace win {

// Copies string `id` of `instance` into `buffer`: at most `bufferMax` - 1 characters and a
// terminating null. Returns the number of characters copied; 0 when the module or the string
// is unknown, when `buffer` is null or when `bufferMax` is below 1 (the buffer is then left
// untouched, except that an empty string is written when there is room for the null).
int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax);

// The handle of a registered module, matched case-insensitively by name; 0 when unknown. A
// null name gives the program's own module (the instance its window classes belong to).
HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);

namespace xev {

// One numbered text of a string table.
struct STRINGRESOURCE {
  UINT id;
  LPCSTR text;
};

// Registers `count` texts for the module `moduleName`, creating the module on first use, and
// returns its handle (0 when the name is null or empty, or `table` is null while `count` > 0).
// The texts are copied. A later registration of an id already present replaces its text.
HMODULE WINAPI RegisterModuleStrings(LPCSTR moduleName, const STRINGRESOURCE* table, UINT count);

// Forgets a module and its string table; its handle turns stale. FALSE for an unknown handle
// and for the program's own module.
BOOL WINAPI UnregisterModule(HMODULE module);

}  // namespace xev

}  // namespace win
