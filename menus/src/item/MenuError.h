#pragma once
// Raising the package's errors: its menu errors with their resource-string messages, and the
// texts that more than one unit raises.
#include <vcl/Resources.h>
#include <vcl/SysUtils.h>

#include <XEVMenuErrors.h>

[[noreturn]] inline void RaiseMenuError(const vcl::TResStringRec& Message) {
  throw EXEVMenuError(vcl::LoadResString(&Message));
}

// Something needs the unit state that loading the package sets up.
[[noreturn]] inline void RaisePackageNotLoaded() {
  throw vcl::EInvalidOperation("The package XEVMenusC40 is not loaded");
}

// An item is measured or painted while it belongs to no menu component.
[[noreturn]] inline void RaiseNotInMenu(const vcl::String& ItemName) {
  throw vcl::EInvalidOperation("Menu item '" + ItemName + "' is not in a menu");
}
