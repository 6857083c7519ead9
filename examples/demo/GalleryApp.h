#pragma once
// The gallery's application: a main form (an MDI frame) with an MDI child, and every kind of
// menu the package offers, built in code.
#include <XEVMenu.h>

struct TGalleryApp {
  vcl::TForm* MainForm = nullptr;
  vcl::TForm* Child = nullptr;
  vcl::TImageList* Images = nullptr;
  // File, Edit, View, Window and Help; the child's bar is merged into it.
  TXEVMainMenu* MainMenu = nullptr;
  TXEVMainMenu* ChildMenu = nullptr;
  TXEVPopupMenu* GradientPopup = nullptr;
  TXEVPopupMenu* PicturePopup = nullptr;
  TXEVFormMenu* FormMenu = nullptr;
  TXEVApplicationMenu* AppMenu = nullptr;
};

// Makes the forms and menus and shows the forms; the forms belong to the application.
TGalleryApp BuildGalleryApp();
// Frees the forms and with them their menus.
void FreeGalleryApp(TGalleryApp& App);

// The builders of the single menus, one concern each.
void BuildMainMenu(TXEVMainMenu* Bar);
void BuildChildMenu(TXEVMainMenu* Bar);
void BuildGradientPopup(TXEVPopupMenu* Popup);
void BuildPicturePopup(TXEVPopupMenu* Popup);
void BuildFormMenu(TXEVFormMenu* Menu);
void BuildApplicationMenu(TXEVApplicationMenu* Menu);
