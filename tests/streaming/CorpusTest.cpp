// The corpus of real form files (Delphi, C++Builder and Lazarus, text and binary) against its
// answer key: every file reads to its final end, the menus it holds have the recorded shape, the
// two forms convert into each other without loss, and platform menus load into components.
#include <gtest/gtest.h>

#include <vcl/Filer.h>
#include <vcl/Forms.h>
#include <vcl/Menus.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "FormTree.h"
#include "Json.h"

namespace {

// Copies the bytes into a memory stream and rewinds it. Writing leaves the position behind the
// last byte, so without the rewind a reader would start at the end and find nothing.
vcl::TMemoryStream StreamOf(const std::vector<vcl::Byte>& Bytes) {
  vcl::TMemoryStream stream;
  stream.WriteBuffer(Bytes.data(), static_cast<vcl::Longint>(Bytes.size()));
  stream.SetPosition(0);
  return stream;
}

// Totals for the items below one menu, in the terms the answer key uses. The map holds, for each
// property name, how many items carry that property, not its values.
struct MenuFacts {
  int items = 0;
  int maxDepth = 0;
  int separators = 0;
  std::map<std::string, int> properties;
};

// Counts Item itself and then everything below it, depth first. The caller passes depth 1 for a
// menu's direct children, so a menu with File above Open gives items 2 and maxDepth 2, and the
// menu object is not counted.
void Walk(const FormObject& Item, int Depth, MenuFacts& Facts) {
  ++Facts.items;
  Facts.maxDepth = std::max(Facts.maxDepth, Depth);
  // Property returns null for an item that has no Caption, so the pointer is tested before it is
  // read. Only a caption of exactly "-" counts as a separator.
  if (const std::string* caption = Item.Property("Caption"); caption && *caption == "-") ++Facts.separators;
  for (const auto& property : Item.Properties) ++Facts.properties[property.first];
  for (const FormObject& child : Item.Children) Walk(child, Depth + 1, Facts);
}

// Collects the menus in file order, parents before children, which is the order the answer key is
// compared in. The pointers lead into the caller's tree, so that tree must stay alive and
// unchanged while they are used.
void FindMenus(const FormObject& Object, std::vector<const FormObject*>& Menus) {
  if (Object.ClassName == "TMainMenu" || Object.ClassName == "TPopupMenu") Menus.push_back(&Object);
  for (const FormObject& child : Object.Children) FindMenus(child, Menus);
}

// Loads the answer key before each test. The key drives the loops: a file is tested because the
// key lists it, not because it lies in the corpus directory.
class Corpus : public ::testing::Test {
 protected:
  // Runs Check for every corpus file; a failure names the file, also when it is an exception.
  template <class F>
  void ForEachFile(F Check) {
    for (const auto& [file, facts] : Files().members) {
      SCOPED_TRACE(file);
      try {
        // An ASSERT inside Check returns from that call alone, so a failed file does not keep the
        // following files from being checked.
        Check(file, facts);
      } catch (const vcl::Exception& e) {
        ADD_FAILURE() << file << ": " << e.Message();
      }
    }
  }

  void SetUp() override {
    fDir = CorpusDirectory();
    // The skip also returns from SetUp, so the key is not parsed without a corpus, and the test
    // framework does not run the test body.
    if (fDir.empty()) GTEST_SKIP() << CorpusMissingReason();
    std::vector<vcl::Byte> json = ReadFileBytes(fDir + "/expected-menus.json");
    fKey = ParseJson(std::string(json.begin(), json.end()));
  }

  const JsonValue& Files() const { return fKey["files"]; }

