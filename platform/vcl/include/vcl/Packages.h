#pragma once
// Packages and their units, loaded the way the class library loads its run-time packages.
//
// A unit registers an initialisation and a finalisation; a package lists its units in order and
// the packages it requires. LoadPackage loads the required packages first, then runs the units'
// initialisations in order and returns the package's module handle; loading a loaded package again
// only counts up. UnloadPackage counts down and, at zero, runs the finalisations in reverse order,
// drops the classes the package registered and releases what it required. A unit keeps its
// process-wide state between its initialisation and its finalisation, so a package unloaded and
// loaded afresh starts that state new.
//
// The class library itself is the package "Vcl40" (see Vcl40Package.cpp for its units).
#include <functional>
#include <vector>

#include <win/WinDef.h>

#include <vcl/System.h>

namespace vcl {

struct TUnitInfo {
  String Name;
  std::function<void()> Initialization;
  std::function<void()> Finalization;
};

// Registering a name again replaces the earlier registration; a loaded package cannot be replaced
// (EPackageError).
void RegisterPackage(const String& Name, const std::vector<String>& Requires, std::vector<TUnitInfo> Units);

// Raises EPackageError "Can't load package X." for an unknown package or a cycle of requirements;
// a unit whose initialisation fails has its package's already initialised units finalised again.
win::HMODULE LoadPackage(const String& Name);
// Raises EPackageError for a handle that names no loaded package.
void UnloadPackage(win::HMODULE Module);

// The handle of a loaded package; nullptr when it is not loaded.
win::HMODULE GetPackageHandle(const String& Name);
String GetPackageName(win::HMODULE Module);
// Every registered package, in registration order.
std::vector<String> RegisteredPackages();
// Loads every registered package not loaded yet, in registration order, as an application does
// before anything else.
void InitializePackages();

}  // namespace vcl
