#pragma once
// TBits: a growable array of bits. Reading outside Size, or a negative index, raises EBitsError
// "Bits index out of range"; setting a bit at or past Size grows the array to hold it.
#include <vector>

#include <vcl/System.h>

namespace vcl {

class TBits {
 public:
  int Size() const { return static_cast<int>(FBits.size()); }
  // Growing adds clear bits; shrinking drops the highest.
  void SetSize(int Value);
  bool Bits(int Index) const;
  void SetBits(int Index, bool Value);
  // The lowest clear bit, or Size when every bit is set.
  int OpenBit() const;

 private:
  std::vector<bool> FBits;
  // Every bit below it is set: OpenBit starts there, so taking the lowest clear bit again and
  // again (a pool of identifiers) does not walk the set ones each time.
  mutable int FLowestClear = 0;
};

}  // namespace vcl
