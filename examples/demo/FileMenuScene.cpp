#include "GalleryScenes.h"

TMenuScene FileMenuScene(TGalleryApp& App) {
  return {"main-file.png",
          "TXEVMainMenu, File: images from an image list, shortcuts, a default entry (bold), a disabled entry and a "
          "captioned divider; the cursor rests on Open.",
          App.MainMenu,
          OpenBarEntry(App, 0),
          {[&App] { HoverEntry(App.MainMenu->Items()->Items(0)->Handle(), 1); }}};
}
