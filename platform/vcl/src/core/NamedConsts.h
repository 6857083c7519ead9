#pragma once
// A table of the names some values of an integer type have (cursors, character sets, colours,
// as form files write them), with the two lookups every such table needs and the integer type
// that reads and writes those values by name.
#include <vcl/SysUtils.h>
#include <vcl/TypInfo.h>

#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>

namespace vcl::detail {

template <typename T>
struct NamedConst {
  T value;
  const char* ident;
};

template <typename T, std::size_t N>
bool ConstToIdent(const NamedConst<T> (&Table)[N], T Value, String& Ident) {
  for (const NamedConst<T>& c : Table) {
    if (c.value == Value) {
      Ident = c.ident;
      return true;
    }
  }
  return false;
}

// Names compare regardless of case, as form files are read.
template <typename T, std::size_t N>
bool IdentToConst(const NamedConst<T> (&Table)[N], const String& Ident, T& Value) {
  for (const NamedConst<T>& c : Table) {
    if (SameText(Ident, c.ident)) {
      Value = c.value;
      return true;
    }
  }
  return false;
}

template <const auto& Table>
using NamedConstType = std::remove_cvref_t<decltype(Table[0].value)>;

template <const auto& Table>
bool IdentToLongint(const String& Ident, Longint& Int) {
  NamedConstType<Table> value;
  if (!IdentToConst(Table, Ident, value)) return false;
  Int = static_cast<Longint>(value);
  return true;
}

// A type narrower than Longint names only the values in its range; a 32-bit one takes the
// Longint's bits (colours: the system colours are stored negative).
template <const auto& Table>
bool LongintToIdent(Longint Int, String& Ident) {
  using T = NamedConstType<Table>;
  if constexpr (sizeof(T) < sizeof(Longint)) {
    if (!std::in_range<T>(Int)) return false;
  }
  return ConstToIdent(Table, static_cast<T>(Int), Ident);
}

// The integer type Name over the whole range of the table's type, its values named by Table.
template <const auto& Table>
const TTypeInfo* NamedIntegerTypeInfo(const String& Name) {
  using T = NamedConstType<Table>;
  const TTypeInfo* type = IntegerTypeInfo(Name, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  RegisterIntegerConsts(type, &IdentToLongint<Table>, &LongintToIdent<Table>);
  return type;
}

}  // namespace vcl::detail
