#include "Vcl40Package.h"

#include <vcl/Classes.h>

namespace vcl::detail {

// A unit of the class library joins its package here, in initialisation order; its functions are
// declared by the unit's own header.
std::vector<TPackageInfo> Vcl40Packages() {
  return {
      {"Vcl40",
       {},
       {
           // Components that a form file may hold whatever the application links.
           {"Classes", [] { RegisterClasses({TComponent::ClassInfo()}); }, {}},
       }},
  };
}

}  // namespace vcl::detail
