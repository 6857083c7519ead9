#pragma once
#include <filesystem>

#include <vcl/Classes.h>

#include "IndexPage.h"

// Writes Out/properties.txt: Root and the components it owns, each with its stored published
// properties.
TGalleryEntry WritePropertyListing(const std::filesystem::path& Out, vcl::TComponent* Root);
