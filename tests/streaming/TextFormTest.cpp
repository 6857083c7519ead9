// The text form: quoting, values of every kind, and errors that name their line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vcl/Filer.h>

#include "StreamHelpers.h"

namespace {

using ::testing::HasSubstr;

std::string Form(const std::string& Properties) { return "object A: TA\n" + Properties + "end\n"; }

// The line a property value takes in the text form written from the binary form.
std::string ValueLine(const std::string& Text) {
  // Looks for the first " = " in the text, so this is the value of the first property; the 3 skips
  // the separator itself.
  std::size_t start = Text.find(" = ") + 3;
  // The written form ends its lines in CR LF, unlike the LF of the forms given as input. The value
  // runs up to the first line that starts with "end" and may itself span several lines.
  return Text.substr(start, Text.find("\r\nend") - start);
}

// Reads a binary form up to the value of the root object's first property; returns the
// property's name.
std::string ReadToFirstValue(vcl::TReader& Reader) {
  // The reads follow the order of the stream: signature, prefix, class name, object name, property
  // name. Afterwards the reader stands at the value's type, ready for NextValue and ReadString.
  Reader.ReadSignature();
  vcl::TFilerFlags flags;
  int position = 0;
  Reader.ReadPrefix(flags, position);
  Reader.ReadStr();  // the class name
  Reader.ReadStr();  // the object name
  return Reader.ReadStr();
}

// Each case goes from text to binary, is read there by a reader, and is then written back as text.
// The written form can differ from the given one because the writer has one spelling per value:
// #39 comes back as a doubled quote, #$41 as 'A', and joined pieces as one string.
TEST(TextForm, StringsAreQuotedAsTheClassLibraryDoes) {
  struct Case {
    const char* text;  // the value as written in a text form
    std::string value;
    // Bytes above 127 are written one by one as decimal codes: the raw bytes C3 A9 become
    // #195#169, and E9 becomes #233.
    const char* written;  // the value as the binary form is written back
  } cases[] = {
      {"'plain'", "plain", "'plain'"},
      {"'it''s'", "it's", "'it''s'"},
      {"'CodeSnip'#39's'", "CodeSnip's", "'CodeSnip''s'"},
      {"'a'#13#10'b'", "a\r\nb", "'a'#13#10'b'"},
      {"#9'tab'", "\ttab", "#9'tab'"},
      {"'caf'#233", "caf\xE9", "'caf'#233"},
      {"'raw \xC3\xA9'", "raw \xC3\xA9", "'raw '#195#169"},
      {"'one' +\n  'two'", "onetwo", "'onetwo'"},
      {"''", "", "''"},
      {"#$41", "A", "'A'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string binary = TextToBinary(Form(std::string("  S = ") + c.text + "\n"));
    vcl::TMemoryStream stream = StreamOfText(binary);
    vcl::TReader reader(stream);
    // Reading the name is also what moves the reader on to the value, so this has to come before
    // the two checks below.
    EXPECT_EQ(ReadToFirstValue(reader), "S");
    // NextValue only looks at the type; ReadString still finds the whole value after it.
    EXPECT_EQ(reader.NextValue(), vcl::vaString);
    EXPECT_EQ(reader.ReadString(), c.value);
    EXPECT_EQ(ValueLine(BinaryToText(binary)), c.written);
  }
}

TEST(TextForm, CharactersBeyond255MakeAWideStringReadAsUtf8) {
  // Code 8482 is U+2122, which does not fit in one byte, so the whole string is stored wide.
  // ReadString gives it back as the three UTF-8 bytes E2 84 A2.
  std::string binary = TextToBinary(Form("  S = 'Visual Studio'#8482\n"));
  vcl::TMemoryStream stream = StreamOfText(binary);
  vcl::TReader reader(stream);
  EXPECT_EQ(ReadToFirstValue(reader), "S");
  EXPECT_EQ(reader.NextValue(), vcl::vaWString);
  EXPECT_EQ(reader.ReadString(), "Visual Studio\xE2\x84\xA2");
  EXPECT_EQ(ValueLine(BinaryToText(binary)), "'Visual Studio'#8482");
}

TEST(TextForm, LongStringsAreCutIntoLinesAndJoinedAgain) {
  std::string value(150, 'x');
  // A quote past the 64th character falls on a continuation line, so escaping is tested together
  // with cutting. At 64 characters a line, the 150 characters need at least three lines.
  value[70] = '\'';
  // In the text form the quote has to be doubled, so the single character at 70 is replaced by
  // two; the value itself stays 150 characters long.
  std::string binary = TextToBinary(Form("  S = '" + std::string(value).replace(70, 1, "''") + "'\n"));
  std::string text = BinaryToText(binary);
  // The value starts on its own line; every line holds at most 64 characters of it.
  EXPECT_THAT(text, HasSubstr("  S = \r\n    'xxxx"));
  EXPECT_THAT(text, HasSubstr("' +\r\n    '"));
  // Equal binaries show that the pieces were joined with nothing lost or added at the cuts.
  EXPECT_EQ(TextToBinary(text), binary);
}

TEST(TextForm, EveryKindOfValueSurvivesTextAndBack) {
  const std::string text =
      "inherited Main: TMain\n"
      "  Small = -5\n  Word = 40000\n  Long = -2000000000\n  Huge = 5000000000\n  Hex = $FF\n"
      "  Float = 1.500000000000000000\n  Tiny = 1.5E-30\n  Single = 2.5s\n  Money = 12.3456c\n  Day = 36526.5d\n"
      "  Flag = True\n  Off = False\n  None = nil\n  Ref = Form2.Button1\n  Up = .Owner\n"
      "  Style = [fsBold, fsItalic]\n  Empty = []\n  Items.Strings = (\n    'a'\n    'b')\n  Nothing = ()\n"
      "  Data = {\n    0A0B0C}\n  NoData = {}\n"
      "  Panels = <\n    item\n      Width = 50\n    end\n    item [3]\n    end>\n  NoPanels = <>\n"
      "  inline Frame1: TFrame1 [2]\n    Inline = True\n  end\n"
      "  object TMenuItem\n  end\n"
      "end\n";
  std::string binary = TextToBinary(text);
  std::string written = BinaryToText(binary);
  // The binaries are compared, not the texts, because the writer changes spellings: $FF comes back
  // as 255 and line ends become CR LF.
  EXPECT_EQ(TextToBinary(written), binary);
  // The round trip alone would not show how a value is spelt, so these lines are looked up in the
  // written text. The last one includes the line break to show that an object without a name gets
  // no colon.
  for (const char* line : {"inherited Main: TMain", "Huge = 5000000000", "Hex = 255", "Float = 1.500000000000000000",
                           "Single = 2.5s", "Money = 12.3456c", "Day = 36526.5d", "None = nil", "Ref = Form2.Button1",
                           "Up = .Owner", "Style = [fsBold, fsItalic]", "Empty = []", "Nothing = ()", "NoData = {}",
                           "item [3]", "NoPanels = <>", "inline Frame1: TFrame1 [2]", "object TMenuItem\r\n"})
    EXPECT_THAT(written, HasSubstr(line));
}

TEST(TextForm, ErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"object A: TA\n  S = 'open\nend\n", "Unterminated string on line 2"},
      {"object A: TA\n  Left 5\nend\n", "'=' expected on line 2"},
      {"object A: TA\n  Left = 5\n", "'end' expected on line 3"},
      {"object A: TA\n\n  Data = {\n    0A0\n  }\nend\n", "odd number of digits on line 5"},
      {"object A: TA\n  Data = {\n    0G}\nend\n", "Invalid binary value on line 3"},
      {"object A: TA\n  Set = [a b]\nend\n", "',' or ']' expected on line 2"},
      {"object A: TA\n  S = #\nend\n", "Character code expected after # on line 2"},
      {"object A: TA\n  N = 99999999999999999999\nend\n", "Number out of range on line 2"},
      {"thing A: TA\nend\n", "'object' expected on line 1"},
      {"object A: TA\nend\nobject B: TB\nend\n", "End of file expected on line 3"},
      {"object A: TA\n  V = )\nend\n", "Invalid property value on line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      TextToBinary(c.text);
      // This failure does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const vcl::EParserError& e) {
      EXPECT_THAT(e.Message(), HasSubstr(c.message));
    }
  }
}

