/*
 * Keeps a table of named packages and loads them by running the initialisers of their units, after
 * those of the packages they require. Loads are counted: a repeated load returns the same handle,
 * and the unload that brings the count to zero runs the finalisers in reverse order and releases
 * the requirements. While units initialise, their package's handle is on top of a stack, where
 * InitializingPackage finds it.
 */
#include <vcl/Packages.h>

#include <cstdint>
#include <deque>

#include <vcl/SysUtils.h>

#include "ClassRegistry.h"
#include "Vcl40Package.h"

namespace vcl {
namespace {

struct TPackage {
  String Name;
  std::vector<String> Requires;
  std::vector<TUnitInfo> Units;
  win::HMODULE Handle = nullptr;  // set while loaded
  int LoadCount = 0;
  // Set from the start of a load until it ends, so a circular requirement fails: if A requires B
  // and B requires A, the inner Load of A throws.
  bool Loading = false;
};

struct TPackageTable {
  std::deque<TPackage> Packages;  // stays put while units register packages
  std::uintptr_t NextHandle = 0x10000;
  std::vector<win::HMODULE> Initializing;  // the packages whose units initialise now, innermost last

  TPackageTable() {
    for (auto& [name, required, units] : detail::Vcl40Packages()) Register(name, required, std::move(units));
  }

  TPackage* Find(const String& Name) {
    for (TPackage& p : Packages)
      if (SameText(p.Name, Name)) return &p;
    return nullptr;
  }
  TPackage* Find(win::HMODULE Handle) {
    for (TPackage& p : Packages)
      if (Handle && p.Handle == Handle) return &p;
    return nullptr;
  }

  // Replaces an entry of the same name, regardless of case, but refuses while it is loaded, since
  // its finalisers are still to run.
  void Register(const String& Name, const std::vector<String>& Requires, std::vector<TUnitInfo> Units) {
    TPackage* existing = Find(Name);
    if (existing && existing->LoadCount > 0)
      throw EPackageError(Format("Package %s is loaded and cannot be registered again", Name));
    TPackage package{Name, Requires, std::move(Units)};
    if (existing)
      *existing = std::move(package);
    else
      Packages.push_back(std::move(package));
  }
};

TPackageTable& Table() {
  static TPackageTable table;
  return table;
}

void Unload(TPackage& Package);

win::HMODULE Load(const String& Name) {
  TPackageTable& table = Table();
  TPackage* package = table.Find(Name);
  if (!package || package->Loading) throw EPackageError(Format("Can't load package %s.", Name));
  if (package->LoadCount > 0) {
    ++package->LoadCount;
    return package->Handle;
  }
  package->Loading = true;
  std::vector<win::HMODULE> required;
  std::size_t initialised = 0;
  win::HMODULE handle = nullptr;
  try {
    // Walks a copy, because initialisers of a required package may call RegisterPackage and
    // replace this list.
    for (const String& r : std::vector<String>(package->Requires)) required.push_back(Load(r));
    handle = reinterpret_cast<win::HMODULE>(table.NextHandle);
    package->Handle = handle;
    // Handles are counted up, 0x10000, 0x20000 and so on, and are not reused, so a reloaded
    // package gets a new one.
    table.NextHandle += 0x10000;
    table.Initializing.push_back(handle);
    for (; initialised < package->Units.size(); ++initialised)
      if (package->Units[initialised].Initialization) package->Units[initialised].Initialization();
    table.Initializing.pop_back();
  } catch (...) {
    if (handle && !table.Initializing.empty() && table.Initializing.back() == handle) table.Initializing.pop_back();
    // Only units whose Initialization returned are undone: if the third one throws, initialised is
    // 2 and units 1 and 0 are finalised.
    while (initialised > 0)
      if (auto& final = package->Units[--initialised].Finalization) final();
    if (handle) detail::UnRegisterModuleClasses(handle);
    package->Handle = nullptr;
    package->Loading = false;
    // Gives back just the requirements this attempt had counted, last one first.
    for (auto it = required.rbegin(); it != required.rend(); ++it) Unload(*table.Find(*it));
    throw;
  }
  package->Loading = false;
  package->LoadCount = 1;
  return handle;
}

// Expects a positive LoadCount; UnloadPackage checks that for callers from outside.
void Unload(TPackage& Package) {
  if (--Package.LoadCount > 0) return;
  // Finalisations run to the end even when one fails; the first failure is raised afterwards.
  std::exception_ptr failure;
  for (auto it = Package.Units.rbegin(); it != Package.Units.rend(); ++it) {
    try {
      if (it->Finalization) it->Finalization();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  detail::UnRegisterModuleClasses(Package.Handle);
  Package.Handle = nullptr;
  std::vector<String> required = Package.Requires;
  for (auto it = required.rbegin(); it != required.rend(); ++it)
    if (TPackage* r = Table().Find(*it); r && r->LoadCount > 0) Unload(*r);
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

void RegisterPackage(const String& Name, const std::vector<String>& Requires, std::vector<TUnitInfo> Units) {
  Table().Register(Name, Requires, std::move(Units));
}

win::HMODULE LoadPackage(const String& Name) { return Load(Name); }

void UnloadPackage(win::HMODULE Module) {
  TPackage* package = Table().Find(Module);
  if (!package || package->LoadCount == 0) throw EPackageError("Invalid package handle");
  Unload(*package);
}

win::HMODULE GetPackageHandle(const String& Name) {
  TPackage* package = Table().Find(Name);
  return package && package->LoadCount > 0 ? package->Handle : nullptr;
}

String GetPackageName(win::HMODULE Module) {
  TPackage* package = Table().Find(Module);
  return package ? package->Name : String();
}

std::vector<String> RegisteredPackages() {
  std::vector<String> names;
  for (const TPackage& p : Table().Packages) names.push_back(p.Name);
  return names;
}

void InitializePackages() {
  // Loops over a copy of the names, so units may register packages meanwhile; those already loaded
  // as requirements are skipped and their count is not raised.
  for (const String& name : RegisteredPackages())
    if (!GetPackageHandle(name)) LoadPackage(name);
}

win::HMODULE detail::InitializingPackage() {
  const auto& initializing = Table().Initializing;
  return initializing.empty() ? nullptr : initializing.back();
}

}  // namespace vcl