  std::string fDir;
  JsonValue fKey;
};

TEST_F(Corpus, EveryFileReadsToItsEndInItsOwnFormat) {
  // Guards the loops over the key: with an empty or shortened list they would pass without having
  // checked the full corpus.
  ASSERT_EQ(Files().members.size(), 27u);
  ForEachFile([&](const std::string& file, const JsonValue& facts) {
    std::vector<vcl::Byte> bytes = ReadFileBytes(fDir + "/" + file);
    vcl::TMemoryStream input = StreamOf(bytes);
    bool binary = facts["format"].text == "binary";
    // The stream is read on from here without a rewind, so both branches rely on the format check
    // leaving the position at the start.
    ASSERT_EQ(vcl::TestStreamFormat(input), binary ? vcl::sofBinary : vcl::sofText);
    FormObject root;
    if (binary) {
      root = ReadFormTree(input);
    } else {
      vcl::TMemoryStream converted;
      vcl::ObjectTextToBinary(input, converted);
      // The converter must have used up the whole text. Text left behind the root's end would
      // otherwise go unnoticed, because ReadFormTree sees only the converted bytes.
      EXPECT_EQ(input.Position(), input.Size());
      converted.SetPosition(0);
      root = ReadFormTree(converted);
    }
    EXPECT_EQ(root.Kind, facts["root"]["kind"].text);
    EXPECT_EQ(root.Name, facts["root"]["name"].text);
    EXPECT_EQ(root.ClassName, facts["root"]["class"].text);
  });
}

TEST_F(Corpus, MenusHaveTheRecordedShape) {
  ForEachFile([&](const std::string& file, const JsonValue& facts) {
    vcl::TMemoryStream binary = StreamOf(CorpusBinary(file));
    FormObject root = ReadFormTree(binary);
    std::vector<const FormObject*> menus;
    FindMenus(root, menus);
    const JsonValue& expected = facts["menus"];
    // Stops at a different count, because the loop below uses one index for both lists.
    ASSERT_EQ(menus.size(), expected.items.size());
    for (std::size_t m = 0; m < menus.size(); ++m) {
      const FormObject& menu = *menus[m];
      const JsonValue& key = expected.items[m];
      SCOPED_TRACE(menu.Name);
      EXPECT_EQ(menu.ClassName, key["class"].text);
      EXPECT_EQ(menu.Name, key["name"].text);
      EXPECT_EQ(menu.Kind, key["kind"].text);
      MenuFacts found;
      // Starts at the children with depth 1, which keeps the menu's own properties out of the
      // totals.
      for (const FormObject& item : menu.Children) Walk(item, 1, found);
      EXPECT_EQ(found.items, key["items"].Int());
      EXPECT_EQ(found.maxDepth, key["max_depth"].Int());
      EXPECT_EQ(found.separators, key["separators"].Int());
      // Both sides become whole maps, so the comparison fails for a property the key does not list
      // as well as for a wrong count.
      std::map<std::string, int> properties;
      for (const auto& [name, count] : key["item_properties"].members) properties[name] = count.Int();
      EXPECT_EQ(found.properties, properties);
      const JsonValue& top = key["top_level"];
      ASSERT_EQ(menu.Children.size(), top.items.size());
      for (std::size_t i = 0; i < top.items.size(); ++i) {
        EXPECT_EQ(menu.Children[i].Name, top.items[i].items[0].text);
        const std::string* caption = menu.Children[i].Property("Caption");
        const JsonValue& want = top.items[i].items[1];
        // A null in the key records an item without a Caption. Both sides turn that case into
        // "(none)", which keeps it apart from a caption that is present but empty.
        EXPECT_EQ(caption ? *caption : "(none)", want.kind == JsonValue::Null ? "(none)" : want.text);
      }
    }
  });
}

TEST_F(Corpus, ResourceHeadersNameTheFormClass) {
  for (const auto& [file, facts] : Files().members) {
    // The key has this entry just for files with a recorded header; the others have nothing to
    // compare here.
    if (!facts.Has("res_header")) continue;
    SCOPED_TRACE(file);
    vcl::TMemoryStream input = StreamOf(ReadFileBytes(fDir + "/" + file));
    vcl::TFormResourceHeader header;
    ASSERT_TRUE(vcl::ReadResourceHeader(input, header));
    EXPECT_EQ(header.Name, facts["res_header"]["name"].text);
    EXPECT_EQ(header.Flags, facts["res_header"]["flags"].Int());
    EXPECT_EQ(static_cast<int>(header.Size), facts["res_header"]["size"].Int());
    // ReadResourceHeader stops right behind the header, so the bytes that remain must be exactly
    // the size the header announces.
    EXPECT_EQ(input.Size() - input.Position(), header.Size);
  }
}

// Gives the text form of binary form data as one string, so that two forms can be compared
// directly.
std::string TextOf(const std::vector<vcl::Byte>& Binary) {
  vcl::TMemoryStream input = StreamOf(Binary);
  vcl::TMemoryStream text;
  vcl::ObjectBinaryToText(input, text);
  return std::string(reinterpret_cast<const char*>(text.Memory()), static_cast<std::size_t>(text.Size()));
}

// One twin is stored as binary, the other as text. CorpusBinary brings both to binary first, so
// equal output means that the text reader builds the same objects as the stored binary.
TEST_F(Corpus, TheInnoSetupTwinsDecodeToTheSameObjects) {
  std::string fromBinary = TextOf(CorpusBinary("innosetup-CompForm-binary.dfm"));
  std::string fromText = TextOf(CorpusBinary("innosetup-CompForm-text.dfm"));
  // Two empty or cut-off results would be equal as well; the minimum size rules that out.
  EXPECT_GT(fromBinary.size(), 20000u);
  EXPECT_EQ(fromBinary, fromText);
}

// The binary form survives text and back byte for byte (behind the resource header, if any).
TEST_F(Corpus, TextAndBackKeepsTheBinaryFormByteForByte) {
  ForEachFile([&](const std::string& file, const JsonValue&) {
    vcl::TMemoryStream binary = StreamOf(CorpusBinary(file));
    vcl::TFormResourceHeader header;
    // The result is not needed: with a header the position moves behind it, without one the test
    // relies on it staying at the start. Either way ReadRest returns the bare form data.
    vcl::ReadResourceHeader(binary, header);
    std::vector<vcl::Byte> original = binary.ReadRest();
    vcl::TMemoryStream text;
    // Back to the very start, so that the converter gets the resource header too. Its output has
    // no header, which is why it is compared with the bytes behind it.
    binary.SetPosition(0);
    vcl::ObjectBinaryToText(binary, text);
    text.SetPosition(0);
    vcl::TMemoryStream again;
    vcl::ObjectTextToBinary(text, again);
    EXPECT_TRUE(again.Bytes() == original);
  });
}

// A designed form with platform menus becomes real components. Its other classes (list boxes,
// status bars ...) are not part of this library: the error handler lets the reader skip them,
// with the properties and handlers this library's form does not have.
TEST_F(Corpus, PlatformMenusOfADesignedFormBecomeComponents) {
  for (const char* file : {"innosetup-CompForm-binary.dfm", "innosetup-CompForm-text.dfm"}) {
    SCOPED_TRACE(file);
    std::vector<vcl::Byte> bytes = ReadFileBytes(fDir + "/" + file);
    vcl::TMemoryStream input = StreamOf(bytes);
    std::unique_ptr<vcl::TForm> form(new vcl::TForm(nullptr));
    std::vector<std::string> skipped;
    // Both branches leave the binary form here with the position at 0, so the reader below treats
    // the two twins alike.
    vcl::TMemoryStream binary;
    if (vcl::TestStreamFormat(input) == vcl::sofText) {
      vcl::ObjectTextToBinary(input, binary);
      binary.SetPosition(0);
    } else {
      binary.WriteBuffer(bytes.data(), static_cast<vcl::Longint>(bytes.size()));
      binary.SetPosition(0);
    }
    vcl::TReader reader(binary);
    // Setting Handled lets the reader go on after an error. The messages are kept, so the test can
    // also check that the expected parts were the ones skipped.
    reader.OnError = [&skipped](vcl::TReader*, const vcl::String& Message, bool& Handled) {
      skipped.push_back(Message);
      Handled = true;
    };
    reader.ReadRootComponent(form.get());
    EXPECT_EQ(form->Name(), "CompileForm");
    EXPECT_NE(std::find(skipped.begin(), skipped.end(), "Class TListBox not found"), skipped.end());
    EXPECT_NE(std::find(skipped.begin(), skipped.end(), "Method FormCloseQuery not found"), skipped.end());

    auto* menu = vcl::As<vcl::TMainMenu>(form->FindComponent("MainMenu1"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(form->Menu(), menu);  // the reference resolved once the menu was read
    int items = 0;
    // Counts all items below the one given, but not that one itself. It is a std::function because
    // the lambda has to call itself by name.
    std::function<void(vcl::TMenuItem*)> count = [&](vcl::TMenuItem* Item) {
      for (int i = 0; i < Item->Count(); ++i) ++items, count(Item->Items(i));
    };
    count(menu->Items());
    EXPECT_EQ(items, 85);
    ASSERT_EQ(menu->Items()->Count(), 7);
    EXPECT_EQ(menu->Items()->Items(0)->Name(), "FMenu");
    EXPECT_EQ(menu->Items()->Items(0)->Caption(), "&File");
    EXPECT_FALSE(menu->ComponentState().Contains(vcl::csLoading));
    auto* popup = vcl::As<vcl::TPopupMenu>(form->FindComponent("ListPopupMenu"));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Items()->Count(), 1);
    EXPECT_EQ(popup->Items()->Items(0)->Caption(), "&Copy");
  }
}

}  // namespace
