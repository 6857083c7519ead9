/*
 * Keeps a string table for each module in one shared handle table and copies strings out of it by
 * module handle and id. Modules come in through RegisterModuleStrings, or as the nameless process
 * module made when first asked for. The handle, from registration or from GetModuleHandleA, is
 * what LoadStringA looks up.
 */
#include <win/WinResource.h>

#include <strings.h>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "HandleTable.h"

namespace win {

namespace {

// Modules are neither GDI nor USER objects, so they have a kind tag of their own and no count.
constexpr std::uint8_t kModuleKind = 0x52;

struct Module {
  std::string name;
  std::map<UINT, std::string> strings;
};

detail::HandleTable<Module>& Modules() {
  static detail::HandleTable<Module> table(kModuleKind);
  return table;
}

// Ignores case and returns 0 when nothing matches.
std::uintptr_t FindByName(LPCSTR name) {
  std::uintptr_t found = 0;
  Modules().ForEach([&](std::uintptr_t value, const Module& module) {
    if (!found && strcasecmp(module.name.c_str(), name) == 0) found = value;
  });
  return found;
}

// The program's own module, made on first use; it has no name and cannot be unregistered.
std::uintptr_t ProcessModule() {
  static const std::uintptr_t value = Modules().Add(std::make_unique<Module>());
  return value;
}

std::uintptr_t Value(HINSTANCE instance) { return reinterpret_cast<std::uintptr_t>(instance); }

}  // namespace

int WINAPI LoadStringA(HINSTANCE instance, UINT id, LPSTR buffer, int bufferMax) {
  if (!buffer || bufferMax < 1) return 0;
  buffer[0] = '\0';
  const Module* module = Modules().Find(Value(instance));
  if (!module) return 0;
  const auto it = module->strings.find(id);
  if (it == module->strings.end()) return 0;
  // One byte is kept for the terminator: "Hello" into a buffer of 4 gives "Hel" and returns 3.
  const std::size_t copied = std::min(it->second.size(), static_cast<std::size_t>(bufferMax - 1));
  std::memcpy(buffer, it->second.data(), copied);
  buffer[copied] = '\0';
  return static_cast<int>(copied);
}

HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName) {
  if (!moduleName) return reinterpret_cast<HMODULE>(ProcessModule());
  // An empty name would match the process module, whose name is empty.
  if (!*moduleName) return nullptr;
  return reinterpret_cast<HMODULE>(FindByName(moduleName));
}

namespace xev {

HMODULE WINAPI RegisterModuleStrings(LPCSTR moduleName, const STRINGRESOURCE* table, UINT count) {
  if (!moduleName || !*moduleName || (!table && count > 0)) return nullptr;
  // Registering a known name again adds to that module and returns the same handle.
  std::uintptr_t value = FindByName(moduleName);
  if (!value) {
    auto module = std::make_unique<Module>();
    module->name = moduleName;
    value = Modules().Add(std::move(module));
    if (!value) return nullptr;
  }
  Module* module = Modules().Find(value);
  // A repeated id replaces the earlier text. A null text is stored as empty, for which LoadStringA
  // returns 0 as for a missing id.
  for (UINT i = 0; i < count; ++i) module->strings[table[i].id] = table[i].text ? table[i].text : "";
  return reinterpret_cast<HMODULE>(value);
}

BOOL WINAPI UnregisterModule(HMODULE module) {
  // ProcessModule keeps its handle for good, so removing that module would leave it stale.
  if (Value(module) == ProcessModule()) return FALSE;
  return Modules().Remove(Value(module)) ? TRUE : FALSE;
}

}  // namespace xev

}  // namespace win
