#pragma once
// Between the class registry and the package loader: classes registered while a package's units
// initialise belong to that package and leave the registry when it is unloaded.
#include <win/WinDef.h>

namespace vcl::detail {

// The package whose units are initialising now; nullptr outside any.
win::HMODULE InitializingPackage();
void UnRegisterModuleClasses(win::HMODULE Module);

}  // namespace vcl::detail
