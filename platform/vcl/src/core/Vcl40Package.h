#pragma once
// The packages the class library brings along: "Vcl40" with its units in initialisation order.
#include <vector>

#include <vcl/Packages.h>

namespace vcl::detail {

struct TPackageInfo {
  String Name;
  std::vector<String> Requires;
  std::vector<TUnitInfo> Units;
};

std::vector<TPackageInfo> Vcl40Packages();

}  // namespace vcl::detail
