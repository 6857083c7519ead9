// xev-forms run in-process: its command line, the corpus of real form files through every
// command, and damaged files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FormReading.h"
#include "FormsTool.h"
#include "Json.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// What one run of the tool leaves behind: its exit status and its two output streams, kept apart
// so that a test can tell results from complaints.
struct ToolRun {
  int status;
  std::string out, err;
};

// Calls the tool's entry function with string streams in place of the console, so no process is
// started and Args holds no program name.
ToolRun Tool(const std::vector<std::string>& Args) {
  std::ostringstream out, err;
  int status = RunFormsTool(Args, out, err);
  return {status, out.str(), err.str()};
}

// Returns an empty string when the corpus is absent. The answer key is looked for, not just the
// folder, because the corpus tests take their file list from it.
std::string Corpus() {
  const fs::path dir = fs::path(XEV_SOURCE_DIR) / ".." / "shared" / "corpus" / "forms";
  return fs::exists(dir / "expected-menus.json") ? dir.string() : "";
}

// Binary mode keeps line ends as they are, which the byte-for-byte comparisons below rely on. A
// file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The process id in the path keeps test programs that run side by side apart. An existing folder
// is accepted and is not emptied.
fs::path Scratch(const std::string& Name) {
  fs::path dir = fs::temp_directory_path() / ("xev-forms-test-" + std::to_string(::getpid())) / Name;
  fs::create_directories(dir);
  return dir;
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// tool can read the file as soon as this returns.
void Write(const fs::path& Path, const std::string& Bytes) { std::ofstream(Path, std::ios::binary) << Bytes; }

TEST(FormsTool, TheCommandLineIsCheckedAndExplained) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  } cases[] = {
      {{}, kExitUsage, "no command given"},
      {{"--help"}, kExitOk, "usage: xev-forms COMMAND"},
      {{"render", "--help"}, kExitOk, "--style STYLEFILE"},
      {{"frobnicate", "a.dfm"}, kExitUsage, "unknown command 'frobnicate'"},
      {{"menus"}, kExitUsage, "no FILE given"},
      {{"menus", "--bogus", "a.dfm"}, kExitUsage, "unknown option --bogus"},
      {{"check", "--json", "a.dfm"}, kExitUsage, "--json belongs to menus"},
      {{"render", "a.dfm"}, kExitUsage, "render needs -o DIR"},
      {{"convert", "a.dfm", "--to", "xml", "-o", "b"}, kExitUsage, "--to text, binary or resource"},
      {{"menus", "/nonexistent/a.dfm"}, kExitProblems, "/nonexistent/a.dfm: cannot open the file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, c.status);
    // Help is an answer and belongs on the output stream; refusals and problems belong on the
    // error stream.
    EXPECT_THAT(run.status == kExitOk ? run.out : run.err, HasSubstr(c.says));
  }
}

class ToolCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    fDir = Corpus();
    // The skip also returns from SetUp, so the key is not parsed and the test body does not run.
    if (fDir.empty()) GTEST_SKIP() << "The form-file corpus (shared/corpus/forms) is not there";
    fKey = ParseJson(ReadAll(fs::path(fDir) / "expected-menus.json"));
  }
  std::string Path(const std::string& File) const { return (fs::path(fDir) / File).string(); }
  // The ancestor an inherited corpus form needs.
  static std::vector<std::string> Base(const std::string& File) {
    // Finding the prefix at position 0 is a starts-with test. The ancestor itself shares that
    // prefix and is left out, since it is not its own base.
    if (File.rfind("synedit-d5-EditApp-frmMain", 0) == 0 && File != "synedit-d5-EditApp-frmMain.dfm")
      return {"--base", (fs::path(Corpus()) / "synedit-d5-EditApp-frmMain.dfm").string()};
    return {};
  }

  std::string fDir;
  JsonValue fKey;
};

