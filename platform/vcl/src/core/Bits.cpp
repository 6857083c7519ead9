/*
 * Keeps a bit set that grows when a bit past its end is written. FLowestClear never lies above the
 * first clear bit, so OpenBit can resume its search there.
 */
#include <vcl/Bits.h>

namespace vcl {

namespace {
[[noreturn]] void BitsError() { throw EBitsError("Bits index out of range"); }
}  // namespace

void TBits::SetSize(int Value) {
  if (Value < 0) BitsError();
  FBits.resize(static_cast<std::size_t>(Value), false);
  if (FLowestClear > Value) FLowestClear = Value;
}

bool TBits::Bits(int Index) const {
  if (Index < 0 || Index >= Size()) BitsError();
  return FBits[static_cast<std::size_t>(Index)];
}

void TBits::SetBits(int Index, bool Value) {
  if (Index < 0) BitsError();
  if (Index >= Size()) SetSize(Index + 1);
  FBits[static_cast<std::size_t>(Index)] = Value;
  if (!Value && Index < FLowestClear) FLowestClear = Index;
}

// With all bits set this returns Size(), so 8 for eight set bits.
int TBits::OpenBit() const {
  while (FLowestClear < Size() && FBits[static_cast<std::size_t>(FLowestClear)]) ++FLowestClear;
  return FLowestClear;
}

}  // namespace vcl
