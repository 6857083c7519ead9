/*
 * Turns the argument list of xev-forms into one command call: Parse fills a TCommandLine, Validate
 * checks that its options suit the command, and RunFormsTool hands it to the matching command
 * function, whose result becomes the exit status. Parse and Validate report by returning a
 * message, empty for success, and each later step runs only while that message is still empty. The
 * command names are the keys of kCommandHelp, so one table decides both what is a known command
 * and which help text follows an error.
 */
#include "FormsTool.h"

#include <map>

#include "Commands.h"

namespace {

// Goes to Out when help is asked for without a command, and to Err after an error whose command is
// not in kCommandHelp.
const char* const kUsage =
    "usage: xev-forms COMMAND [OPTIONS] FILE...\n"
    "\n"
    "Shows, renders, converts and checks form files (.dfm, .lfm, .xfm; text or binary, with or without\n"
    "the resource header) as XEV Menus reads them.\n"
    "\n"
    "commands:\n"
    "  menus    the menu trees of each file, as indented text or --json\n"
    "  render   each main and popup menu as the package draws it: PNG pictures and index.html\n"
    "  convert  a file to its text or binary form\n"
    "  check    reads each file as the package would and reports every problem with its place\n"
    "\n"
    "'xev-forms COMMAND --help' tells more. Exit status: 0 all files fine, 1 a file has problems,\n"
    "2 a bad command line.\n";

// A new command needs a key here, a branch in RunFormsTool and rules in Validate for its options.
// Without the key it is refused as unknown; without the branch it would run as render.
const std::map<std::string, const char*> kCommandHelp = {
    {"menus",
     "usage: xev-forms menus [--json] FILE...\n"
     "\n"
     "Lists every TMainMenu and TPopupMenu of each file with its items: caption, shortcut text, image\n"
     "index, checked, radio, default, disabled, hidden, group index, break and action. An item linked\n"
     "to an action of the same file shows the action's caption where it has none of its own.\n"
     "  --json   one JSON object: {\"files\": {FILE: {format, root, res_header, menus: [{class, name,\n"
     "           kind, items, max_depth, separators, top_level, tree}]}}}; \"caption_from\" tells\n"
     "           whether an item's caption is the file's, the action's or none\n"},
    {"render",
     "usage: xev-forms render [--style STYLEFILE] [--base ANCESTOR] -o DIR FILE...\n"
     "\n"
     "Reads each form as the package would, converts its main menu and popup menus into package\n"
     "menus (with the form's own image lists), shows it on the headless desktop, and captures its\n"
     "menu bar and every submenu opened in turn, and each popup menu with its submenus: one PNG each\n"
     "in DIR, and DIR/index.html showing them all.\n"
     "  -o DIR            where the pictures go (made if missing)\n"
     "  --style STYLEFILE package settings for every menu, written as form-file properties:\n"
     "                      SelectType = selRaised\n"
     "                      SelectedColor = clNavy\n"
     "                      MenuFont.Name = 'Tahoma'\n"
     "                      SubMenus.Enabled = True\n"
     "                      SubMenus.BarEnabled = True\n"
     "                      SubMenus.BarCaption = 'My App'\n"
     "                      SubMenus.BarAsGradient.Active = True\n"
     "                      SubMenus.BarAsGradient.FadeToColor = clAqua\n"
     "                    Lines without a prefix set the menu components' published properties\n"
     "                    (SelectType, SelectedColor, FullSelect, NewStyles, MenuFont, SelectedFont,\n"
     "                    DividerFont); lines starting with SubMenus. set the side bar, gradient,\n"
     "                    colour and background of every submenu and of each popup's top level.\n"
     "                    '#' starts a comment line.\n"
     "  --base ANCESTOR   an inherited form's ancestor, read first\n"},
    {"convert",
     "usage: xev-forms convert FILE --to text|binary|resource -o OUT\n"
     "\n"
     "Writes FILE in another form: text (\"object ... end\"), binary (TPF0), or resource (binary behind\n"
     "the 16-bit resource header that .dfm resources carry, named after the root's class). A file\n"
     "converted to binary and back to text gives the same text byte for byte, and the binary form of\n"
     "a binary file survives text and back unchanged.\n"},
    {"check",
     "usage: xev-forms check [--base ANCESTOR] FILE...\n"
     "\n"
     "Reads each file as the package would (the class library's classes and the package's, event\n"
     "handlers left unassigned), skipping what can be skipped and going on, converts its platform\n"
     "menus into package menus, and reports every problem as FILE:LINE (or FILE: byte N), the\n"
     "component, the property and what is wrong. Components of classes that nothing registered\n"
     "(skipped with what they hold, and references to them) are notes; properties this class\n"
     "library does not publish are warnings (skipped); everything else is an error and makes the\n"
     "status 1.\n"
     "  --base ANCESTOR   an inherited form's ancestor, read first\n"},
};

// Parses Args into Line; "" when they make sense, else what is wrong.
std::string Parse(const std::vector<std::string>& Args, TCommandLine& Line) {
  if (Args.empty()) return "no command given";
  // The first argument is the command whatever it looks like, so options must follow it: "--json
  // menus a.dfm" ends as unknown command '--json'.
  Line.Command = Args[0];
  for (std::size_t i = 1; i < Args.size(); ++i) {
    const std::string& arg = Args[i];
    // Takes the argument after the current one and moves i onto it, so that the loop does not meet
    // it again as an option or a file. The value is not inspected: "-o --json" sets the output to
    // "--json". False when the option is the last argument, with Into left as it was.
    auto value = [&](std::string& Into) {
      if (i + 1 >= Args.size()) return false;
      Into = Args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad option later in the line still wins over the help text.
      Line.Help = true;
    } else if (arg == "--json") {
      Line.Json = true;
    } else if (arg == "-o" || arg == "--output") {
      if (!value(Line.Output)) return arg + " needs a value";
    } else if (arg == "--to") {
      if (!value(Line.To)) return arg + " needs a value";
    } else if (arg == "--style") {
      if (!value(Line.Style)) return arg + " needs a value";
    } else if (arg == "--base") {
      if (!value(Line.Base)) return arg + " needs a value";
    } else if (arg.size() > 1 && arg[0] == '-') {
      // A lone "-" is too short for this branch and counts as a file name.
      return "unknown option " + arg;
    } else {
      // Files add up in the order given, whereas a repeated option keeps its last value.
      Line.Files.push_back(arg);
    }
  }
  return "";
}

// What the command's options must hold; "" when they do.
std::string Validate(const TCommandLine& Line) {
  if (Line.Files.empty()) return "no FILE given";
  // An option that the command would not use is refused here, so that it is not silently ignored.
  if (Line.Json && Line.Command != "menus") return "--json belongs to menus";
  if (!Line.Style.empty() && Line.Command != "render") return "--style belongs to render";
  if (!Line.Base.empty() && Line.Command != "render" && Line.Command != "check")
    return "--base belongs to render and check";
  if (Line.Command == "render" && Line.Output.empty()) return "render needs -o DIR";
  if (Line.Command == "convert") {
    // OUT names a single file, so a second input would have no place to go.
    if (Line.Files.size() != 1) return "convert takes one FILE";
    if (Line.To != "text" && Line.To != "binary" && Line.To != "resource")
      return "convert needs --to text, binary or resource";
    if (Line.Output.empty()) return "convert needs -o OUT";
  } else if (!Line.To.empty() || (!Line.Output.empty() && Line.Command != "render")) {
    // Reached for every command but convert: --to is refused for all of them, -o for all but
    // render.
    return "-o and --to belong to render and convert";
  }
  return "";
}

}  // namespace