// Every file reads as the package reads it: what is reported is what the file lacks (classes no
// one registered, components of other modules) and properties this class library does not publish.
TEST_F(ToolCorpus, EveryFileChecks) {
  // The list comes from the answer key, so a form file that is in the folder but not in the key is
  // not checked.
  for (const auto& [file, facts] : fKey["files"].members) {
    SCOPED_TRACE(file);
    std::vector<std::string> args = {"check"};
    for (const std::string& arg : Base(file)) args.push_back(arg);
    args.push_back(Path(file));
    ToolRun run = Tool(args);
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_THAT(run.out, HasSubstr(": ok, "));
    std::istringstream lines(run.err);
    // Other messages may appear on the error stream, such as those on classes no one registered;
    // only lines marked as errors fail the test.
    for (std::string line; std::getline(lines, line);) {
      EXPECT_THAT(line, ::testing::Not(HasSubstr(": error: "))) << line;
    }
  }
}

TEST_F(ToolCorpus, MenusAsJsonMatchTheAnswerKey) {
  std::vector<std::string> args = {"menus", "--json"};
  // All files go through a single run, which also shows that one form's menus do not end up under
  // another's.
  for (const auto& [file, facts] : fKey["files"].members) args.push_back(Path(file));
  ToolRun run = Tool(args);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  JsonValue found = ParseJson(run.out);
  for (const auto& [file, facts] : fKey["files"].members) {
    SCOPED_TRACE(file);
    // The tool's JSON is keyed by the path it was given, the answer key by the bare file name.
    const JsonValue& got = found["files"][Path(file)];
    EXPECT_EQ(got["format"].text, facts["format"].text);
    for (const char* field : {"kind", "name", "class"}) EXPECT_EQ(got["root"][field].text, facts["root"][field].text);
    // The key has this entry just for files where a resource header is expected.
    if (facts.Has("res_header")) {
      EXPECT_EQ(got["res_header"]["name"].text, facts["res_header"]["name"].text);
      EXPECT_EQ(got["res_header"]["size"].Int(), facts["res_header"]["size"].Int());
    }
    const JsonValue& menus = facts["menus"];
    // The sizes are asserted, not merely expected, because the loops below use the key's indices
    // on the tool's arrays.
    ASSERT_EQ(got["menus"].items.size(), menus.items.size());
    for (std::size_t m = 0; m < menus.items.size(); ++m) {
      const JsonValue& want = menus.items[m];
      const JsonValue& menu = got["menus"].items[m];
      SCOPED_TRACE(want["name"].text);
      for (const char* field : {"class", "name", "kind"}) EXPECT_EQ(menu[field].text, want[field].text);
      for (const char* field : {"items", "max_depth", "separators"}) EXPECT_EQ(menu[field].Int(), want[field].Int());
      ASSERT_EQ(menu["top_level"].items.size(), want["top_level"].items.size());
      for (std::size_t i = 0; i < want["top_level"].items.size(); ++i) {
        // Each top-level entry is a pair. The second element's JSON kind is compared as well as
        // its text, so that a value of another kind with the same text does not pass.
        const JsonValue& pair = want["top_level"].items[i];
        EXPECT_EQ(menu["top_level"].items[i].items[0].text, pair.items[0].text);
        EXPECT_EQ(menu["top_level"].items[i].items[1].kind, pair.items[1].kind);
        EXPECT_EQ(menu["top_level"].items[i].items[1].text, pair.items[1].text);
      }
    }
  }
}

// An item linked to an action shows the action's caption and shortcut, an item that sets its own
// keeps it; the text listing shows both.
TEST_F(ToolCorpus, MenusShowWhatItemsTakeFromTheirActions) {
  ToolRun run = Tool({"menus", Path("synedit-d5-EditApp-frmMain.dfm")});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_THAT(run.out, HasSubstr("mnuMain: TMainMenu (34 items)"));
  // The expression leaves the width of the padding between the columns open, so a change in column
  // width does not break the test.
  EXPECT_THAT(run.out, ::testing::ContainsRegex("&Open\\.\\.\\. +Ctrl\\+O +\\[action actFileOpen\\]"));
}

