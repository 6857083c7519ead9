// Components through form files: creation by class name, properties through reflection,
// references and handlers resolved by name, the loading state and Loaded, and what the reader
// does with what it does not know.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vcl/Filer.h>
#include <vcl/Forms.h>
#include <vcl/Menus.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "StreamHelpers.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Publishes OpenClick by name, which is how a form file's "OnClick = OpenClick" finds the method
// on the root form.
class TTestForm : public vcl::TForm {
  XEV_CLASS(TTestForm, vcl::TForm)
  static void DescribeProperties(vcl::TPropertyListBuilder& B) { B.Method("OpenClick", &TTestForm::OpenClick); }
  using TForm::TForm;
  void OpenClick(vcl::TObject*) { ++clicks; }
  int clicks = 0;
};

// Records what reading did to it, and when.
class TSpy : public vcl::TComponent {
  XEV_CLASS(TSpy, vcl::TComponent)
  static void DescribeProperties(vcl::TPropertyListBuilder& B) {
    B.Property("Value", &TSpy::Value, &TSpy::SetValue).Default(0);
    B.Property("Buddy", &TSpy::Buddy, &TSpy::SetBuddy);
    B.Property("Label", &TSpy::Label, &TSpy::SetLabel);
  }
  using TComponent::TComponent;
  int Value() const { return fValue; }
  void SetValue(int Value) {
    fValue = Value;
    // Taken on each call, so the last assignment counts. It tells a value set by the reader from
    // one set on a finished component.
    loadingWhenSet = ComponentState().Contains(vcl::csLoading);
  }
  TSpy* Buddy() const { return fBuddy; }
  void SetBuddy(TSpy* Value) { fBuddy = Value; }
  const vcl::String& Label() const { return fLabel; }
  void SetLabel(const vcl::String& Value) { fLabel = Value; }
  void Loaded() override {
    inherited::Loaded();
    // The list is used without a check, so loadedOrder must point at a vector before a TSpy is
    // loaded.
    loadedOrder->push_back(Name());
    // Kept apart from fBuddy to show whether the reference was already resolved at the time of
    // this call, not merely by the end of the read.
    buddyWhenLoaded = fBuddy;
  }

  // Static because the reader creates the spies itself and a test has no chance to hand each one a
  // list. The fixture's SetUp points it at the running test's vector.
  static inline std::vector<vcl::String>* loadedOrder = nullptr;
  bool loadingWhenSet = false;
  TSpy* buddyWhenLoaded = nullptr;

 private:
  int fValue = 0;
  TSpy* fBuddy = nullptr;
  vcl::String fLabel;
};

// Registers the test classes and gives the tests one way to read a form from text. What the spies
// and the error handler record collects in the fixture's two lists.
class ComponentStreaming : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reader creates components from class names in the data, so both classes must be known
    // before a read. This runs before each test, so registering a class again has to be harmless.
    vcl::RegisterClasses({TTestForm::ClassInfo(), TSpy::ClassInfo()});
    TSpy::loadedOrder = &fLoaded;
  }

  // Reads Text into Root with an error handler that records and skips when Skip is set.
  vcl::TComponent* Read(const std::string& Text, vcl::TComponent* Root, bool Skip = false) {
    // The text is converted first, so each Read goes through the binary form and TReader, not
    // through a text reader of its own.
    std::string binary = TextToBinary(Text);
    vcl::TMemoryStream stream = StreamOfText(binary);
    vcl::TReader reader(stream);
    // Without Skip no handler is set, and the first problem leaves ReadRootComponent as an
    // exception.
    if (Skip)
      reader.OnError = [this](vcl::TReader*, const vcl::String& Message, bool& Handled) {
        fErrors.push_back(Message);
        Handled = true;
      };
    // With a null Root the reader creates the root from the class named in the data, and the
    // caller owns the result. Otherwise the data is read into the given component.
    return reader.ReadRootComponent(Root);
  }

  std::vector<vcl::String> fLoaded;
  std::vector<vcl::String> fErrors;
};