TEST(TextForm, DeepNestingFailsCleanly) {
  // The brackets balance, so the depth of 5000 lists is the one thing left to refuse. The refusal
  // must arrive as a parser error.
  std::string text = "object A: TA\n  L = " + std::string(5000, '(') + std::string(5000, ')') + "\nend\n";
  EXPECT_THROW(TextToBinary(text), vcl::EParserError);
}

TEST(TextForm, ResourcesCarryTheRootClassInTheirHeader) {
  vcl::TMemoryStream text = StreamOfText("object Form1: TForm1\n  Left = 5\nend\n");
  vcl::TMemoryStream resource;
  vcl::ObjectTextToResource(text, resource);
  // Writing leaves the stream at its end, so it is rewound before the header is read.
  resource.SetPosition(0);
  vcl::TFormResourceHeader header;
  ASSERT_TRUE(vcl::ReadResourceHeader(resource, header));
  EXPECT_EQ(header.Name, "TFORM1");
  EXPECT_EQ(header.Flags, 0x1030);
  // Reading the header leaves the position at the first byte of the form data, so the rest of the
  // stream must be exactly the size the header states.
  EXPECT_EQ(header.Size, resource.Size() - resource.Position());
  // The conversion back reads the header itself and so needs the stream from its start again.
  resource.SetPosition(0);
  vcl::TMemoryStream back;
  vcl::ObjectResourceToText(resource, back);
  EXPECT_EQ(TextOfStream(back), "object Form1: TForm1\r\n  Left = 5\r\nend\r\n");
}

}  // namespace
