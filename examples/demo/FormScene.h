#pragma once
#include <filesystem>

// A form with a tree of platform controls, shown on the desktop and captured as
// form-controls.png in Out. Returns the capture's path.
std::filesystem::path ShowFormScene(const std::filesystem::path& Out);