// Menu names MainMenu1 before that component appears in the file, and OnClick names a method of
// the root, so reading this form needs references and handlers resolved by name.
const char* const kMenuForm =
    "object Main: TTestForm\n"
    "  Caption = 'Main'\n"
    "  Menu = MainMenu1\n"
    "  object MainMenu1: TMainMenu\n"
    "    Left = 16\n"
    "    Top = 8\n"
    "    object File1: TMenuItem\n"
    "      Caption = '&File'\n"
    "      object Open1: TMenuItem\n"
    "        Caption = '&Open...'\n"
    "        ShortCut = 16463\n"
    "        OnClick = OpenClick\n"
    "      end\n"
    "      object N1: TMenuItem\n"
    "        Caption = '-'\n"
    "      end\n"
    "    end\n"
    "  end\n"
    "end\n";

// The text from the menu to the end, which leaves out the form's own properties. A text without
// MainMenu1 makes substr throw std::out_of_range, since find then returns npos.
std::string MenuPart(const std::string& Text) { return Text.substr(Text.find("  object MainMenu1")); }

TEST_F(ComponentStreaming, APlatformMenuFormReadsAndWritesItself) {
  std::unique_ptr<vcl::TComponent> read(Read(kMenuForm, nullptr));
  auto* form = vcl::As<TTestForm>(read.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Name(), "Main");
  EXPECT_EQ(form->Caption(), "Main");
  auto* menu = vcl::As<vcl::TMainMenu>(form->FindComponent("MainMenu1"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(form->Menu(), menu);
  // A component without a window keeps its designer position in one number, Top in the high 16
  // bits and Left in the low: 8 * 65536 + 16 = 524304.
  EXPECT_EQ(menu->DesignInfo(), (8 << 16) | 16);
  ASSERT_EQ(menu->Items()->Count(), 1);
  vcl::TMenuItem* file = menu->Items()->Items(0);
  ASSERT_EQ(file->Count(), 2);
  vcl::TMenuItem* open = file->Items(0);
  EXPECT_EQ(open->Name(), "Open1");
  EXPECT_EQ(open->ShortCut(), 16463);
  // Clicking the item shows that the handler is bound to this very form, as the count goes up on
  // the root that was read.
  open->Click();
  EXPECT_EQ(form->clicks, 1);
  EXPECT_EQ(file->Items(1)->Caption(), "-");

  // Written text ends its lines with CR LF, although kMenuForm was read with LF alone.
  std::string written = vcl::ComponentToText(form);
  for (const char* line : {"object Main: TTestForm\r\n", "    Left = 16\r\n", "        OnClick = OpenClick\r\n",
                           "        ShortCut = 16463\r\n", "  Menu = MainMenu1\r\n"})
    EXPECT_THAT(written, HasSubstr(line));
  // Defaults and the properties with a false stored rule stay out.
  for (const char* absent : {"Enabled", "Checked", "ImageIndex", "Visible", "GroupIndex", "\n  Name ="})
    EXPECT_THAT(written, ::testing::Not(HasSubstr(absent)));
  // Reading the text back gives the same form, down to the values a control takes from its parent.
  std::unique_ptr<vcl::TComponent> again(Read(written, nullptr));
  // The written text is a fixed point: read and written once more, it comes out the same character
  // for character.
  EXPECT_EQ(vcl::ComponentToText(again.get()), written);
}

// The client size read from the file holds once the form has its window and frame, and is
// written back as it was read.
TEST_F(ComponentStreaming, AFormKeepsTheClientSizeItWasReadWith) {
  std::string text = kMenuForm;
  // The size goes in ahead of Menu, so the form has a menu bar to account for as well when its
  // window is created.
  text.insert(text.find("  Menu ="), "  ClientHeight = 100\n  ClientWidth = 200\n");
  std::unique_ptr<vcl::TComponent> read(Read(text, nullptr));
  auto* form = vcl::As<TTestForm>(read.get());
  ASSERT_NE(form, nullptr);
  // Creates the window. Only then do the real frame and menu take their space, which the outer
  // size must make up for to keep 200 x 100 inside.
  form->HandleNeeded();
  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(form->ClientHeight(), 100);
  const std::string written = vcl::ComponentToText(form);
  EXPECT_THAT(written, HasSubstr("  ClientHeight = 100\r\n  ClientWidth = 200\r\n"));
}

// Values in the shapes the class library writes them: sets of several elements, system
// colours as negative numbers, strings in UTF-8.
TEST_F(ComponentStreaming, ValuesReadInEveryShapeTheClassLibraryWrites) {
  struct Case {
    const char* line;  // as read, in the text form
    const char* written;
  } cases[] = {
      {"  BorderIcons = [biSystemMenu, biMinimize, biHelp]\n", "  BorderIcons = [biSystemMenu, biMinimize, biHelp]\r\n"},
      {"  Font.Style = [fsBold, fsItalic, fsUnderline]\n", "  Font.Style = [fsBold, fsItalic, fsUnderline]\r\n"},
      {"  Color = -2147483633\n", "  Color = clBtnFace\r\n"},
      {"  Color = -2147483618\n", "  Color = -2147483618\r\n"},  // a system colour without a name
  };
  // Each line is read in a form of its own, so a value that fails cannot disturb the next one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::unique_ptr<vcl::TComponent> read(Read(std::string("object Main: TTestForm\n") + c.line + "end\n", nullptr));
    EXPECT_THAT(vcl::ComponentToText(read.get()), HasSubstr(c.written));
  }
  // The same values read together, this time checked as property values and not as written text.
  std::unique_ptr<vcl::TComponent> read(Read(
      "object Main: TTestForm\n  BorderIcons = [biSystemMenu, biMinimize, biHelp]\n  Color = -2147483618\n"
      "  Font.Style = [fsBold, fsItalic, fsUnderline]\nend\n",
      nullptr));
  auto* form = vcl::As<TTestForm>(read.get());
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->BorderIcons(), (vcl::TBorderIcons{vcl::biSystemMenu, vcl::biMinimize, vcl::biHelp}));
  EXPECT_EQ(form->Font()->Style(), (vcl::TFontStyles{vcl::fsBold, vcl::fsItalic, vcl::fsUnderline}));
  // The signed number in the file and the unsigned colour share their 32 bits: -2147483618 is
  // -2147483648 + 30, which is 0x8000001E.
  EXPECT_EQ(form->Color(), 0x8000001Eu);

  // The writer's UTF-8 strings, which no text form produces.
  const vcl::String caption = "Caf\xC3\xA9 \xE2\x84\xA2";
  vcl::TMemoryStream binary;
  vcl::TWriter writer(binary);
  writer.WriteSignature();
  // No flags and no child position: a plain component, as "object" without an index stands for in
  // the text form.
  writer.WritePrefix({}, 0);
  writer.WriteStr("TTestForm");
  writer.WriteStr("Main");
  writer.WritePropName("Caption");
  writer.WriteUTF8String(caption);
  // The first end closes the property list, the second the list of child components. Both are
  // needed even though the form has no children.
  writer.WriteListEnd();
  writer.WriteListEnd();
  binary.SetPosition(0);
  vcl::TReader reader(binary);
  std::unique_ptr<vcl::TComponent> utf8(reader.ReadRootComponent(nullptr));
  ASSERT_NE(vcl::As<TTestForm>(utf8.get()), nullptr);
  EXPECT_EQ(vcl::As<TTestForm>(utf8.get())->Caption(), caption);
  // Characters outside ASCII become code numbers in the text form: the bytes C3 A9 are character
  // 233, and E2 84 A2 are character 8482.
  EXPECT_THAT(BinaryToText(TextOfStream(binary)), HasSubstr("  Caption = 'Caf'#233' '#8482\r\n"));
}

