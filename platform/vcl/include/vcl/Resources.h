#pragma once
// Resource strings: numbered texts of a module's string table (win/WinResource.h), loaded at
// the moment they are used, so that a module's texts can be replaced without recompiling the
// code that shows them.
#include <vcl/System.h>
#include <win/WinDef.h>

namespace vcl {

// Names one resource string: the variable that holds its module's instance handle (filled
// when the module's string table is registered) and the string's number.
struct TResStringRec {
  const win::HINSTANCE* Module;
  win::UINT Identifier;
};

// The text of the string, of any length; empty when the module is not registered (yet) or has
// no string of that number.
String LoadResString(const TResStringRec* ResStringRec);

}  // namespace vcl
