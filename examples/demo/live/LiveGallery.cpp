#include "LiveGallery.h"

#include <live/X11Desktop.h>
#include <vcl/Packages.h>
#include <win/Desktop.h>

#include <iostream>

#include "GalleryApp.h"

namespace {

// A right click on the bare desktop opens the application's task-bar menu: the desktop has
// no task bar to click.
constexpr win::UINT kOpenApplicationMenu = win::WM_APP + 1;

}  // namespace

int RunLiveGallery(const std::string& display) {
  vcl::InitializePackages();
  win::xev::SetDesktopSize(640, 480);
  win::live::LiveOptions options;
  options.display = display;
  options.title = "XEV Menus gallery";
  std::string error;
  std::unique_ptr<win::live::X11Desktop> screen = win::live::X11Desktop::Open(options, &error);
  if (!screen) {
    std::cerr << "xev-demo --live: " << error << "\n";
    return 1;
  }
  TGalleryApp app = BuildGalleryApp();
  // The popups of the gallery's scenes, on right clicks.
  app.MainForm->SetPopupMenu(app.GradientPopup);
  app.Child->SetPopupMenu(app.PicturePopup);
  screen->SetCloseTarget(app.MainForm->Handle());
  screen->SetBareDesktopMessage(kOpenApplicationMenu);

  win::MSG msg;
  while (win::GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (!msg.hwnd && msg.message == kOpenApplicationMenu) {
      win::xev::OpenTaskbarMenu(vcl::Application->Handle());
      continue;
    }
    win::TranslateMessage(&msg);
    win::DispatchMessageA(&msg);
  }
  FreeGalleryApp(app);
  return 0;
}