TEST_F(ComponentStreaming, LoadingLastsUntilEverythingIsReadAndResolved) {
  vcl::TComponent root(nullptr);
  // A and B refer to each other, so whichever comes first in the file names a component that does
  // not exist yet. No order of creation could avoid the late resolving.
  Read(
      "object Root: TComponent\n"
      "  object A: TSpy\n    Value = 1\n    Buddy = B\n  end\n"
      "  object B: TSpy\n    Value = 2\n    Buddy = A\n  end\n"
      "end\n",
      &root);
  auto* a = vcl::As<TSpy>(root.FindComponent("A"));
  auto* b = vcl::As<TSpy>(root.FindComponent("B"));
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->loadingWhenSet);
  EXPECT_EQ(a->buddyWhenLoaded, b);  // a reference forward in the file, resolved before Loaded
  EXPECT_EQ(b->Buddy(), a);
  // Loaded runs once for each spy, in the order of the file.
  EXPECT_THAT(fLoaded, ElementsAre("A", "B"));
  EXPECT_FALSE(a->ComponentState().Contains(vcl::csLoading));
  EXPECT_FALSE(a->ComponentState().Contains(vcl::csReading));
}

// Unhandled, a problem names the component, the property and the byte its name starts at in the
// binary form; the handler is told the problem alone and may ask for the same place.
TEST_F(ComponentStreaming, WhatTheReaderDoesNotKnowIsAnErrorOrSkipped) {
  // Each body is placed between a good Label and a good Value, so that the test can see both what
  // was read before the problem and what is read after it. For Label.Deep the message names Label,
  // the part where the path breaks, while the place keeps the whole path.
  struct Case {
    const char* body;
    const char* property;
    const char* message;
  } cases[] = {
      {"    Bogus = 5\n", "Bogus", "Property Bogus does not exist"},
      {"    Label.Deep = 5\n", "Label.Deep", "Property Label does not exist"},
      {"    Value = 'five'\n", "Value", "Invalid property value"},
      {"    Value = five\n", "Value", "Invalid property value five"},
      {"    Buddy = Nowhere\n", "Buddy", "Component Nowhere not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const std::string text = std::string("object Root: TComponent\n  object S: TSpy\n    Label = 'before'\n") + c.body +
                             "    Value = 7\n  end\nend\n";
    const std::string binary = TextToBinary(text);
    // A property name is stored behind a length byte, so Bogus is looked for as the byte 5 and its
    // five letters. The reported offset must point at that length byte.
    const std::string name = std::string(1, static_cast<char>(std::strlen(c.property))) + c.property;
    try {
      vcl::TComponent root(nullptr);
      Read(text, &root);
      ADD_FAILURE() << "no error";
    } catch (const vcl::EFormReadError& e) {
      // This holds for the missing Buddy too. A component can be known to be missing only after
      // the whole file is read, so the reader has to remember where the reference stood.
      EXPECT_EQ(e.Place().Component, "S");
      EXPECT_EQ(e.Place().Property, c.property);
      EXPECT_EQ(binary.substr(static_cast<std::size_t>(e.Place().Offset), name.size()), name);
      EXPECT_EQ(e.Problem(), c.message);
      EXPECT_EQ(e.Message(), "Error reading S." + std::string(c.property) + " at byte " +
                                 std::to_string(e.Place().Offset) + ": " + c.message);
    }
    // The list belongs to the fixture and would otherwise carry the previous case's message into
    // this one.
    fErrors.clear();
    vcl::TComponent root(nullptr);
    std::vector<vcl::TReadPlace> places;
    // Reads directly instead of through Read, because this handler also asks the reader for the
    // place of the error.
    vcl::TMemoryStream stream = StreamOfText(binary);
    vcl::TReader reader(stream);
    reader.OnError = [&](vcl::TReader* Reader, const vcl::String& Message, bool& Handled) {
      fErrors.push_back(Message);
      places.push_back(Reader->ErrorPlace());
      Handled = true;
    };
    reader.ReadRootComponent(&root);
    // One problem gives exactly one call of the handler, with the message free of the place that
    // the exception's text puts in front.
    EXPECT_THAT(fErrors, ElementsAre(c.message));
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].Property, c.property);
    auto* spy = vcl::As<TSpy>(root.FindComponent("S"));
    ASSERT_NE(spy, nullptr);
    EXPECT_EQ(spy->Value(), 7);  // reading went on after the skipped part
    EXPECT_EQ(spy->Label(), "before");
  }
}

