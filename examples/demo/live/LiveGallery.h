#pragma once
// The gallery on the user's X display, for a person to use with the mouse and the keyboard.
#include <string>

// The gallery's application: its forms where the gallery places them, the popups on right
// clicks (the application's task-bar menu on a right click on the bare desktop), until the
// main form is closed. Returns the exit code; on failure says why on stderr.
int RunLiveGallery(const std::string& display);

// The design-time scene: a designed form with a main menu and the menu builder open on it,
// until the builder is closed.
int RunLiveBuilder(const std::string& display);
