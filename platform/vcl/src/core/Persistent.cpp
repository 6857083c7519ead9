/*
 * Copies one persistent object to another by calling the source's AssignTo; a null source, or a
 * source that keeps the base AssignTo, ends in EConvertError.
 */
#include <vcl/Classes.h>
#include <vcl/SysUtils.h>

namespace vcl {

void TPersistent::Assign(TPersistent* Source) {
  if (Source)
    Source->AssignTo(this);
  else
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::DefineProperties(TFiler*) {}

void TPersistent::AssignError(TPersistent* Source) {
  throw EConvertError(Format("Cannot assign a %s to a %s", Source ? Source->ClassName() : String("nil"), ClassName()));
}

}  // namespace vcl
