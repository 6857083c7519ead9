// The package's string table on the real API: a STRINGTABLE resource linked into the program.
#include <win/WinResource.h>

#include <cstring>

namespace win::xev {

HMODULE WINAPI RegisterModuleStrings(LPCSTR moduleName, const STRINGRESOURCE* table, UINT count) {
  if (!moduleName || !*moduleName || (!table && count > 0)) return nullptr;
  HMODULE program = GetModuleHandleA(nullptr);
  char text[1024];
  for (UINT i = 0; i < count; ++i) {
    const int n = LoadStringA(program, table[i].id, text, sizeof text);
    if (n <= 0 && table[i].text && *table[i].text) return nullptr;
    if (n > 0 && std::strcmp(text, table[i].text ? table[i].text : "") != 0) return nullptr;
  }
  return program;
}

BOOL WINAPI UnregisterModule(HMODULE module) { return module == GetModuleHandleA(nullptr) ? TRUE : FALSE; }

}  // namespace win::xev
