#pragma once
#include <filesystem>

#include "IndexPage.h"

// A form with a tree of platform controls, shown on the desktop and captured as
// form-controls.png in Out.
TGalleryEntry ShowFormScene(const std::filesystem::path& Out);
