#include "GalleryScenes.h"

// Alt+Space opens the form's system menu, as the keyboard does on Windows.
TMenuScene FormMenuScene(TGalleryApp& App) {
  return {"form-menu.png",
          "TXEVFormMenu: the main form's system menu replaced by the component's items, the standard commands as "
          "system items, with a solid side bar and the sunken selection (selSunken).",
          [] {
            QueueKeys("key Alt+Space");
            vcl::Application->ProcessMessages();
          },
          {[&App] { HoverEntry(App.FormMenu->Items()->Handle(), 6); }}};
}
