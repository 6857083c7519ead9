#include "GalleryScenes.h"

// Edit > Advanced > Transform > Letter case, each opened by a click on its parent entry.
TMenuScene DeepSubmenuScene(TGalleryApp& App) {
  TXEVMenuItem* edit = App.MainMenu->Items()->Items(1);
  TXEVMenuItem* advanced = edit->Items(7);
  TXEVMenuItem* transform = advanced->Items(0);
  return {"main-deep.png",
          "TXEVMainMenu, Edit: a submenu three deep (Advanced, Transform, Letter case) opened entry by entry.",
          OpenBarEntry(App, 1),
          {[edit] { ClickEntry(edit->Handle(), 7); }, [advanced] { ClickEntry(advanced->Handle(), 0); },
           [transform] { ClickEntry(transform->Handle(), 0); },
           [transform] { HoverEntry(transform->Items(0)->Handle(), 1); }}};
}
