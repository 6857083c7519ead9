#pragma once
// A picture of an open menu: the one call a program on the headless desktop makes to save
// its menu, as the user would see it, while it is open.
//
//   vcl::CaptureOpenMenu([&] { win::xev::QueueInputScript("key Alt+F"); }, "file-menu.png");
//   vcl::CaptureOpenMenu([&] { Popup->Popup(200, 150); }, "popup.png");
//
// Open opens the menu: it queues the input that opens it (a click on the menu bar, Alt and
// a mnemonic, a right click on a control with a popup menu) or calls TPopupMenu::Popup, which
// returns only when the menu has closed. The application then runs its messages until the
// input is spent (Application->ProcessMessages). Each time the menu loop is at rest (every
// message handled, no input left, its menus open and painted) the next of Steps runs; a step
// queues more input, such as a hover that opens a submenu or a key. At the rest after the last
// step the screen is saved to Png; with nothing more queued the menu then closes as cancelled.
#include <functional>
#include <vector>

#include <vcl/System.h>

namespace vcl {

// True when every step ran and the picture was written (false: no menu opened, it closed
// before the steps ran out, or the file cannot be written). With an empty Png nothing is
// written: the menu opens, the steps run and it closes, which is all a soak run needs.
bool CaptureOpenMenu(const std::function<void()>& Open, const String& Png,
                     const std::vector<std::function<void()>>& Steps = {});

}  // namespace vcl
