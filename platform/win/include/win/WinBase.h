#pragma once
// KERNEL32 services.
#include <win/WinDef.h>

namespace win {

// number * numerator / denominator with a 64-bit intermediate, rounded to the nearest
// integer with halves away from zero; -1 when the denominator is 0 or the result does not
// fit in 32 bits.
int WINAPI MulDiv(int number, int numerator, int denominator);

constexpr DWORD GR_GDIOBJECTS = 0;
constexpr DWORD GR_USEROBJECTS = 1;

// The pseudo handle of the calling process.
HANDLE WINAPI GetCurrentProcess();
// The number of live GDI or USER objects of the process.
DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags);

}  // namespace win
