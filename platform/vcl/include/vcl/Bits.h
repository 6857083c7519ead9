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
};

}  // namespace vcl
