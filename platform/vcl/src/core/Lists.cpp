/*
 * Throws EListError with the offending index in its message.
 */
#include <vcl/Lists.h>
#include <vcl/SysUtils.h>

namespace vcl {

void detail::RaiseListIndexError(int Index) { throw EListError(Format("List index out of bounds (%d)", Index)); }

}  // namespace vcl
