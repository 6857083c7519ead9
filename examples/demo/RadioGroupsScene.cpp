/*
 * Builds the scene that opens View, bar index 2, and hovers its entry at index 7.
 */
#include "GalleryScenes.h"

TMenuScene RadioGroupsScene(TGalleryApp& App) {
  return {"main-view.png",
          "TXEVMainMenu, View: check marks and two radio groups (Zoom, Layout) under captioned dividers.",
          OpenBarEntry(App, 2),
          {[&App] { HoverEntry(App.MainMenu->Items()->Items(2)->Handle(), 7); }}};
}