TEST_F(ComponentStreaming, AnUnknownClassIsAnErrorOrSkippedWithAllItHolds) {
  // Y is of a registered class but lies inside X, so it must be skipped along with X and not end
  // up under Root.
  const std::string text =
      "object Root: TComponent\n"
      "  object X: TNoSuchClass\n    Value = 1\n    object Y: TSpy\n    end\n  end\n"
      "  object S: TSpy\n    Value = 7\n  end\n"
      "end\n";
  vcl::TComponent strict(nullptr);
  try {
    Read(text, &strict);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EFormReadError& e) {
    EXPECT_EQ(e.Place().Component, "X");
    // The property is empty because the class itself is the problem, found before any property of
    // X is read.
    EXPECT_EQ(e.Place().Property, "");
    EXPECT_EQ(e.Problem(), "Class TNoSuchClass not found");
  }
  vcl::TComponent root(nullptr);
  Read(text, &root, true);
  // A single message for all of X: neither its Value nor the component inside it is reported
  // separately.
  EXPECT_THAT(fErrors, ElementsAre("Class TNoSuchClass not found"));
  EXPECT_EQ(root.FindComponent("Y"), nullptr);
  ASSERT_NE(root.FindComponent("S"), nullptr);
  EXPECT_EQ(vcl::As<TSpy>(root.FindComponent("S"))->Value(), 7);
}

