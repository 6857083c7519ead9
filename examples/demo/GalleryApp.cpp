/*
 * Builds the frame form with its menus, then an MDI child whose bar is merged into the frame's,
 * and takes both down again. Each menu is owned by its form, so the pointers in TGalleryApp only
 * borrow what the forms free. Menus get their content from the Build functions before their form
 * is shown.
 */
#include "GalleryApp.h"

#include <vcl/StdCtrls.h>

#include "DemoSupport.h"

using namespace vcl;

TGalleryApp BuildGalleryApp() {
  TGalleryApp app;
  Application->CreateForm(app.MainForm);
  app.MainForm->SetName("GalleryForm");
  app.MainForm->SetCaption("XEV Menus gallery");
  app.MainForm->SetFormStyle(fsMDIForm);
  app.MainForm->SetBounds(16, 16, 560, 400);
  // The image list comes first, so that it outlives the menus that show it.
  app.Images = MakeGlyphs(app.MainForm);
  app.Images->SetName("Glyphs");

  app.MainMenu = new TXEVMainMenu(app.MainForm);
  app.MainMenu->SetName("MainMenu1");
  app.MainMenu->SetImages(app.Images);
  BuildMainMenu(app.MainMenu);
  app.GradientPopup = new TXEVPopupMenu(app.MainForm);
  app.GradientPopup->SetName("GradientPopup");
  app.GradientPopup->SetImages(app.Images);
  BuildGradientPopup(app.GradientPopup);
  app.PicturePopup = new TXEVPopupMenu(app.MainForm);
  app.PicturePopup->SetName("PicturePopup");
  app.PicturePopup->SetImages(app.Images);
  BuildPicturePopup(app.PicturePopup);
  app.FormMenu = new TXEVFormMenu(app.MainForm);
  app.FormMenu->SetName("FormMenu1");
  BuildFormMenu(app.FormMenu);
  app.AppMenu = new TXEVApplicationMenu(app.MainForm);
  app.AppMenu->SetName("ApplicationMenu1");
  app.AppMenu->SetImages(app.Images);
  BuildApplicationMenu(app.AppMenu);
  app.MainForm->Show();

  // An MDI child needs its frame, so the main form is set up and shown first.
  Application->CreateForm(app.Child);
  app.Child->SetCaption("Document1");
  app.Child->SetFormStyle(fsMDIChild);
  app.Child->SetBounds(200, 150, 300, 180);
  auto* note = new TLabel(app.Child);
  note->SetParent(app.Child);
  note->SetBounds(10, 12, 270, 40);
  note->SetCaption("Its bar is merged into the frame's.");
  app.ChildMenu = new TXEVMainMenu(app.Child);
  app.ChildMenu->SetImages(app.Images);
  BuildChildMenu(app.ChildMenu);
  app.Child->Show();
  // Merging waits until both bars are filled.
  app.MainMenu->Merge(app.ChildMenu);
  Application->ProcessMessages();
  return app;
}

void FreeGalleryApp(TGalleryApp& App) {
  // The merge is undone while both bars exist, so the frame's bar has let go of ChildMenu before
  // the child frees it.
  App.MainMenu->Merge(nullptr);
  delete App.Child;
  delete App.MainForm;
  // Clears the pointers, which would otherwise dangle.
  App = TGalleryApp{};
}
