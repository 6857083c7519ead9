// The demo gallery: one application with every kind of menu of the package, each opened on the
// headless desktop through scripted clicks, hovers and keys, captured while open, and shown
// on an index page. Its argument is the output folder, made if missing. With --live [DISPLAY]
// the same application runs on the X display instead, for a person to use; with
// --live builder [DISPLAY] the menu builder's design-time scene does.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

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

namespace {

constexpr const char* kUsage =
    "usage: xev-demo [OUTPUT-DIR]\n"
    "       xev-demo --live [builder] [DISPLAY]\n"
    "Opens every kind of menu of XEV Menus on the headless desktop and writes a PNG of each open\n"
    "menu and an index.html into OUTPUT-DIR (made if missing; default: gallery).\n"
    "  --live [DISPLAY]  run the gallery's application on the X display instead (default: $DISPLAY),\n"
    "                    for a person to use; --live builder: the menu builder on a designed form\n"
    "  -h, --help        show this help and exit\n"
    "  --                end of options: the next argument is OUTPUT-DIR even if it starts with '-'\n";

// These defaults stand when the command line is silent. An empty Display means that none was
// named.
struct TCommandLine {
  bool Help = false;
  bool Live = false;
  bool Builder = false;
  std::string Display;
  std::filesystem::path Out = "gallery";
};

// A std::invalid_argument for an unknown option or a second folder or display.
TCommandLine ParseCommandLine(int argc, char** argv) {
  TCommandLine line;
  bool options = true;
  // Records that a folder was given, since Out already holds a default and cannot show it.
  bool folder = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Help ends parsing at once, so later arguments are not checked, but an error in an earlier
    // argument is still raised first.
    if (options && (arg == "-h" || arg == "--help")) {
      line.Help = true;
      return line;
    }
    // Accepted only as the first argument; anywhere later it is rejected as an unknown option,
    // unless it follows a bare double dash.
    if (options && arg == "--live" && i == 1) {
      line.Live = true;
      int next = 2;
      if (next < argc && std::string_view(argv[next]) == "builder") {
        line.Builder = true;
        ++next;
      }
      // With --live builder :1, argc is 4 and next is 3, which leaves one argument and passes. One
      // more argument leaves two and throws.
      if (argc - next > 1) throw std::invalid_argument("--live takes one DISPLAY at most");
      if (next < argc) line.Display = argv[next];
      return line;
    }
    // Only the first double dash is consumed; a second one is taken as the folder's name. A single
    // dash is also a folder name, because the option test needs more than one character.
    if (options && arg == "--") {
      options = false;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      throw std::invalid_argument("unknown option '" + std::string(arg) + "'");
    } else if (folder) {
      throw std::invalid_argument("one output folder only, not also '" + std::string(arg) + "'");
    } else {
      line.Out = arg;
      folder = true;
    }
  }
  return line;
}

}  // namespace

// Returns 0 on success or help, 1 when the gallery fails and 2 for a bad command line or a build
// without the live back end. Requested help goes to stdout, while usage after an error goes to
// stderr.
int main(int argc, char** argv) {
  TCommandLine line;
  try {
    line = ParseCommandLine(argc, argv);
  } catch (const std::invalid_argument& e) {
    std::cerr << "xev-demo: " << e.what() << "\n" << kUsage;
    return 2;
  }
  if (line.Help) {
    std::cout << kUsage;
    return 0;
  }
  // The option is parsed in every build, so one without the back end can explain itself instead of
  // calling the option unknown.
  if (line.Live) {
#ifdef XEV_DEMO_LIVE
    return line.Builder ? RunLiveBuilder(line.Display) : RunLiveGallery(line.Display);
#else
    std::cerr << "xev-demo: built without the live back end (configure with -DXEV_LIVE=ON)\n";
    return 2;
#endif
  }
  std::filesystem::path out = line.Out;
  try {
    // Made absolute so that the paths printed later are complete. This is inside the try block
    // because file system errors also end in exit code 1.
    out = std::filesystem::absolute(out);
    std::filesystem::create_directories(out);
    // The packages are initialised and the desktop sized before the first form is built.
    vcl::InitializePackages();
    win::xev::SetDesktopSize(640, 480);

    // The order in which entries are added is the order of the figures on the index page.
    std::vector<TGalleryEntry> entries;
    TGalleryApp app = BuildGalleryApp();
    // The scenes refer to the forms and menus of app, so they must all run before it is freed.
    for (const TMenuScene& scene : GalleryScenes(app)) {
      const std::filesystem::path png = out / scene.File;
      if (!RunMenuScene(scene, &png)) throw std::runtime_error(scene.File + ": the menu did not open");
      entries.push_back({scene.File, scene.Text});
      std::cout << "Captured: " << png.string() << "\n";
    }
    // Reads the live components of the main form, so it has to come before the application is
    // freed.
    entries.push_back(WritePropertyListing(out, app.MainForm));
    FreeGalleryApp(app);

    // From here on the scenes no longer use app; the plain and owner-drawn ones create and delete
    // a form of their own.
    for (const TGalleryEntry& entry : ShowPlainMenusScene(out)) entries.push_back(entry);
    const std::filesystem::path actions = ShowOwnerDrawScene(out);
    std::cout << "Captured: " << actions.string() << "\n";
    entries.push_back({actions.filename().string(),
                       "TXEVPopupMenu with a gradient side bar, images and shortcuts, and a submenu whose entries "
                       "follow an action list: the update handler greys Paste as the submenu opens."});
    entries.push_back(ShowFormScene(out));
    entries.push_back(ShowBuilderScene(out));
    // Written last, once every scene has succeeded: an earlier exception leaves the files already
    // captured but writes no new index.
    WriteIndexPage(out, entries);
    std::cout << "Gallery: " << (out / "index.html").string() << "\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "xev-demo: " << e.what() << "\n";
    return 1;
  }
}