// A text form read through ReadComponentStream names its file and the line of the property; data
// cut short inside a component's header or inside a skipped component names that component.
TEST_F(ComponentStreaming, ErrorsNameTheFileTheComponentAndTheLine) {
  const std::string text = "object Root: TComponent\n  object S: TSpy\n    Value = 1\n    Value = 'x'\n  end\nend\n";
  try {
    vcl::TComponent root(nullptr);
    vcl::TMemoryStream stream = StreamOfText(text);
    vcl::ReadComponentStream(stream, &root, "Unit1.dfm");
    ADD_FAILURE() << "no error";
  } catch (const vcl::EFormReadError& e) {
    EXPECT_EQ(e.Message(), "Error reading S.Value at line 4 of Unit1.dfm: Invalid property value");
  }
  // TNoSuchClass is unknown, so its part of the data runs through the skipping code, while S is
  // read in the normal way.
  const std::string binary = TextToBinary(
      "object Root: TComponent\n  object X: TNoSuchClass\n    Value = 1\n  end\n  object S: TSpy\n  end\nend\n");
  // The first cut falls inside X's class name, before X has a name to report, so the error falls
  // to Root. The second ends in a property of the skipped X, the third right after the header of
  // S, which is named by then.
  struct Cut {
    const char* after;  // the data ends right after this
    const char* component;
  } cuts[] = {{"TNoSuch", "Root"}, {"Value", "X"}, {"\x04TSpy\x01S", "S"}};
  for (const Cut& c : cuts) {
    SCOPED_TRACE(c.after);
    // The cut keeps the whole of the searched text and drops the byte after it.
    const std::size_t end = binary.find(c.after) + std::strlen(c.after);
    vcl::TMemoryStream stream = StreamOfText(binary.substr(0, end));
    vcl::TReader reader(stream);
    reader.SetFileName("cut.dfm");
    // Accepts the unknown class, so that reading goes on into X. The early end of the data must
    // throw all the same.
    reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
    vcl::TComponent root(nullptr);
    try {
      reader.ReadRootComponent(&root);
      ADD_FAILURE() << "no error";
    } catch (const vcl::EFormReadError& e) {
      EXPECT_EQ(e.Place().Component, c.component);
      EXPECT_EQ(e.Place().FileName, "cut.dfm");
      EXPECT_GT(e.Place().Offset, 0);  // where the value that runs past the end starts
      // The offset may equal the end: after the cut behind "Value", the missing value would have
      // started exactly there.
      EXPECT_LE(e.Place().Offset, static_cast<vcl::Int64>(end));
      EXPECT_EQ(e.Problem(), "Form data ends early");
    }
  }
}

TEST_F(ComponentStreaming, AFailedReadFreesWhatItCreated) {
  // A read that throws returns no pointer, so the root and A, both created by the reader, can be
  // freed by nobody else.
  EXPECT_THROW(Read("object Root: TSpy\n  object A: TSpy\n    Bogus = 1\n  end\nend\n", nullptr), vcl::EReadError);
  // Here the root's own class is unknown, so the read fails with no root created.
  EXPECT_THROW(Read("object Root: TNoSuchRoot\nend\n", nullptr), vcl::EReadError);
}