int RunFormsTool(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err) {
  TCommandLine line;
  // Only a sole argument asks for the general help; after a command, --help goes through Parse and
  // shows that command's text.
  if (Args.size() == 1 && (Args[0] == "--help" || Args[0] == "-h" || Args[0] == "help")) {
    Out << kUsage;
    return kExitOk;
  }
  std::string wrong = Parse(Args, line);
  // Looked up before wrong is tested, because the error output below needs the entry too. With no
  // arguments the command is empty, which is no key, and the general usage is shown.
  auto help = kCommandHelp.find(line.Command);
  if (wrong.empty() && help == kCommandHelp.end()) wrong = "unknown command '" + line.Command + "'";
  // Help comes before Validate, so "render --help" works without the -o and FILE that render
  // demands.
  if (wrong.empty() && line.Help) {
    Out << help->second;
    return kExitOk;
  }
  if (wrong.empty()) wrong = Validate(line);
  if (!wrong.empty()) {
    Err << "xev-forms: " << wrong << "\n" << (help == kCommandHelp.end() ? kUsage : help->second);
    return kExitUsage;
  }
  if (line.Command == "menus") return MenusCommand(line, Out, Err);
  if (line.Command == "check") return CheckCommand(line, Out, Err);
  if (line.Command == "convert") return ConvertCommand(line, Out, Err);
  // The lookup above lets through just the keys of kCommandHelp, so what remains here is render.
  return RenderCommand(line, Out, Err);
}
