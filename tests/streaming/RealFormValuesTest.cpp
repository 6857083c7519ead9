// What real form files hold beyond the package's own values: font character sets by name, the
// stored pictures of image lists (the class library's layout and the other library's), and child
// positions on components that are not controls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vcl/ActnList.h>
#include <vcl/Filer.h>
#include <vcl/Forms.h>
#include <vcl/ImgList.h>
#include <vcl/Menus.h>
#include <vcl/StdCtrls.h>

#include <memory>

#include "FormTree.h"
#include "StreamHelpers.h"

namespace {

using ::testing::HasSubstr;

// Without Into, reads the text into a new form and returns it. With Into, reads over that form and
// returns null, so the caller goes on using its own pointer.
std::unique_ptr<vcl::TForm> ReadForm(const std::string& Text, vcl::TForm* Into = nullptr) {
  std::unique_ptr<vcl::TForm> form(Into ? nullptr : new vcl::TForm(nullptr));
  vcl::TMemoryStream stream = StreamOfText(Text);
  vcl::ReadComponentStream(stream, Into ? Into : form.get());
  return form;
}

TEST(RealFormValues, CharsetsReadAndWriteByName) {
  // The russian_charset case shows that names are read without regard to case and written in
  // capitals; 99 has no name and stays a number.
  struct Case {
    const char* text;
    int charset;
    const char* written;
  } cases[] = {{"DEFAULT_CHARSET", 1, "DEFAULT_CHARSET"},   {"ANSI_CHARSET", 0, "ANSI_CHARSET"},
               {"russian_charset", 204, "RUSSIAN_CHARSET"}, {"EASTEUROPE_CHARSET", 238, "EASTEUROPE_CHARSET"},
               {"OEM_CHARSET", 255, "OEM_CHARSET"},         {"99", 99, "99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto form = ReadForm(std::string("object F: TForm\n  Font.Charset = ") + c.text + "\n  ParentFont = False\nend\n");
    EXPECT_EQ(form->Font()->Charset(), c.charset);
    // The line end in the expected text keeps a longer value that merely starts the same from
    // passing.
    EXPECT_THAT(vcl::ComponentToText(form.get()), HasSubstr(std::string("Font.Charset = ") + c.written + "\r\n"));
  }
  try {
    ReadForm("object F: TForm\n  Font.Charset = KLINGON_CHARSET\nend\n");
    ADD_FAILURE() << "no error";
  } catch (const vcl::EFormReadError& e) {
    EXPECT_EQ(e.Problem(), "Invalid property value KLINGON_CHARSET");
  }
}

// A form read over its ancestor (or written by a tool that keeps inherited order) gives a menu or
// an action list a child position: it moves among the components the form owns, after the form's
// controls in the order the form's children are written.
TEST(RealFormValues, AChildPositionMovesAComponentThatIsNoControl) {
  const std::string ancestor =
      "object F: TForm\n  object Panel1: TPanel\n  end\n  object Menu1: TMainMenu\n  end\n"
      "  object Popup1: TPopupMenu\n  end\n  object Actions1: TActionList\n  end\nend\n";
  // The ancestor's order is Panel1 Menu1 Popup1 Actions1, indices 0 to 3. Position 1 puts Popup1
  // before Menu1, 3 puts it last, and 9 is cut back to the last place. Position 0 gives the same
  // as 1, since Panel1 is a control and stays in front. Position 2 is where Popup1 already stands.
  struct Case {
    int position;
    const char* order;
  } cases[] = {{1, "Panel1 Popup1 Menu1 Actions1"},
               {3, "Panel1 Menu1 Actions1 Popup1"},
               {9, "Panel1 Menu1 Actions1 Popup1"},
               {0, "Panel1 Popup1 Menu1 Actions1"},
               {2, "Panel1 Menu1 Popup1 Actions1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    // A fresh form for each case, so that one move does not change the start of the next.
    auto form = ReadForm(ancestor);
    ReadForm("inherited F: TForm\n  inherited Popup1: TPopupMenu [" + std::to_string(c.position) + "]\n  end\nend\n",
             form.get());
    std::string order;
    for (int i = 0; i < form->ComponentCount(); ++i) order += (i ? " " : "") + form->Components(i)->Name();
    EXPECT_EQ(order, c.order);
    // The form writes them in that order again.
    const std::string text = vcl::ComponentToText(form.get());
    std::string written;
    // The pattern is nine characters long, so the name runs from at + 9 to the colon: "  object
    // Menu1: TMainMenu" gives Menu1. The root's own line has no indent and is passed over.
    for (std::size_t at = 0; (at = text.find("  object ", at)) != std::string::npos; at += 9)
      written.append(written.empty() ? "" : " ").append(text, at + 9, text.find(':', at) - at - 9);
    EXPECT_EQ(written, c.order);
  }
}

// Pictures that differ in every image and pixel, with masks: writing and reading back keeps each
// picture and each mask.
void FillList(vcl::TImageList& List, int Count) {
  // A single strip goes in with one Add, which cuts it at the list's width: seven images of width
  // 12 make a strip 84 pixels wide.
  vcl::TBitmap picture, mask;
  picture.SetSize(List.Width() * Count, List.Height());
  mask.SetMonochrome(true);
  mask.SetSize(List.Width() * Count, List.Height());
  for (int x = 0; x < picture.Width(); ++x)
    for (int y = 0; y < picture.Height(); ++y) {
      // The highest of the three colour bytes is always 40 hex, so no picture pixel can equal pure
      // red or pure lime, the backgrounds that Pixels draws on. At x = 12, y = 5 the middle byte
      // is 499 % 256 = 243 and the low byte is 60.
      picture.Canvas()->SetPixels(x, y,
                                  static_cast<vcl::TColor>((x * 37 + y * 11) % 256 << 8 | (x * y) % 256 | 0x400000));
      // White marks see-through pixels, as at x = 1, y = 2, where 5 % 5 is 0.
      mask.Canvas()->SetPixels(x, y, (x + 2 * y) % 5 == 0 ? vcl::clWhite : vcl::clBlack);
    }
  List.Add(&picture, &mask);
}

// An image drawn over two backgrounds tells its picture and its mask apart.
std::vector<vcl::TColor> Pixels(vcl::TCustomImageList& List, int Index) {
  // Holds the red pass first, then the lime pass, row by row: 240 colours for a 12 by 10 image. A
  // see-through pixel differs between the halves, an opaque one is the same in both.
  std::vector<vcl::TColor> pixels;
  for (vcl::TColor background : {vcl::clRed, vcl::clLime}) {
    vcl::TBitmap target;
    target.SetSize(List.Width(), List.Height());
    target.Canvas()->Brush()->SetColor(background);
    target.Canvas()->FillRect({0, 0, List.Width(), List.Height()});
    List.Draw(target.Canvas(), 0, 0, Index);
    for (int y = 0; y < List.Height(); ++y)
      for (int x = 0; x < List.Width(); ++x) pixels.push_back(target.Canvas()->Pixels(x, y));
  }
  return pixels;
}

TEST(RealFormValues, AnImageListsPicturesSurviveItsFormFile) {
  for (int count : {1, 4, 7}) {
    SCOPED_TRACE(count);
    vcl::TForm source(nullptr);
    source.SetName("F");
    auto* list = new vcl::TImageList(&source);
    list->SetName("Images1");
    // Unequal sides make a swap of width and height show up.
    list->SetWidth(12);
    list->SetHeight(10);
    FillList(*list, count);
    const std::string text = vcl::ComponentToText(&source);
    // 494C is IL in hex, followed by the bytes 01 01; the damage test below looks for the same
    // four bytes in the binary form.
    EXPECT_THAT(text, HasSubstr("    Bitmap = {\r\n      494C0101"));
    auto read = ReadForm(text);
    auto* back = vcl::As<vcl::TImageList>(read->FindComponent("Images1"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 12);
    EXPECT_EQ(back->Height(), 10);
    ASSERT_EQ(back->Count(), count);
    for (int i = 0; i < count; ++i) EXPECT_EQ(Pixels(*back, i), Pixels(*list, i)) << "image " << i;
  }
}

// The corpus's image lists, in both layouts, hold the images their headers count, and they
// survive this library's own layout unchanged.
TEST(RealFormValues, TheCorpusImageListsReadAndSurviveRewriting) {
  if (CorpusDirectory().empty()) GTEST_SKIP() << "The form-file corpus (shared/corpus/forms) is not there";
  struct Case {
    const char* file;
    const char* list;
    int count, width, height;
  } cases[] = {{"vispy-FmMain.dfm", "ilMain", 4, 16, 16},
               {"codesnip-3.13.1-FmMain.dfm", "ilMain", 36, 16, 16},
               {"orpheus-ExRvDir0.dfm", "ImageList1", 5, 16, 16},
               {"graphics32-1.x-ByteMaps_Ex-binary.dfm", "ImageList1", 5, 16, 16},
               {"pascalcoin-UFRMMainForm.lfm", "ilSmallIcons", 5, 16, 16},
               {"cudatext-2018-formmain.lfm", "ImageListTabs", 2, 16, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<vcl::Byte> bytes = ReadFileBytes(CorpusDirectory() + "/" + c.file);
    vcl::TMemoryStream input;
    input.WriteBuffer(bytes.data(), static_cast<vcl::Longint>(bytes.size()));
    input.SetPosition(0);
    vcl::TForm form(nullptr);
    vcl::TMemoryStream binary;
    if (vcl::TestStreamFormat(input) == vcl::sofText) {
      vcl::ObjectTextToBinary(input, binary);
    } else {
      binary.WriteBuffer(bytes.data(), static_cast<vcl::Longint>(bytes.size()));
    }
    binary.SetPosition(0);
    vcl::TReader reader(binary);
    // Marks errors as handled, so values in these forms that the library refuses do not stop the
    // read before the image list is reached.
    reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
    reader.ReadRootComponent(&form);
    auto* list = vcl::As<vcl::TImageList>(form.FindComponent(c.list));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), c.count);
    EXPECT_EQ(list->Width(), c.width);
    EXPECT_EQ(list->Height(), c.height);
    // The first half of the colours was drawn on red. A fully see-through 16 by 16 image would
    // leave 256 of the 512 red, exactly the half ruled out here.
    std::vector<vcl::TColor> first = Pixels(*list, 0);
    EXPECT_NE(std::count(first.begin(), first.end(), vcl::clRed), static_cast<long>(first.size() / 2))
        << "the first image is not all transparent";
    vcl::TForm copy(nullptr);
    copy.SetName("Copy");
    auto* rewritten = new vcl::TImageList(&copy);
    rewritten->SetName("L");
    vcl::TMemoryStream data;
    vcl::TWriter writer(data);
    // The list alone is written as a root, without its form, and read back into an empty list.
    writer.WriteRootComponent(list);
    data.SetPosition(0);
    vcl::TReader again(data);
    again.ReadRootComponent(rewritten);
    ASSERT_EQ(rewritten->Count(), c.count);
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(Pixels(*rewritten, i), Pixels(*list, i)) << "image " << i;
  }
}

// Image list data that is damaged is a bad value of the Bitmap property: named, and skippable.
TEST(RealFormValues, DamagedImageListDataIsABadValue) {
  vcl::TForm source(nullptr);
  source.SetName("F");
  auto* list = new vcl::TImageList(&source);
  list->SetName("Images1");
  FillList(*list, 2);
  const std::string good = TextToBinary(vcl::ComponentToText(&source));
  const std::size_t data = good.find("IL\x01\x01");
  ASSERT_NE(data, std::string::npos);
  // Offsets count from the IL signature. At data + 4 the image count goes from 2 to 40 hex, which
  // is 64. The last case lies 28 + 54 + 3072 = 3154 bytes on, past the picture strip, where the
  // reader looks for the mask's BM signature.
  struct Case {
    const char* name;
    std::size_t at;
    std::string bytes;
    const char* problem;
  } cases[] = {{"signature", data, "XX", "no IL or Li signature"},
               {"version", data + 2, "\x02\x07", "unknown version"},
               {"more images than the strip holds", data + 4, "\x40\x00", "do not fit"},
               {"mask strip gone", data + 28 + 54 + 64 * 16 * 3, "ZZ", "no BM signature"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bad = good;
    // Overwrites as many bytes as it puts in, so the file keeps its length and only the chosen
    // spot is wrong.
    bad.replace(c.at, c.bytes.size(), c.bytes);
    vcl::TMemoryStream stream = StreamOfText(bad);
    vcl::TForm form(nullptr);
    try {
      vcl::ReadComponentStream(stream, &form, "f.dfm");
      ADD_FAILURE() << "no error";
    } catch (const vcl::EFormReadError& e) {
      EXPECT_EQ(e.Place().Component, "Images1");
      EXPECT_EQ(e.Place().Property, "Bitmap");
      EXPECT_THAT(e.Problem(), HasSubstr(c.problem));
    }
  }
}

}  // namespace
