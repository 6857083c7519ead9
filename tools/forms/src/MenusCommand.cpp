// xev-forms menus: the menu trees of form files, as indented text or as JSON.
#include <iomanip>
#include <sstream>

#include "Commands.h"
#include "FormFile.h"
#include "JsonText.h"
#include "MenuFacts.h"

namespace {

// Lists what differs from an item's defaults, in a fixed order: image 3 on a disabled item gives
// "[image 3 disabled]". Empty when there is nothing to tell, so that plain items show no brackets.
std::string Flags(const TItemFacts& Item) {
  std::string flags;
  auto add = [&flags](const std::string& Flag) { flags += (flags.empty() ? "" : " ") + Flag; };
  if (Item.ImageIndex >= 0) add("image " + std::to_string(Item.ImageIndex));
  if (Item.Checked) add("checked");
  if (Item.RadioItem) add("radio");
  if (Item.Default) add("default");
  if (!Item.Enabled) add("disabled");
  if (!Item.Visible) add("hidden");
  if (Item.GroupIndex) add("group " + std::to_string(Item.GroupIndex));
  if (Item.Break != "mbNone") add(Item.Break);
  if (!Item.Action.empty()) add("action " + Item.Action);
  return flags.empty() ? "" : "[" + flags + "]";
}

void WriteText(const std::vector<TItemFacts>& Items, int Depth, std::ostream& Out) {
  for (const TItemFacts& item : Items) {
    std::string caption =
        item.CaptionFrom == "none" ? "(" + (item.Name.empty() ? "no caption" : item.Name) + ")" : item.Caption;
    std::ostringstream line;
    // Indent and caption width add up to 36 at the usual depths (4 + 32 at depth 2, 6 + 30 at
    // depth 3), which keeps the shortcuts in one column. A longer caption is not cut but pushes
    // the rest to the right. The maximum keeps the width positive from depth 18 on. A local stream
    // is used so that std::left does not stick to Out.
    line << std::string(static_cast<std::size_t>(Depth) * 2, ' ') << std::left << std::setw(std::max(1, 36 - Depth * 2))
         << caption << ' ' << std::setw(14) << item.ShortCut << ' ' << Flags(item);
    std::string text = line.str();
    // Drops the padding after the last word. On a line of blanks the search returns npos, and npos
    // + 1 wraps to 0, which empties it.
    text.erase(text.find_last_not_of(' ') + 1);
    Out << text << "\n";
    WriteText(item.Items, Depth + 1, Out);
  }
}

// Writes the items as an array that starts at the current position; Indent is that of the line
// holding the opening bracket, and the closing one returns to it. An item without a caption gets
// null, which keeps it apart from one whose caption is set to an empty text.
void WriteJson(const std::vector<TItemFacts>& Items, std::ostream& Out, const std::string& Indent) {
  Out << "[";
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const TItemFacts& it = Items[i];
    Out << (i ? "," : "") << "\n"
        << Indent << "  {\"name\": " << JsonString(it.Name)
        << ", \"caption\": " << (it.CaptionFrom == "none" ? "null" : JsonString(it.Caption)) << ", \"caption_from\": \""
        << it.CaptionFrom << "\", \"shortcut\": " << JsonString(it.ShortCut) << ", \"image_index\": " << it.ImageIndex
        << ", \"checked\": " << (it.Checked ? "true" : "false") << ", \"radio\": " << (it.RadioItem ? "true" : "false")
        << ", \"default\": " << (it.Default ? "true" : "false") << ", \"enabled\": " << (it.Enabled ? "true" : "false")
        << ", \"visible\": " << (it.Visible ? "true" : "false") << ", \"group_index\": " << it.GroupIndex
        << ", \"break\": " << JsonString(it.Break)
        << ", \"action\": " << (it.Action.empty() ? "null" : JsonString(it.Action)) << ", \"items\": ";
    // The item's line is indented by two more than Indent, so its nested array takes that as its
    // own.
    WriteJson(it.Items, Out, Indent + "  ");
    Out << "}";
  }
  Out << (Items.empty() ? "" : "\n" + Indent) << "]";
}

// Writes the value for one file; the caller has already written the path as its key. The
// res_header key is left out when the file has no such header.
void WriteFileJson(const TFormFile& File, const TFormNode& Root, const std::vector<TMenuFacts>& Menus,
                   std::ostream& Out) {
  Out << "{\"format\": \"" << (File.Text ? "text" : "binary") << "\", \"root\": {\"kind\": " << JsonString(Root.Kind)
      << ", \"name\": " << JsonString(Root.Name) << ", \"class\": " << JsonString(Root.ClassName) << "}";
  if (File.HasResourceHeader)
    Out << ", \"res_header\": {\"name\": " << JsonString(File.Header.Name) << ", \"flags\": " << File.Header.Flags
        << ", \"size\": " << File.Header.Size << "}";
  Out << ", \"menus\": [";
  for (std::size_t m = 0; m < Menus.size(); ++m) {
    const TMenuFacts& menu = Menus[m];
    Out << (m ? "," : "") << "\n    {\"class\": " << JsonString(menu.ClassName)
        << ", \"name\": " << JsonString(menu.Name) << ", \"kind\": " << JsonString(menu.Kind)
        << ", \"items\": " << menu.ItemCount() << ", \"max_depth\": " << menu.MaxDepth()
        << ", \"separators\": " << menu.Separators() << ", \"top_level\": [";
    for (std::size_t i = 0; i < menu.Items.size(); ++i) {
      const TItemFacts& item = menu.Items[i];
      // Only a caption set in the file itself appears here; one taken from an action is null,
      // though the tree below shows it.
      Out << (i ? ", " : "") << "[" << JsonString(item.Name) << ", "
          << (item.CaptionFrom == "file" ? JsonString(item.Caption) : "null") << "]";
    }
    Out << "], \"tree\": ";
    WriteJson(menu.Items, Out, "    ");
    Out << "}";
  }
  Out << (Menus.empty() ? "" : "\n  ") << "]}";
}

}  // namespace

int MenusCommand(const TCommandLine& Line, std::ostream& Out, std::ostream& Err) {
  int status = kExitOk;
  bool first = true;
  if (Line.Json) Out << "{\"files\": {";
  ForEachFile(
      Line, Err,
      [&](const std::string& Path) {
        // Loading, reading and searching all come before the first output, so a file that fails in
        // them leaves no half-written entry behind.
        std::unique_ptr<TFormFile> file = LoadFormFile(Path);
        TFormNode root = ReadFormTree(*file);
        std::vector<TMenuFacts> menus = FindMenus(root);
        if (Line.Json) {
          Out << (first ? "" : ",") << "\n  " << JsonString(Path) << ": ";
          WriteFileJson(*file, root, menus, Out);
        } else {
          Out << (first ? "" : "\n") << Path << ": " << root.Kind << " " << root.Name << ": " << root.ClassName << "\n";
          if (menus.empty()) Out << "  (no menus)\n";
          for (const TMenuFacts& menu : menus) {
            // The usual kind "object" is left out, so that "inherited" and "inline" stand out.
            Out << "  " << (menu.Kind == "object" ? "" : menu.Kind + " ") << menu.Name << ": " << menu.ClassName << " ("
                << menu.ItemCount() << " items)\n";
            WriteText(menu.Items, 2, Out);
          }
        }
        // Set only once a file is written, so a failed first file does not cause a leading comma
        // or blank line before the next one.
        first = false;
      },
      status);
  // Closes the two objects opened before the loop, which leaves valid JSON even when no file could
  // be read.
  if (Line.Json) Out << "\n}}\n";
  return status;
}
