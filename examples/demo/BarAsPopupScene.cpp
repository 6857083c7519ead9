#include "GalleryScenes.h"

// During Popup the root item names a temporary popup menu that borrows the bar's submenus.
TMenuScene BarAsPopupScene(TGalleryApp& App) {
  return {"main-as-popup.png",
          "TXEVMainMenu.Popup: the bar's entries shown as a vertical popup menu; the bar itself stays as it was.",
          PopupInMainForm(App, App.MainMenu, 40, 30),
          {[&App] { HoverEntry(App.MainMenu->Items()->Handle(), 2); }}};
}
