// The gallery's two popup menus: one with a gradient side bar and caption over a tiled
// background, one with a picture side bar, a centred background, raised selection and a bitmap
// entry.
#include <vcl/ShortCuts.h>

#include "DemoSupport.h"
#include "GalleryApp.h"

using namespace vcl;

void BuildGradientPopup(TXEVPopupMenu* Popup) {
  Popup->SelectedFont()->SetColor(clHighlightText);
  TXEVSubMenu* look = Popup->PopupDetails();
  look->SetEnabled(true);
  look->SetBarEnabled(true);
  look->SetBarWidth(24);
  look->SetBarCaption("XEV Menus");
  look->SetBarFontSize(11);
  look->SetBarFontColor(clWhite);
  look->SetBarColor(clNavy);
  look->BarAsGradient()->SetFadeToColor(clAqua);
  look->BarAsGradient()->SetActive(true);
  // Tiles wider than the bar and the image column together: only tiles that reach the text area
  // are drawn, and the first one then lies behind the images as well.
  PaintStripes(look->Background(), 64, 16, win::RGB(236, 236, 250), win::RGB(214, 214, 240));
  look->SetBackgroundType(btTiled);
  AddItem(Popup->Items(), "Cu&t", ShortCut('X', {ssCtrl}), 3);
  AddItem(Popup->Items(), "&Copy", ShortCut('C', {ssCtrl}), 4);
  AddItem(Popup->Items(), "&Paste", ShortCut('V', {ssCtrl}), 5);
  AddDivider(Popup->Items(), "Selection");
  AddItem(Popup->Items(), "Select &all", ShortCut('A', {ssCtrl}));
  AddItem(Popup->Items(), "&Find...", ShortCut('F', {ssCtrl}), 6);
  AddItem(Popup->Items(), "P&roperties")->SetDefault(true);
}

void BuildPicturePopup(TXEVPopupMenu* Popup) {
  Popup->SetSelectType(selRaised);
  Popup->SetSelectedColor(clSilver);
  Popup->SelectedFont()->SetColor(clNavy);
  TXEVSubMenu* look = Popup->PopupDetails();
  look->SetEnabled(true);
  look->SetBarEnabled(true);
  look->SetBarWidth(28);
  PaintHills(look->BarBackground(), 28, 240);
  look->SetBarCaption("Pictures");
  look->SetBarFontColor(clYellow);
  look->SetColor(clWhite);
  PaintStripes(look->Background(), 72, 72, clWhite, win::RGB(255, 228, 196));
  look->SetBackgroundType(btCenter);
  AddItem(Popup->Items(), "&Open picture...", ShortCut('O', {ssCtrl}), 1);
  AddItem(Popup->Items(), "&Save picture", ShortCut('S', {ssCtrl}), 2);
  AddDivider(Popup->Items());
  TXEVMenuItem* rotate = AddItem(Popup->Items(), "&Rotate");
  AddItem(rotate, "90 degrees &right");
  AddItem(rotate, "90 degrees &left");
  AddItem(Popup->Items(), "&Mirror")->SetChecked(true);
  AddItem(Popup->Items(), "&Crop")->SetEnabled(false);
  // A bitmap entry: the picture is the entry, its caption written over it.
  TXEVMenuItem* thumbnail = AddItem(Popup->Items(), "&Thumbnail");
  PaintStripes(thumbnail->AsBitmapItem()->Bitmap(), 110, 24, win::RGB(255, 250, 205), win::RGB(240, 200, 120));
  thumbnail->AsBitmapItem()->SetCaptionOnTop(true);
  AddDivider(Popup->Items());
  AddItem(Popup->Items(), "&About this picture", 0, 7);
}
