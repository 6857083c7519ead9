/*
 * Describes one scene as data: nothing opens until the runner calls the lambda, and its step then
 * hovers entry 3, counted from zero.
 */
#include "GalleryScenes.h"

TMenuScene ApplicationMenuScene(TGalleryApp& App) {
  return {"application-menu.png",
          "TXEVApplicationMenu: the application window's system menu, opened from its task-bar button.",
          [] { win::xev::OpenTaskbarMenu(vcl::Application->Handle()); },
          {[&App] { HoverEntry(App.AppMenu->Items()->Handle(), 3); }}};
}
