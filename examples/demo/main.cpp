// The demo gallery: one application with every kind of menu of the package, each opened on the
// headless desktop through scripted clicks, hovers and keys, captured while open, and shown
// on an index page. Its argument is the output folder, made if missing. With --live [DISPLAY]
// the same application runs on the X display instead, for a person to use; with
// --live builder [DISPLAY] the menu builder's design-time scene does.
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include <vcl/Packages.h>
#include <win/Desktop.h>

#include "BuilderScene.h"
#include "FormScene.h"
#include "GalleryScenes.h"
#include "IndexPage.h"
#include "OwnerDrawScene.h"
#include "PlainMenusScene.h"
#include "PropertyListing.h"
#ifdef XEV_DEMO_LIVE
#include "live/LiveGallery.h"
#endif

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--live") {
#ifdef XEV_DEMO_LIVE
    const std::string what = argc > 2 ? argv[2] : "";
    if (what == "builder") return RunLiveBuilder(argc > 3 ? argv[3] : "");
    return RunLiveGallery(what);
#else
    std::cerr << "xev-demo: built without the live back end (configure with -DXEV_LIVE=ON)\n";
    return 2;
#endif
  }
  try {
    const std::filesystem::path out = std::filesystem::absolute(argc > 1 ? argv[1] : "gallery");
    std::filesystem::create_directories(out);
    vcl::InitializePackages();
    win::xev::SetDesktopSize(640, 480);

    std::vector<TGalleryEntry> entries;
    TGalleryApp app = BuildGalleryApp();
    for (const TMenuScene& scene : GalleryScenes(app)) {
      const std::filesystem::path png = out / scene.File;
      if (!RunMenuScene(scene, &png)) throw std::runtime_error(scene.File + ": the menu did not open");
      entries.push_back({scene.File, scene.Text});
      std::cout << "Captured: " << png.string() << "\n";
    }
    entries.push_back(WritePropertyListing(out, app.MainForm));
    FreeGalleryApp(app);

    for (const TGalleryEntry& entry : ShowPlainMenusScene(out)) entries.push_back(entry);
    const std::filesystem::path actions = ShowOwnerDrawScene(out);
    std::cout << "Captured: " << actions.string() << "\n";
    entries.push_back({actions.filename().string(),
                       "TXEVPopupMenu with a gradient side bar, images and shortcuts, and a submenu whose entries "
                       "follow an action list: the update handler greys Paste as the submenu opens."});
    entries.push_back(ShowFormScene(out));
    entries.push_back(ShowBuilderScene(out));
    WriteIndexPage(out, entries);
    std::cout << "Gallery: " << (out / "index.html").string() << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "xev-demo: " << e.what() << "\n";
    return 1;
  }
}
