#pragma once
// Bitmap painting routines of the owner-draw rendering, shared by the item drawing, the submenu
// background and the side bar. The item's own painting steps (MeasureMenuItem, DrawMenuItem,
// DrawSideBar, DrawSubMenuBackground) are members of TXEVMenuItem; the gradient paints itself
// (TXEVMenuGradient::Draw).
#include <vcl/Graphics.h>

// Draws Bitmap with its top-left corner at X, Y onto Canvas, leaving out the pixels of
// TransparentColor. Goes through an image list with a mask made from that colour, so it draws
// what the image list's masked drawing draws.
void DrawTransparentBitmap(vcl::TCanvas* Canvas, vcl::TBitmap* Bitmap, vcl::Integer X, vcl::Integer Y,
                           vcl::TColor TransparentColor);

// The embossed rendering of a disabled image: first fills (0, 0, Bitmap's size) of Canvas with
// its current brush, then paints the black pixels of Bitmap in clBtnHighlight one pixel right and
// down of X, Y and in clBtnShadow at X, Y. Canvas may be Bitmap's own canvas.
void DrawDisabledBitmap(vcl::TCanvas* Canvas, vcl::Integer X, vcl::Integer Y, vcl::TBitmap* Bitmap);
