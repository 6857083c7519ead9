/*
 * Turns the gallery's entries into one static HTML page, a figure for each entry in the order
 * given. File names and texts pass through the escaping helper before they reach the markup, and
 * the stream's state is tested once at the end.
 */
#include "IndexPage.h"

#include <fstream>
#include <stdexcept>

namespace {

// Works in a single pass, so the ampersand of an inserted entity is not escaped again: R&D becomes
// R&amp;D. Quotes are replaced too because the result also goes inside quoted attributes.
std::string Escaped(const std::string& Text) {
  std::string html;
  for (char c : Text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

}  // namespace

void WriteIndexPage(const std::filesystem::path& Out, const std::vector<TGalleryEntry>& Entries) {
  std::ofstream page(Out / "index.html");
  page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
       << "<title>XEV Menus gallery</title>\n<style>\n"
       << "body { font-family: sans-serif; margin: 2em; background: #f4f4f4; }\n"
       << "figure { margin: 0 0 2.5em 0; } img { border: 1px solid #888; }\n"
       << "figcaption { margin-top: 0.4em; max-width: 640px; }\n</style>\n</head>\n<body>\n"
       << "<h1>XEV Menus gallery</h1>\n"
       << "<p>Each picture is a capture of the headless desktop, taken while the menu was open after scripted "
          "clicks, hovers and keys.</p>\n";
  for (const TGalleryEntry& entry : Entries) {
    const std::string file = Escaped(entry.File);
    // The comparison is case-sensitive, so a name ending in .PNG gets a link instead of an image.
    const bool picture = std::filesystem::path(entry.File).extension() == ".png";
    page << "<figure>\n";
    if (picture)
      page << "<img src=\"" << file << "\" alt=\"" << file << "\">\n";
    else
      page << "<a href=\"" << file << "\">" << file << "</a>\n";
    page << "<figcaption>" << Escaped(entry.Text) << "</figcaption>\n</figure>\n";
  }
  page << "</body>\n</html>\n";
  // A stream that failed to open stays failed through the output above, so that is caught here.
  if (!page) throw std::runtime_error("cannot write " + (Out / "index.html").string());
}
