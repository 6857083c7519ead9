/*
 * Lists the scenes and makes the deferred actions that open their menus; the lambdas hold App by
 * reference, so it must outlive them.
 */
#include "GalleryScenes.h"

std::vector<TMenuScene> GalleryScenes(TGalleryApp& App) {
  return {FileMenuScene(App),     DeepSubmenuScene(App), RadioGroupsScene(App),
          MergedMenuScene(App),   BarAsPopupScene(App),  GradientPopupScene(App),
          PicturePopupScene(App), FormMenuScene(App),    ApplicationMenuScene(App)};
}

std::function<void()> OpenBarEntry(TGalleryApp& App, int Position) {
  return [&App, Position] {
    // The form's handle makes the position count along the bar.
    ClickEntry(App.MainMenu->GetHandle(), Position, App.MainForm->Handle());
    vcl::Application->ProcessMessages();
  };
}

std::function<void()> PopupInMainForm(TGalleryApp& App, TXEVMenu* Menu, int X, int Y) {
  return [&App, Menu, X, Y] {
    win::POINT at{X, Y};
    // Popup is given screen coordinates, hence the conversion.
    win::ClientToScreen(App.MainForm->Handle(), &at);
    Menu->Popup(at.x, at.y);
  };
}
