#pragma once
// Painting a run of text with a context's font, colours and background mode; shared by
// TextOutA, DrawTextExA and DrawStateA.
#include <win/WinGdi.h>

namespace win::detail {

class RealizedFont;

// The realised font selected into a context, or null for an invalid context.
RealizedFont* SelectedFont(HDC dc);

// Draws `text` with its reference point at logical (x, y), placed by `align` (TA_*).
// `underline`, when 0 or more, is the index of a character to underline (a mnemonic).
BOOL PaintText(HDC dc, int x, int y, const char* text, int length, UINT align, int underline = -1);

}  // namespace win::detail
