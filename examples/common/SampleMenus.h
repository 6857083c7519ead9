#pragma once
// Pieces of the sample menus that the demo and the benchmarks build alike, so that a benchmark
// measures the menu the gallery shows.
#include <vcl/Classes.h>
#include <vcl/ImgList.h>

class TXEVSubMenu;

// Three 16 x 16 images, red, green and blue squares in a white margin that is masked out.
vcl::TImageList* ColourSquares(vcl::TComponent* Owner);
// The samples' side bar: shown, a gradient fading to aqua, with the caption "XEV Menus" in white.
void ShowCaptionedGradientBar(TXEVSubMenu* Submenu);
