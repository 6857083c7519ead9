#pragma once
// The gallery's application on the user's X display: its forms where the gallery places them,
// usable with the mouse and the keyboard until the main form is closed.
#include <string>

// Returns the exit code; on failure says why on stderr.
int RunLiveGallery(const std::string& display);
