/*
 * Draws small masked images into a new list and switches on a submenu's captioned gradient side
 * bar.
 */
#include "SampleMenus.h"

#include <XEVMenuGradient.h>
#include <XEVSubMenu.h>
#include <vcl/Graphics.h>

using namespace vcl;

TImageList* ColourSquares(TComponent* Owner) {
  auto* images = new TImageList(Owner);
  for (TColor colour : {clRed, clGreen, clBlue}) {
    TBitmap picture;
    // Nothing else paints the margin, so its white has to come from this brush when SetSize makes
    // the surface; FillRect covers only pixels 2 to 13.
    picture.Canvas()->Brush()->SetColor(clWhite);
    picture.SetSize(16, 16);
    picture.Canvas()->Brush()->SetColor(colour);
    picture.Canvas()->FillRect(Rect(2, 2, 14, 14));
    images->AddMasked(&picture, clWhite);
  }
  return images;
}

void ShowCaptionedGradientBar(TXEVSubMenu* Submenu) {
  Submenu->SetEnabled(true);
  Submenu->SetBarEnabled(true);
  Submenu->BarAsGradient()->SetActive(true);
  Submenu->BarAsGradient()->SetFadeToColor(clAqua);
  Submenu->SetBarCaption("XEV Menus");
  Submenu->SetBarFontColor(clWhite);
}
