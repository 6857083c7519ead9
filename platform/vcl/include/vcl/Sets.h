#pragma once
// TSet<E>: a set of the values of a small enumeration E (values 0..31), as the class library's
// "set of" types. TComponentState, TShiftState and the other sets of the library are TSets.
#include <cstdint>
#include <initializer_list>

namespace vcl {

template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> Elements) {
    for (E e : Elements) FBits |= Bit(e);
  }
  constexpr TSet(E Element) : FBits(Bit(Element)) {}

  // The set whose element i is present when bit i of Mask is.
  static constexpr TSet FromMask(std::uint32_t Mask) {
    TSet s;
    s.FBits = Mask;
    return s;
  }
  constexpr std::uint32_t Mask() const { return FBits; }

  constexpr bool Contains(E Element) const { return (FBits & Bit(Element)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr TSet& Include(E Element) {
    FBits |= Bit(Element);
    return *this;
  }
  constexpr TSet& Exclude(E Element) {
    FBits &= ~Bit(Element);
    return *this;
  }

  constexpr TSet operator+(TSet Other) const { return FromMask(FBits | Other.FBits); }
  constexpr TSet operator-(TSet Other) const { return FromMask(FBits & ~Other.FBits); }
  constexpr TSet operator*(TSet Other) const { return FromMask(FBits & Other.FBits); }
  constexpr bool operator==(const TSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(E Element) { return std::uint32_t{1} << static_cast<unsigned>(Element); }

  std::uint32_t FBits = 0;
};

}  // namespace vcl
