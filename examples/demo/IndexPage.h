#pragma once
#include <filesystem>
#include <string>
#include <vector>

// One picture (or other file) of the gallery with its line of text.
struct TGalleryEntry {
  std::string File;
  std::string Text;
};

// Writes Out/index.html, showing each entry's picture with its text below it (entries that
// are not PNG files are linked).
void WriteIndexPage(const std::filesystem::path& Out, const std::vector<TGalleryEntry>& Entries);
