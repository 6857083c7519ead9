#include "LiveGallery.h"

#include <live/X11Desktop.h>
#include <vcl/Packages.h>
#include <win/Desktop.h>

#include <functional>
#include <iostream>

#include <XEVKMenusDsgn.h>

#include "BuilderScene.h"
#include "GalleryApp.h"

namespace {

// A right click on the bare desktop opens the application's task-bar menu: the desktop has
// no task bar to click.
constexpr win::UINT kOpenApplicationMenu = win::WM_APP + 1;

std::unique_ptr<win::live::X11Desktop> OpenScreen(const std::string& display, const std::string& title) {
  win::xev::SetDesktopSize(640, 480);
  win::live::LiveOptions options;
  options.display = display;
  options.title = title;
  std::string error;
  std::unique_ptr<win::live::X11Desktop> screen = win::live::X11Desktop::Open(options, &error);
  if (!screen) std::cerr << "xev-demo --live: " << error << "\n";
  return screen;
}

// The application's loop, while `running` says so and the display lasts.
void Run(const std::function<bool()>& running) {
  win::MSG msg;
  while (running() && win::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (!msg.hwnd && msg.message == kOpenApplicationMenu) {
      win::xev::OpenTaskbarMenu(vcl::Application->Handle());
      continue;
    }
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
}

}  // namespace

int RunLiveGallery(const std::string& display) {
  vcl::InitializePackages();
  std::unique_ptr<win::live::X11Desktop> screen = OpenScreen(display, "XEV Menus gallery");
  if (!screen) return 1;
  TGalleryApp app = BuildGalleryApp();
  // The popups of the gallery's scenes, on right clicks.
  app.MainForm->SetPopupMenu(app.GradientPopup);
  app.Child->SetPopupMenu(app.PicturePopup);
  screen->SetCloseTarget(app.MainForm->Handle());
  screen->SetBareDesktopMessage(kOpenApplicationMenu);
  // Closing the main form terminates the application: its WM_QUIT ends the loop.
  Run([] { return true; });
  FreeGalleryApp(app);
  return 0;
}

int RunLiveBuilder(const std::string& display) {
  std::unique_ptr<win::live::X11Desktop> screen = OpenScreen(display, "XEV Menus builder");
  if (!screen) return 1;
  designer::TDesignSession session;
  OpenBuilderScene(session);
  screen->SetCloseTarget(XEVMenuBuilder->Handle());
  Run([] { return XEVMenuBuilder != nullptr; });
  return 0;
}
