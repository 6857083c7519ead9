/*
 * Opens bar entry 0 and hovers position 1 of its list, so the step relies on the order in which
 * BuildFile adds the items.
 */
#include "GalleryScenes.h"

TMenuScene FileMenuScene(TGalleryApp& App) {
  return {"main-file.png",
          "TXEVMainMenu, File: images from an image list, shortcuts, Open as the submenu's default entry (the "
          "package paints it like the others), a disabled entry embossed and a captioned divider; the cursor rests "
          "on Open.",
          OpenBarEntry(App, 0),
          {[&App] { HoverEntry(App.MainMenu->Items()->Items(0)->Handle(), 1); }}};
}