TEST_F(ComponentStreaming, InheritedComponentsAreTheRootsOwn) {
  vcl::TComponent root(nullptr);
  // Owned by root, which frees it at the end of the test.
  auto* existing = new TSpy(&root);
  existing->SetName("S");
  // "inherited" looks up a component by name in the root instead of creating one, so the value
  // lands in the existing spy and the count stays at 1.
  Read("inherited Root: TComponent\n  inherited S: TSpy\n    Value = 9\n  end\nend\n", &root);
  EXPECT_EQ(existing->Value(), 9);
  EXPECT_EQ(root.ComponentCount(), 1);

  // Inherited items keep their ancestor's places; new ones join at the end.
  Read(
      "object Root: TComponent\n  object M: TPopupMenu\n    object A: TMenuItem\n    end\n"
      "    object B: TMenuItem\n    end\n  end\nend\n",
      &root);
  // Lists A and C but not B. B must stay at index 1 between them, although the reader never meets
  // it in this text.
  Read(
      "inherited Root: TComponent\n  inherited M: TPopupMenu\n    inherited A: TMenuItem\n      Caption = 'X'\n"
      "    end\n    object C: TMenuItem\n    end\n  end\nend\n",
      &root);
  vcl::TMenuItem* items = vcl::As<vcl::TPopupMenu>(root.FindComponent("M"))->Items();
  ASSERT_EQ(items->Count(), 3);
  EXPECT_EQ(items->Items(0)->Caption(), "X");
  EXPECT_EQ(items->Items(1)->Name(), "B");
  EXPECT_EQ(items->Items(2)->Name(), "C");
  try {
    // With no component called Gone in the root there is nothing to apply the part to, and the
    // reader reports it instead of creating a new TSpy.
    Read("inherited Root: TComponent\n  inherited Gone: TSpy\n  end\nend\n", &root);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EFormReadError& e) {
    EXPECT_EQ(e.Problem(), "Ancestor for 'Gone' not found");
    EXPECT_EQ(e.Place().Component, "Gone");
  }
}

// Two is read after One, but its [0] puts it at the front, so the menu's order differs from the
// order in the file.
TEST_F(ComponentStreaming, AChildPositionMovesTheChild) {
  vcl::TComponent root(nullptr);
  Read(
      "object Root: TComponent\n  object M: TPopupMenu\n"
      "    object One: TMenuItem\n    end\n    object Two: TMenuItem [0]\n    end\n  end\nend\n",
      &root);
  auto* menu = vcl::As<vcl::TPopupMenu>(root.FindComponent("M"));
  ASSERT_EQ(menu->Items()->Count(), 2);
  EXPECT_EQ(menu->Items()->Items(0)->Name(), "Two");
}

// The constructor reads the design into the object being built, so the form is complete when it
// returns, and a missing resource makes the construction itself fail.
class TResourceForm : public vcl::TForm {
  XEV_CLASS(TResourceForm, vcl::TForm)
  // As a designed form's class does: its design comes from its form resource.
  explicit TResourceForm(vcl::TComponent* AOwner) : TForm(AOwner) { vcl::ReadFormResource(this); }
};

TEST_F(ComponentStreaming, AFormClassTakesItsDesignFromItsResource) {
  std::string text = "object ResourceForm: TResourceForm\n  Caption = 'Designed'\nend\n";
  // Registered under the class name, by which ReadFormResource finds it. The bytes are the plain
  // text form, so a resource need not be binary.
  vcl::RegisterFormResource("TResourceForm", std::vector<vcl::Byte>(text.begin(), text.end()));
  {
    TResourceForm form(nullptr);
    EXPECT_EQ(form.Caption(), "Designed");
    EXPECT_EQ(form.Name(), "ResourceForm");
  }
  // The registration is global and would outlast the test. Taking it back also sets up the second
  // half, where the same constructor finds no resource.
  vcl::UnregisterFormResource("TResourceForm");
  try {
    TResourceForm form(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource TResourceForm not found");
  }
}

TEST_F(ComponentStreaming, ResourceFilesHoldTheBinaryFormBehindAHeader) {
  std::unique_ptr<vcl::TComponent> form(Read(kMenuForm, nullptr));
  std::string path = ::testing::TempDir() + "/streaming-menu-form.dfm";
  // The file is written from the form as it stands after reading, so the comparison below covers
  // writing and reading back.
  vcl::WriteComponentResFile(path, form.get());
  {
    // The inner block closes this stream before the file is read again and removed.
    vcl::TFileStream file(path, vcl::fmOpenRead);
    vcl::TFormResourceHeader header;
    ASSERT_TRUE(vcl::ReadResourceHeader(file, header));
    // The header carries the class name in upper case, as resource names are written, not the
    // component's name Main.
    EXPECT_EQ(header.Name, "TTESTFORM");
  }
  std::unique_ptr<vcl::TComponent> again(vcl::ReadComponentResFile(path, nullptr));
  // Only the menu part is compared, so the form's own lines ahead of it play no role in the
  // result.
  EXPECT_EQ(MenuPart(vcl::ComponentToText(again.get())), MenuPart(vcl::ComponentToText(form.get())));
  std::remove(path.c_str());
}

}  // namespace
