/*
 * Applies a style file by rewriting it as small form files and streaming those onto existing
 * menus. Load keeps one TLine for each line of the file, FormText picks the lines meant for one
 * object, and Read converts that text to binary and reads it into the object. ApplyTo does this
 * once for the menu and once for each item that has children. Line numbers survive because
 * unwanted lines stay as blanks and just one header line is added.
 */
#include "MenuStyle.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace {

// The 9 in Load's compare and erase is the length of this prefix and must change with it.
constexpr const char* kSubMenus = "SubMenus.";

// A line that starts a property ("Name = ...", "Name.Part = ..."), as opposed to a value's
// continuation.
bool StartsProperty(const std::string& Line) {
  std::size_t i = Line.find_first_not_of(" \t");
  if (i == std::string::npos || !(std::isalpha(static_cast<unsigned char>(Line[i])) || Line[i] == '_')) return false;
  while (i < Line.size() && (std::isalnum(static_cast<unsigned char>(Line[i])) || Line[i] == '_' || Line[i] == '.'))
    ++i;
  i = Line.find_first_not_of(" \t", i);
  return i != std::string::npos && Line[i] == '=';
}

void ForEachItemWithChildren(TXEVMenuItem* Item, const std::function<void(TXEVMenuItem*)>& Visit) {
  for (int i = 0; i < Item->Count(); ++i) {
    TXEVMenuItem* child = Item->Items(i);
    if (child->Count() > 0) Visit(child);
    ForEachItemWithChildren(child, Visit);
  }
}

}  // namespace

TMenuStyle TMenuStyle::Load(const std::string& Path) {
  std::ifstream in(Path);
  if (!in) throw vcl::Exception(Path + ": cannot open the style file");
  TMenuStyle style;
  style.FPath = Path;
  bool subMenu = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') {
      // Keeps the line count right; subMenu is left alone, so a value may continue after a blank
      // line.
      style.FLines.push_back({false, ""});
      continue;
    }
    // Changes only where a property starts, so the continuation lines of a value go with their
    // property.
    if (StartsProperty(line)) subMenu = line.compare(first, 9, kSubMenus) == 0;
    std::string text = line;
    if (StartsProperty(line) && subMenu) text.erase(first, 9);
    style.FLines.push_back({subMenu, text});
  }
  return style;
}

std::string TMenuStyle::FormText(const std::string& Object, bool SubMenus, const std::string& Prefix, bool Menu) const {
  std::string text = "object " + Object + "\n";
  for (const TLine& line : FLines) {
    const bool wanted = line.SubMenu ? SubMenus : Menu;
    std::string out = wanted ? line.Text : "";
    // With the prefix "SubMenuDetails.", the stored "BarEnabled = True" becomes
    // "SubMenuDetails.BarEnabled = True". Continuation lines get no prefix, as it would end up
    // inside the value.
    if (wanted && line.SubMenu && StartsProperty(line.Text)) out.insert(out.find_first_not_of(" \t"), Prefix);
    text += out + "\n";
  }
  return text + "end\n";
}

void TMenuStyle::Read(vcl::TComponent* Target, const std::string& Text) const {
  vcl::TMemoryStream input, binary;
  input.WriteBuffer(Text.data(), static_cast<vcl::Longint>(Text.size()));
  // Writing leaves the position at the end, from where the conversion would find nothing to read.
  input.SetPosition(0);
  vcl::TFormLineMap lines;
  try {
    vcl::ObjectTextToBinary(input, binary, lines);
  } catch (const vcl::EParserError& e) {
    throw vcl::EParserError(FPath + ": " + e.Message() + " (counting one line before the file)");
  }
  binary.SetPosition(0);
  vcl::TReader reader(binary);
  reader.SetLineMap(&lines);
  try {
    reader.ReadRootComponent(Target);
  } catch (const vcl::EFormReadError& e) {
    vcl::TReadPlace place = e.Place();
    place.FileName = FPath;
    place.Component.clear();
    place.Line = place.Line > 1 ? place.Line - 1 : 0;  // the style file's own line
    throw vcl::EFormReadError(place, e.Problem());
  }
}

void TMenuStyle::ApplyTo(TXEVMenu* Menu) const {
  if (FLines.empty()) return;
  // A popup's top level has its settings in PopupDetails; a menu bar has no top-level submenu.
  const bool popup = vcl::Is<TXEVPopupMenu>(Menu);
  Read(Menu, FormText(Menu->Name() + ": " + Menu->ClassName(), popup, "PopupDetails.", true));
  // Items without children have no submenu to style and are skipped.
  ForEachItemWithChildren(Menu->Items(), [this](TXEVMenuItem* Item) {
    const std::string object = Item->Name().empty() ? Item->ClassName() : Item->Name() + ": " + Item->ClassName();
    Read(Item, FormText(object, true, "SubMenuDetails.", false));
  });
}
