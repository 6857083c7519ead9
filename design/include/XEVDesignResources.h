#pragma once
// The package's design-time resources, built into it from resources/: the palette bitmaps
// TXEVMAINMENU, TXEVPOPUPMENU, TXEVFORMMENU and TXEVAPPLICATIONMENU (24 x 24) and the about
// bitmap TXEVMENUABOUTRES (150 x 200), each a 256-colour BMP file, and the builder's form
// resource TXEVMENUDSGNWND. Names are matched without regard to case.
#include <vcl/Classes.h>
#include <vcl/Graphics.h>

// Loads the bitmap resource Name into Bitmap; false (the bitmap untouched) when there is none.
bool LoadXEVBitmapResource(vcl::TBitmap* Bitmap, const vcl::String& Name);
// The palette image of a component class: the bitmap named after the class in capitals.
bool LoadPaletteBitmap(vcl::TBitmap* Bitmap, vcl::TClass ComponentClass);