TEST_F(ToolCorpus, TextToBinaryToTextIsIdentical) {
  const fs::path dir = Scratch("convert");
  for (const auto& [file, facts] : fKey["files"].members) {
    SCOPED_TRACE(file);
    // The same four names are used for each corpus file; each conversion overwrites the result of
    // the file before.
    const fs::path text = dir / "one.txt", binary = dir / "two.bin", again = dir / "three.txt", res = dir / "four.res";
    ASSERT_EQ(Tool({"convert", Path(file), "--to", "text", "-o", text.string()}).status, kExitOk);
    ASSERT_EQ(Tool({"convert", text.string(), "--to", "binary", "-o", binary.string()}).status, kExitOk);
    ASSERT_EQ(Tool({"convert", binary.string(), "--to", "text", "-o", again.string()}).status, kExitOk);
    // The tool's first text is the reference, not the corpus file, which may be binary.
    EXPECT_EQ(ReadAll(again), ReadAll(text));
    EXPECT_THAT(ReadAll(text), ::testing::StartsWith(facts["root"]["kind"].text + " "));
    if (facts["format"].text == "binary") {
      // A binary file's resource form is the file itself.
      ASSERT_EQ(Tool({"convert", text.string(), "--to", "resource", "-o", res.string()}).status, kExitOk);
      // The resource is built from the text, not copied from the source, so equality means that
      // the text form lost nothing of the original bytes.
      EXPECT_EQ(ReadAll(res), ReadAll(Path(file)));
    }
  }
}

// A picture of each menu bar, of every submenu opened in turn and of every popup, and an index
// that shows them; the menus read their own image lists.
TEST_F(ToolCorpus, RenderPicturesEveryMenu) {
  const fs::path dir = Scratch("render");
  const fs::path style = dir / "style.txt";
  Write(style,
        "# a side bar on every submenu\nSubMenus.Enabled = True\nSubMenus.BarEnabled = True\nSubMenus.BarCaption = "
        "'vispy'\n"
        "SelectType = selRaised\n");
  ToolRun run = Tool({"render", "--style", style.string(), "-o", dir.string(), Path("vispy-FmMain.dfm"),
                      Path("orpheus-ExRvDir0.dfm")});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const std::string index = ReadAll(dir / "index.html");
  int pictures = 0;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // The output may have other lines too; those ending in ".png" name pictures. The length is
    // tested first because size() - 4 would wrap round on a shorter line.
    if (line.size() < 4 || line.substr(line.size() - 4) != ".png") continue;
    ++pictures;
    EXPECT_TRUE(fs::exists(line)) << line;
    EXPECT_THAT(index, HasSubstr(fs::path(line).filename().string()));
  }
  // vispy: its bar, its four menus and its popup; Orpheus: its bar, its four menus, the three
  // submenus of Appearance and its popup.
  EXPECT_EQ(pictures, 15);
  EXPECT_THAT(index, HasSubstr("XEVmnuMain: File"));
  Write(style, "SubMenus.NoSuchSetting = 1\n");
  ToolRun bad = Tool({"render", "--style", style.string(), "-o", dir.string(), Path("vispy-FmMain.dfm")});
  EXPECT_EQ(bad.status, kExitProblems);
  EXPECT_THAT(bad.err, HasSubstr(style.string() + ":1: "));
}

// A menu converted at run time would keep the platform's window-text colour for the selected
// entry, unreadable on the highlight: the tool's menus select as a menu dropped in the designer.
TEST(FormsTool, ConvertedMenusSelectInTheHighlightTextColour) {
  // The form uses the platform's plain TMainMenu and TPopupMenu, so the menus checked below are
  // ones converted while reading.
  const fs::path form = Scratch("converted") / "menus.dfm";
  Write(form,
        "object Form1: TForm\n  object Menu1: TMainMenu\n    object File1: TMenuItem\n      Caption = '&File'\n"
        "    end\n  end\n  object Popup1: TPopupMenu\n    object Copy1: TMenuItem\n      Caption = '&Copy'\n"
        "    end\n  end\nend\n");
  std::unique_ptr<TReadForm> read = ReadFormAsPackage(form.string(), "");
  // Asserted because the pointer is used below, as is the first popup after the next check.
  ASSERT_NE(read->MainMenu, nullptr);
  ASSERT_EQ(read->Popups.size(), 1u);
  EXPECT_EQ(read->MainMenu->SelectedFont()->Color(), vcl::clHighlightText);
  EXPECT_EQ(read->Popups[0]->SelectedFont()->Color(), vcl::clHighlightText);
}

