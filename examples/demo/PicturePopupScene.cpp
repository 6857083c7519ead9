/*
 * Builds the capture scene for the picture popup, hovering index 1; App is held by reference and
 * must outlive the scene.
 */
#include "GalleryScenes.h"

TMenuScene PicturePopupScene(TGalleryApp& App) {
  return {
      "popup-picture.png",
      "TXEVPopupMenu: a bitmap side bar, a centred background bitmap, the raised selection (selRaised) and a bitmap "
      "entry (Thumbnail) with its caption on top.",
      PopupInMainForm(App, App.PicturePopup, 260, 20),
      {[&App] { HoverEntry(App.PicturePopup->Items()->Handle(), 1); }}};
}
