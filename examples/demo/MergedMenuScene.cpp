/*
 * Builds the scene for the merged bar: View is at index 2, so the child's Table, merged in after
 * it, opens at 3.
 */
#include "GalleryScenes.h"

TMenuScene MergedMenuScene(TGalleryApp& App) {
  TXEVMenuItem* table = App.ChildMenu->Items()->Items(0);
  return {"merged-table.png",
          "A second TXEVMainMenu, the MDI child's, merged into the frame's bar by group index: its Table (group 3) "
          "sits between View and Window, and its Window list replaces the frame's.",
          OpenBarEntry(App, 3),
          {[table] { HoverEntry(table->Handle(), 0); }}};
}