// Damaged files: one clear error each, with the file and the place, and status 1.
TEST(FormsTool, DamagedFilesGiveOneErrorEachWithThePlace) {
  const fs::path dir = Scratch("damaged");
  const std::string text =
      "object Form1: TForm\n  Caption = 'Form'\n  object Menu1: TMainMenu\n    object File1: TMenuItem\n"
      "      Caption = '&File'\n      ShortCut = 16462\n    end\n  end\nend\n";
  Write(dir / "good.dfm", text);
  ASSERT_EQ(Tool({"convert", (dir / "good.dfm").string(), "--to", "binary", "-o", (dir / "good.bin").string()}).status,
            kExitOk);
  // The binary comes from the tool's own conversion of the good text, so the damage in each case
  // is the one difference from a form that reads well.
  const std::string binary = ReadAll(dir / "good.bin");
  // Changes the first occurrence of From, which must be present: with no match, replace throws
  // std::out_of_range.
  auto replaced = [](std::string S, const std::string& From, const std::string& To) {
    return S.replace(S.find(From), From.size(), To);
  };
  struct Case {
    const char* name;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"cut in a header", binary.substr(0, binary.find("File1") + 2), "byte "},
      {"cut in a value", binary.substr(0, binary.find("&File") + 2), "File1.Caption: Form data ends early"},
      {"string longer than the file", replaced(binary, "\x05&File", "\x7F&File"),
       "File1.Caption: Form data ends early"},
      {"unknown value type", replaced(binary, "\x06\x05&File", "\x33\x05&File"), "Unknown value type 51"},
      {"integer for a string", replaced(text, "'&File'", "12"),
       "good.dfm:5: File1.Caption: error: Invalid property value"},
      {"string for an integer", replaced(text, "16462", "'x'"), ":6: File1.ShortCut: error: Invalid property value"},
      {"unknown identifier", replaced(text, "'Form'", "clNavy"), ":2: Form1.Caption: error: Invalid property value"},
      {"bad enumeration", replaced(text, "  Caption = 'Form'", "  BorderStyle = bsTriangle"),
       ":2: Form1.BorderStyle: error: Invalid property value bsTriangle"},
      {"bad set element", replaced(text, "  Caption = 'Form'", "  BorderIcons = [biSystemMenu, biFly]"),
       ":2: Form1.BorderIcons: error: Invalid property element: biFly"},
      {"bad reference", replaced(text, "  Caption = 'Form'", "  Menu = NoMenu"),
       ":2: Form1.Menu: error: Component NoMenu not found"},
      {"bad image list data",
       replaced(text, "  Caption = 'Form'", "  object L: TImageList\n    Bitmap = {494C0909}\n  end"),
       ":3: L.Bitmap: error: Image list data is not valid"},
      {"text that does not parse", replaced(text, "    end\n  end", "    ]\n  end"), "on line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case is written under the same name, so the expected messages can contain "good.dfm"
    // whatever the damage. The good text and binary are already in memory and are not affected.
    const fs::path file = dir / "good.dfm";
    Write(file, c.bytes);
    ToolRun run = Tool({"check", file.string()});
    EXPECT_EQ(run.status, kExitProblems);
    EXPECT_THAT(run.err, HasSubstr(file.string()));
    EXPECT_THAT(run.err, HasSubstr(c.says));
    // One line break means one message: a damaged file must not set off a string of follow-up
    // errors.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

}  // namespace
