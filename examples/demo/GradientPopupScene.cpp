/*
 * Builds the capture scene for the gradient popup; its hover step keeps a reference to App, which
 * must outlive the scene.
 */
#include "GalleryScenes.h"

TMenuScene GradientPopupScene(TGalleryApp& App) {
  return {"popup-gradient.png",
          "TXEVPopupMenu: a gradient side bar from navy to aqua with its caption written bottom to top, over a tiled "
          "background bitmap.",
          PopupInMainForm(App, App.GradientPopup, 60, 40),
          {[&App] { HoverEntry(App.GradientPopup->Items()->Handle(), 1); }}};
}
