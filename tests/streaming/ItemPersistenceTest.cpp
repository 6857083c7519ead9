// Menu items of the package in form files: the tree below its menu, the settings objects under
// dotted names, actions, ShortCutText, defaults left out, child order and copying into actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vcl/Filer.h>
#include <vcl/ShortCuts.h>

#include <algorithm>

#include "ComponentFixture.h"
#include "FormTree.h"
#include "Json.h"
#include "StreamHelpers.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The form class the test files name as their root. Describing OpenClick as a published method
// lets a file's "OnClick = OpenClick" be resolved by name, and clicks shows on which form object
// the handler ran.
class TMenuForm : public vcl::TForm {
  XEV_CLASS(TMenuForm, vcl::TForm)
  static void DescribeProperties(vcl::TPropertyListBuilder& B) { B.Method("OpenClick", &TMenuForm::OpenClick); }
  using TForm::TForm;
  void OpenClick(vcl::TObject*) { ++clicks; }
  int clicks = 0;
};

class ItemPersistence : public ComponentTest {
 protected:
  // The base fixture is set up first. The form class is then registered, so that it is known by
  // its name as well as through its C++ type.
  void SetUp() override {
    ComponentTest::SetUp();
    vcl::RegisterClass(TMenuForm::ClassInfo());
  }

  // CreateForm hands the form back through a base class pointer. The static cast holds because the
  // class passed in is TMenuForm itself.
  TMenuForm* NewMenuForm() {
    vcl::TCustomForm* form = nullptr;
    vcl::Application->CreateForm(vcl::TFormClass(TMenuForm::ClassInfo()), form);
    return static_cast<TMenuForm*>(form);
  }

  // Gives the item an owner but puts it into no menu. The caller still has to add it to a parent
  // item, since owner and place in the tree are separate.
  static TXEVMenuItem* NewItem(vcl::TComponent* Owner, const char* Name, const char* Caption) {
    auto* item = new TXEVMenuItem(Owner);
    item->SetName(Name);
    item->SetCaption(Caption);
    return item;
  }

  // Reads Text into a new form of the application.
  TMenuForm* ReadForm(const std::string& Text) {
    TMenuForm* form = NewMenuForm();
    // Text may be a form in text or the bytes of a binary form held in a string. The tests pass
    // both, and ReadComponentStream takes either.
    vcl::TMemoryStream stream = StreamOfText(Text);
    vcl::ReadComponentStream(stream, form);
    return form;
  }

  // Returns the first package main menu in the form's component order, or null when the form owns
  // none.
  static TXEVMainMenu* MenuOf(vcl::TComponent* Form) {
    for (int i = 0; i < Form->ComponentCount(); ++i)
      if (auto* menu = dynamic_cast<TXEVMainMenu*>(Form->Components(i))) return menu;
    return nullptr;
  }
};

// Cuts off the root's header and its own properties: the result starts at the line break before
// the first object indented by two spaces. Two forms can then be compared by their children alone.
// Text without such a child makes substr throw.
std::string FromFirstChild(const std::string& Text) { return Text.substr(Text.find("\r\n  object ")); }

// A menu bar read with the form takes its row inside the window, not out of the client area the
// file gives.
TEST_F(ItemPersistence, AFormWithAMenuBarKeepsTheClientSizeOfItsFile) {
  TMenuForm* form = ReadForm(
      TextToBinary("object MenuForm: TMenuForm\n  ClientHeight = 150\n  ClientWidth = 250\n"
                   "  object XEVMainMenu1: TXEVMainMenu\n    object File1: TXEVMenuItem\n      Caption = '&File'\n"
                   "    end\n  end\nend\n"));
  ASSERT_NE(MenuOf(form), nullptr);
  // Makes sure that the window really carries a native menu bar. Without one, the two size checks
  // below would pass without proving anything about the bar's row.
  ASSERT_NE(win::GetMenu(form->Handle()), nullptr);
  EXPECT_EQ(form->ClientWidth(), 250);
  EXPECT_EQ(form->ClientHeight(), 150);
}

// Items read into a popup fill its native menus once loading ends, each entry with what was
// read for it, the last item's included.
TEST_F(ItemPersistence, ReadItemsFillTheNativeMenusWithWhatWasRead) {
  // NewStyles is off so that the menu is not owner-drawn and its native entries hold their
  // captions as text, which is what the test reads back. The tree has one item with children and
  // one hidden item among them.
  TMenuForm* form = ReadForm(
      TextToBinary("object MenuForm: TMenuForm\n  object Popup1: TXEVPopupMenu\n    NewStyles = False\n"
                   "    object Open1: TXEVMenuItem\n      Caption = '&Open'\n    end\n"
                   "    object Recent1: TXEVMenuItem\n      Caption = '&Recent'\n"
                   "      object One1: TXEVMenuItem\n        Caption = 'One'\n      end\n"
                   "      object Two1: TXEVMenuItem\n        Caption = 'Two'\n        Visible = False\n      end\n"
                   "      object Three1: TXEVMenuItem\n        Caption = 'Three'\n      end\n    end\n"
                   "    object Exit1: TXEVMenuItem\n      Caption = 'E&xit'\n    end\n  end\nend\n"));
  auto* popup = dynamic_cast<TXEVPopupMenu*>(form->FindComponent("Popup1"));
  ASSERT_NE(popup, nullptr);
  // Lists the captions of a native menu by position, asking Windows and not the component. The
  // buffer holds 63 characters and the closing zero, enough for the short captions used here.
  const auto texts = [](win::HMENU menu) {
    std::vector<std::string> out;
    for (int i = 0; i < win::GetMenuItemCount(menu); ++i) {
      char text[64] = {};
      win::GetMenuStringA(menu, static_cast<win::UINT>(i), text, sizeof text, win::MF_BYPOSITION);
      out.push_back(text);
    }
    return out;
  };
  const win::HMENU top = popup->Items()->Handle();
  EXPECT_EQ(texts(top), (std::vector<std::string>{"&Open", "&Recent", "E&xit"}));
  // Recent1 is the second entry, so its submenu hangs at native position 1 and must be the very
  // menu that the item itself reports as its handle.
  EXPECT_EQ(win::GetSubMenu(top, 1), popup->Items()->Items(1)->Handle());
  // The hidden item Two1 has no native entry. Three1 is therefore at native position 1, although
  // it is item 2 in the component tree.
  EXPECT_EQ(texts(win::GetSubMenu(top, 1)), (std::vector<std::string>{"One", "Three"}));
}

// A platform main menu in a file whose form already has a package menu bar is the file's fault:
// reading fails with the class library's read error, and the form is left loading nothing.
TEST_F(ItemPersistence, APlatformMainMenuBesideAPackageBarIsAReadError) {
  // The form is created apart from the reading, because it is examined after the reading has
  // thrown and ReadForm would not return it.
  TMenuForm* form = NewMenuForm();
  vcl::TMemoryStream stream = StreamOfText(TextToBinary(
      "object MenuForm: TMenuForm\n  object XEVMainMenu1: TXEVMainMenu\n  end\n"
      "  object MainMenu1: TMainMenu\n  end\nend\n"));
  try {
    vcl::ReadComponentStream(stream, form);
    ADD_FAILURE() << "read";
  } catch (const vcl::EReadError& e) {
    EXPECT_THAT(e.Message(), HasSubstr("You can not use a TMainMenu in conjunction with TXEVMainMenu "));
  }
  EXPECT_EQ(form->FindComponent("MainMenu1"), nullptr);
  // A form that stayed in the loading state after the error would go on behaving as if its
  // properties were still being read.
  EXPECT_FALSE(form->ComponentState().Contains(vcl::csLoading));
}

// Each item holds one of the 16-bit command identifiers: a file of more items than there are
// free identifiers fails to read with the package's error and leaves nothing behind.
TEST_F(ItemPersistence, AFileOfMoreItemsThanCommandIdentifiersFailsToRead) {
  TMenuForm* form = NewMenuForm();
  // Bit 0 has to be marked as used before the first free bit is asked for, or OpenBit could answer
  // 0 and the count of free identifiers below would be wrong.
  CommandIdPool->SetBits(0, true);  // never given back: it stands for no command
  const int first = CommandIdPool->OpenBit();
  // Takes every identifier from first + 3 up to the 16-bit limit, which leaves at most three free.
  // With first = 1, only 1, 2 and 3 remain, too few for the five items of the file.
  for (int id = first + 3; id <= 0xFFFF; ++id) CommandIdPool->SetBits(id, true);
  std::string text = "object MenuForm: TMenuForm\n  object Popup1: TXEVPopupMenu\n";
  for (const char* name : {"A1", "B1", "C1", "D1", "E1"})
    text += std::string("    object ") + name + ": TXEVMenuItem\n    end\n";
  // The text is completed with the ends of the popup and the form, so the shortage of identifiers
  // is the only reason for the reading to fail.
  vcl::TMemoryStream stream = StreamOfText(TextToBinary(text + "  end\nend\n"));
  try {
    vcl::ReadComponentStream(stream, form);
    ADD_FAILURE() << "read";
  } catch (const vcl::Exception& e) {
    EXPECT_EQ(e.Message(), "Out of system resources");
  }
  // The menu that could not be read goes with all its items, which give their identifiers back.
  EXPECT_EQ(form->FindComponent("Popup1"), nullptr);
  EXPECT_EQ(form->FindComponent("A1"), nullptr);
  EXPECT_EQ(form->ComponentCount(), 0);
  // The lowest free identifier is the same as before the reading, so the items created before the
  // failure did not keep it.
  EXPECT_EQ(CommandIdPool->OpenBit(), first);
}

// Goes full circle: build a form in code, write it, check the text, read the text into a second
// form, and write that again. The text checks fix the file format, and the checks on the second
// form show that reading restores the objects and not just equal text.
TEST_F(ItemPersistence, AMenuWithSettingsAndAnActionReadsBackIntoAnEqualTree) {
  TMenuForm* form = NewMenuForm();
  auto* actions = new vcl::TActionList(form);
  actions->SetName("ActionList1");
  auto* save = new vcl::TAction(form);
  save->SetName("SaveAction");
  save->SetActionList(actions);
  save->SetCaption("&Save");
  // Caption and shortcut are set on the action alone. The item Save1 gets neither directly, so
  // finding them after reading proves that they came through the action.
  save->SetShortCut(vcl::TextToShortCut("Ctrl+S"));
  auto* menu = new TXEVMainMenu(form);
  menu->SetName("Menu1");
  TXEVMenuItem* file = NewItem(form, "File1", "&File");
  menu->Items()->Add(file);
  file->SubMenuDetails()->SetBarEnabled(true);
  file->SubMenuDetails()->SetBarCaption("Side");
  file->SubMenuDetails()->SetBarColor(vcl::clBlue);
  file->SubMenuDetails()->BarAsGradient()->SetActive(true);
  // A picture with a size is not empty, so its data is written. The size 4 by 3 is unlike any
  // default and can be recognised after reading.
  file->SubMenuDetails()->Background()->SetSize(4, 3);
  TXEVMenuItem* open = NewItem(form, "Open1", "&Open");
  open->SetChecked(true);
  open->SetImageIndex(3);
  open->SetHint("Opens|Opens a file");
  // The event is tied to this form object, but the file stores only the method's name. Reading
  // looks that name up in the form being read.
  open->OnClick = vcl::TNotifyEvent(form, &TMenuForm::OpenClick);
  file->Add(open);
  TXEVMenuItem* line = NewItem(form, "N1", "");
  line->SetDivider(true);
  file->Add(line);
  TXEVMenuItem* saveItem = NewItem(form, "Save1", "");
  saveItem->SetAction(save);
  file->Add(saveItem);
  TXEVMenuItem* help = NewItem(form, "Help1", "&Help");
  help->SubMenuDetails()->SetBarFontname("");  // an empty name is not the "Arial" a reader starts from
  menu->Items()->Add(help);

  const std::string text = vcl::ComponentToText(form);
  for (const char* line :
       {"    object File1: TXEVMenuItem\r\n      Caption = '&File'\r\n      SubMenuDetails.Background.Data = {\r\n",
        // the settings in their declaration order, dotted under the item
        "}\r\n      SubMenuDetails.BarEnabled = True\r\n      SubMenuDetails.BarFontname = 'Arial'\r\n"
        "      SubMenuDetails.BarAsGradient.Active = True\r\n      SubMenuDetails.BarColor = clBlue\r\n"
        "      SubMenuDetails.BarCaption = 'Side'\r\n      object Open1",
        "        Checked = True\r\n        Hint = 'Opens|Opens a file'\r\n        ImageIndex = 3\r\n"
        "        OnClick = OpenClick\r\n",
        "      object N1: TXEVMenuItem\r\n        SubMenuDetails.BarFontname = 'Arial'\r\n        Divider = True\r\n",
        // the caption and shortcut come from the action when the file is loaded
        "      object Save1: TXEVMenuItem\r\n        Action = SaveAction\r\n"
        "        SubMenuDetails.BarFontname = 'Arial'\r\n      end\r\n",
        "    object Help1: TXEVMenuItem\r\n      Caption = '&Help'\r\n      SubMenuDetails.BarFontname = ''\r\n"})
    EXPECT_THAT(text, HasSubstr(line));
  // The action's shortcut must not appear under this name either: ShortCutText is a property for
  // reading only.
  EXPECT_THAT(text, Not(HasSubstr("ShortCutText")));

  TMenuForm* read = ReadForm(text);
  TXEVMainMenu* readMenu = MenuOf(read);
  ASSERT_NE(readMenu, nullptr);
  // These are assertions because the lines below take items by index and would reach past the end
  // of a shorter list.
  ASSERT_EQ(readMenu->Items()->Count(), 2);
  TXEVMenuItem* readFile = readMenu->Items()->Items(0);
  ASSERT_EQ(readFile->Count(), 3);
  EXPECT_EQ(readFile->SubMenuDetails(), readFile->OwnSubMenuDetails());  // read into, not replaced
  EXPECT_EQ(readFile->SubMenuDetails()->BarCaption(), "Side");
  EXPECT_EQ(readFile->SubMenuDetails()->Background()->Width(), 4);
  EXPECT_EQ(readMenu->Items()->Items(1)->SubMenuDetails()->BarFontname(), "");
  TXEVMenuItem* readSave = readFile->Items(2);
  EXPECT_EQ(readSave->Caption(), "&Save");
  EXPECT_EQ(readSave->ShortCut(), save->ShortCut());
  // Clicks the item that was read and looks at the counter of the form that was read. A handler
  // still tied to the first form would leave this counter at 0.
  readFile->Items(0)->Click();
  EXPECT_EQ(read->clicks, 1);
  EXPECT_FALSE(readSave->ComponentState().Contains(vcl::csLoading));
  // The second writing must equal the first from the first child on. The root's own lines are left
  // out, since the two forms need not agree in them.
  EXPECT_EQ(FromFirstChild(vcl::ComponentToText(read)), FromFirstChild(text));
}

// Every property away from its default, so that each is written: the file lists them in the
// class's declaration order (the base's Tag and GroupIndex at their inherited places, the settings
// under dotted names at the place of their object), which is the order reading sets them.
TEST_F(ItemPersistence, AFormFileListsTheItemsPropertiesInDeclarationOrder) {
  // Sets the properties in code, writes the form once and picks the property names out of the
  // text. The values do not matter beyond differing from the defaults, because a property at its
  // default would not be written and its name would be absent.
  TMenuForm* form = NewMenuForm();
  auto* action = new vcl::TAction(form);
  action->SetName("Action1");
  auto* menu = new TXEVMainMenu(form);
  menu->SetName("Menu1");
  menu->SetNewStyles(false);  // owner-drawn menus keep no column break
  TXEVMenuItem* item = NewItem(form, "Item1", "&Item");
  menu->Items()->Add(item);
  item->SetTag(4);
  item->SetAction(action);
  // Set after the action on purpose. A value that an item merely takes over from its action is
  // left out of the file, as with Save1 in the test above, so the item needs a caption of its own
  // here.
  item->SetCaption("&Item");
  item->SetBreak(mbBreak);
  item->SetChecked(true);
  item->SetDefault(true);
  item->SetEnabled(false);
  item->SetGroupIndex(2);
  item->SetHelpContext(7);
  item->SetHint("Hint");
  item->SetImageIndex(1);
  item->SetRadioItem(true);
  item->SetShortCut(vcl::TextToShortCut("Ctrl+I"));
  item->SetVisible(false);
  item->SetSystemItem(sicMove);
  item->OnClick = vcl::TNotifyEvent(form, &TMenuForm::OpenClick);
  item->AsBitmapItem()->SetCaptionOnTop(true);
  // Pictures need a size to be written; an empty picture would leave no Data line. The same holds
  // for the two backgrounds below.
  item->AsBitmapItem()->Bitmap()->SetSize(2, 2);
  item->AsBitmapItem()->SetTransparentColor(vcl::clBlue);
  TXEVSubMenu* details = item->SubMenuDetails();
  details->SetBackgroundType(btCenter);
  details->Background()->SetSize(2, 2);
  details->SetTransparentColor(vcl::clBlue);
  details->SetColor(vcl::clBlue);
  details->SetEnabled(true);
  details->SetBarEnabled(true);
  details->BarBackground()->SetSize(2, 2);
  details->SetBarFontname("Courier New");
  details->BarAsGradient()->SetActive(true);
  details->BarAsGradient()->SetFadeToColor(vcl::clBlue);
  details->BarAsGradient()->SetColorCount(8);
  details->SetBarFontSize(10);
  details->SetBarFontColor(vcl::clBlue);
  details->SetBarColor(vcl::clBlue);
  details->SetBarWidth(20);
  details->SetBarCaption("Bar");
  item->SetDivider(true);
  item->OnSelect = vcl::TNotifyEvent(form, &TMenuForm::OpenClick);
  item->SetCheckedIndex(2);
  item->SetDisabledImageIndex(3);

  const std::string text = vcl::ComponentToText(form);
  const std::string header = "    object Item1: TXEVMenuItem\r\n";
  std::size_t at = text.find(header);
  // Without this stop, adding the header's length to npos would wrap around and the loop would
  // start at a meaningless place.
  ASSERT_NE(at, std::string::npos);
  std::vector<std::string> names;
  // Goes through the item line by line until its own "end" at four spaces. Lines with exactly six
  // spaces are properties; deeper ones, such as picture data, are passed over. For "      Tag = 4"
  // the " = " stands 9 characters in, and 9 - 6 = 3 characters give the name "Tag".
  for (at += header.size(); text.compare(at, 9, "    end\r\n") != 0; at = text.find("\r\n", at) + 2)
    if (text.compare(at, 6, "      ") == 0 && text[at + 6] != ' ')
      names.push_back(text.substr(at + 6, text.find(" = ", at) - at - 6));
  // The order is part of what is tested, not just the set of names. A property added to the class
  // needs its name at the matching place here and a value other than its default above.
  const std::vector<std::string> expected = {"Tag",
                                             "Action",
                                             "Break",
                                             "Caption",
                                             "Checked",
                                             "Default",
                                             "Enabled",
                                             "GroupIndex",
                                             "HelpContext",
                                             "Hint",
                                             "ImageIndex",
                                             "RadioItem",
                                             "ShortCut",
                                             "Visible",
                                             "OnClick",
                                             "SystemItem",
                                             "AsBitmapItem.CaptionOnTop",
                                             "AsBitmapItem.Bitmap.Data",
                                             "AsBitmapItem.TransparentColor",
                                             "SubMenuDetails.BackgroundType",
                                             "SubMenuDetails.Background.Data",
                                             "SubMenuDetails.TransparentColor",
                                             "SubMenuDetails.Color",
                                             "SubMenuDetails.Enabled",
                                             "SubMenuDetails.BarEnabled",
                                             "SubMenuDetails.BarBackground.Data",
                                             "SubMenuDetails.BarFontname",
                                             "SubMenuDetails.BarAsGradient.Active",
                                             "SubMenuDetails.BarAsGradient.FadeToColor",
                                             "SubMenuDetails.BarAsGradient.ColorCount",
                                             "SubMenuDetails.BarFontSize",
                                             "SubMenuDetails.BarFontColor",
                                             "SubMenuDetails.BarColor",
                                             "SubMenuDetails.BarWidth",
                                             "SubMenuDetails.BarCaption",
                                             "Divider",
                                             "OnSelect",
                                             "CheckedIndex",
                                             "DisabledImageIndex"};
  EXPECT_EQ(names, expected);
}

// Covers a text that names a key and one that does not. The second must read without an error and
// leave the shortcut at 0.
TEST_F(ItemPersistence, ShortCutTextIsReadIntoShortCutAndNeverWritten) {
  struct Case {
    const char* text;
    vcl::TShortCut shortCut;
  } cases[] = {{"Ctrl+S", vcl::TextToShortCut("Ctrl+S")}, {"no such key", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TMenuForm* form = ReadForm(std::string("object MenuForm: TMenuForm\n  object Menu1: TXEVMainMenu\n") +
                               "    object Save1: TXEVMenuItem\n      Caption = '&Save'\n      ShortCutText = '" +
                               c.text + "'\n    end\n  end\nend\n");
    TXEVMenuItem* item = MenuOf(form)->Items()->Items(0);
    EXPECT_EQ(item->ShortCut(), c.shortCut);
    std::string written = vcl::ComponentToText(form);
    EXPECT_THAT(written, Not(HasSubstr("ShortCutText")));
    // A shortcut of 0 is the default and gives no line to look for. Others are written as a
    // number: Ctrl+S is 0x4000 + 0x53, so the line reads "ShortCut = 16467".
    if (c.shortCut) {
      EXPECT_THAT(written, HasSubstr("ShortCut = " + std::to_string(c.shortCut) + "\r\n"));
    }
  }
}

// All but the bar's font name, a string that is always written unless empty.
TEST_F(ItemPersistence, ANewItemWritesNoDefaults) {
  TMenuForm* form = NewMenuForm();
  auto* menu = new TXEVMainMenu(form);
  menu->SetName("Menu1");
  auto* item = new TXEVMenuItem(form);
  item->SetName("Item1");
  menu->Items()->Add(item);
  // The expected text runs from the item's header to its "end" without a gap, so any further
  // property written at its default would break the match.
  EXPECT_THAT(vcl::ComponentToText(form),
              HasSubstr("    object Item1: TXEVMenuItem\r\n      SubMenuDetails.BarFontname = 'Arial'\r\n    end\r\n"));
}

// The file gives the item both a handler and a system command. SystemItem comes after OnClick, in
// the file as in the declaration order, so it is set when the handler's name is already known.
TEST_F(ItemPersistence, ASystemItemReadFromAFileClicksAsASystemItem) {
  TMenuForm* form = ReadForm(
      "object MenuForm: TMenuForm\n  object Menu1: TXEVMainMenu\n    object Close1: TXEVMenuItem\n"
      "      Caption = 'Close'\n      OnClick = OpenClick\n      SystemItem = sicClose\n    end\n  end\nend\n");
  TXEVMenuItem* item = MenuOf(form)->Items()->Items(0);
  EXPECT_EQ(item->SystemItem(), sicClose);
  // Compares the method behind the event: the item's own SystemClick must be there and not the
  // form's OpenClick that the file names.
  EXPECT_EQ(item->OnClick.Code(), vcl::TNotifyEvent::CodeOf(&TXEVMenuItem::SystemClick));
  // The item answers with the system command's number and not with an identifier from the pool
  // that ordinary items use.
  EXPECT_EQ(item->Command(), win::SC_CLOSE);
}

// The number in brackets is the place an object asks for among its siblings. A gives A, B at -4 is
// moved up to 0 and gives BA, C without a number goes to the end for BAC, D at 1 gives BDAC, and E
// at 99 goes to the end for BDACE.
TEST_F(ItemPersistence, ChildPositionsAreClampedToTheList) {
  TMenuForm* form = ReadForm(
      "object MenuForm: TMenuForm\n  object Menu1: TXEVMainMenu\n"
      "    object A: TXEVMenuItem\n    end\n    object B: TXEVMenuItem [-4]\n    end\n"
      "    object C: TXEVMenuItem\n      object C1: TXEVMenuItem\n      end\n      object C2: TXEVMenuItem [0]\n"
      "      end\n    end\n    object D: TXEVMenuItem [1]\n    end\n    object E: TXEVMenuItem [99]\n    end\n"
      "  end\nend\n");
  TXEVMenuItem* root = MenuOf(form)->Items();
  std::string order;
  for (int i = 0; i < root->Count(); ++i) order += root->Items(i)->Name();
  EXPECT_EQ(order, "BDACE");
  // Positions count within the parent's own list: C is item 3 of the menu, and C2 at 0 comes
  // before its sibling C1.
  EXPECT_EQ(root->Items(3)->Items(0)->Name(), "C2");
}

// Each value on the item differs from what a new action has, so a property that was not copied
// shows up. Checked and ShortCut are set as well, to prove that they stay behind.
TEST_F(ItemPersistence, AssignToAnActionCopiesAllButCheckedAndShortCut) {
  TMenuForm* form = NewMenuForm();
  TXEVMenuItem* item = NewItem(form, "Item1", "&Print");
  item->SetHint("Prints");
  item->SetHelpContext(12);
  item->SetImageIndex(4);
  item->SetEnabled(false);
  item->SetVisible(false);
  item->SetChecked(true);
  item->SetShortCut(vcl::TextToShortCut("Ctrl+P"));
  item->OnClick = vcl::TNotifyEvent(form, &TMenuForm::OpenClick);
  auto* action = new vcl::TAction(form);
  action->Assign(item);
  EXPECT_EQ(action->Caption(), "&Print");
  EXPECT_EQ(action->Hint(), "Prints");
  EXPECT_EQ(action->HelpContext(), 12);
  EXPECT_EQ(action->ImageIndex(), 4);
  EXPECT_FALSE(action->Enabled());
  EXPECT_FALSE(action->Visible());
  EXPECT_FALSE(action->Checked());
  EXPECT_EQ(action->ShortCut(), 0);
  // Event comparison covers the handler as a whole, so the action must call the same method on the
  // same form as the item.
  EXPECT_TRUE(action->OnExecute() == item->OnClick);
  vcl::TBitmap bitmap;
  // A bitmap cannot take over a menu item. Assigning between classes with no conversion must throw
  // the class library's conversion error and not be ignored silently.
  EXPECT_THROW(bitmap.Assign(item), vcl::EConvertError);
}

// The corpus's designed forms with their platform menus turned into the package's: every menu a
// file declares reads into its component's tree with the answer key's shape. What the package
// does not know (other classes, properties of the platform's items, handlers the test form does
// not publish) is skipped by the error handler; nothing else is lost.
class PackageCorpus : public ItemPersistence {
 protected:
  // The base set-up runs before the check for the corpus, so it has been done even when the test
  // is then skipped. The key is loaded only when the corpus exists.
  void SetUp() override {
    ItemPersistence::SetUp();
    if (CorpusDirectory().empty()) GTEST_SKIP() << CorpusMissingReason();
    std::vector<vcl::Byte> json = ReadFileBytes(CorpusDirectory() + "/expected-menus.json");
    fKey = ParseJson(std::string(json.begin(), json.end()));
  }

  // Reads the corpus file into Form, its menu classes replaced by the package's (unnamed items
  // included).
  void ReadWithPackageMenus(const std::string& File, TMenuForm* Form) {
    std::vector<vcl::Byte> binary = CorpusBinary(File);
    // The class names are exchanged in the text form, where they can be found as words. In the
    // binary form each name carries its length, and a longer name could not simply be put in its
    // place.
    std::string text = BinaryToText(std::string(binary.begin(), binary.end()));
    for (const std::string name : {"MainMenu", "PopupMenu", "MenuItem"}) {
      // The space before and the line break behind confine the match to a whole class name at the
      // end of a line. "object MainMenu1: TMainMenu" and the unnamed "object TMenuItem" both
      // match, while a longer class name that merely begins alike does not.
      const std::string from = " T" + name + "\r\n", to = " TXEV" + name + "\r\n";
      // The search goes on behind the inserted name, so replaced text is not looked at again and
      // the loop comes to an end.
      for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    }
    vcl::TMemoryStream input = StreamOfText(TextToBinary(text));
    vcl::TReader reader(input);
    // Handles every error without recording it. A menu item lost this way is not reported here but
    // shows up later, when the counts are compared with the answer key.
    reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
    reader.ReadRootComponent(Form);
  }

  // Totals over the components of one menu. They start at zero for each menu and are added up by
  // Walk.
  struct TreeFacts {
    int items = 0, maxDepth = 0, separators = 0, radios = 0;
  };
  // Counts the items below Item but not Item itself, unlike the walk over a file's object tree. It
  // can therefore start at a menu's root item with depth 1: for File above Open it gives items 2
  // and maxDepth 2.
  static void Walk(TXEVMenuItem* Item, int Depth, TreeFacts& Facts) {
    for (int i = 0; i < Item->Count(); ++i) {
      TXEVMenuItem* child = Item->Items(i);
      ++Facts.items;
      Facts.maxDepth = std::max(Facts.maxDepth, Depth);
      // The comparison yields 0 or 1, so adding it counts the items for which it holds.
      Facts.separators += child->Caption() == "-";
      Facts.radios += child->RadioItem();
      Walk(child, Depth + 1, Facts);
    }
  }

  JsonValue fKey;
};

// Reads each file into a fresh form and finds its menus by the names in the answer key. The same
// key also describes the raw object trees, so passing here means that the components hold what the
// files declare.
TEST_F(PackageCorpus, EveryDeclaredMenuReadsIntoItsComponentsTree) {
  for (const auto& [file, facts] : fKey["files"].members) {
    SCOPED_TRACE(file);
    TMenuForm* form = NewMenuForm();
    try {
      ReadWithPackageMenus(file, form);
    } catch (const vcl::Exception& e) {
      ADD_FAILURE() << e.Message();
      // The menus of a file that failed to read cannot be compared, so the test goes on with the
      // next file.
      continue;
    }
    for (const JsonValue& key : facts["menus"].items) {
      if (key["kind"].text != "object") continue;  // its ancestor's file holds it
      SCOPED_TRACE(key["name"].text);
      // The cast goes to the class that main menus and popups share, so one lookup serves both. It
      // gives null when the name is not found or belongs to some other kind of component.
      auto* menu = dynamic_cast<TXEVMenu*>(form->FindComponent(key["name"].text));
      ASSERT_NE(menu, nullptr);
      // Compares two yes-or-no answers, which checks both directions: a TMainMenu must have become
      // the package's main menu, and a TPopupMenu must not.
      EXPECT_EQ(vcl::TClass(menu->ClassType()) == TXEVMainMenu::ClassInfo(), key["class"].text == "TMainMenu");
      TreeFacts found;
      Walk(menu->Items(), 1, found);
      EXPECT_EQ(found.items, key["items"].Int());
      EXPECT_EQ(found.maxDepth, key["max_depth"].Int());
      EXPECT_EQ(found.separators, key["separators"].Int());
      const JsonValue& properties = key["item_properties"];
      // The key has no entry when none of the items carries the property, which means a count of
      // 0. Otherwise its count must equal the number of items that are radio items after reading.
      EXPECT_EQ(found.radios, properties.Has("RadioItem") ? properties["RadioItem"].Int() : 0);
      const JsonValue& top = key["top_level"];
      ASSERT_EQ(menu->Items()->Count(), static_cast<int>(top.items.size()));
      for (std::size_t i = 0; i < top.items.size(); ++i) {
        TXEVMenuItem* item = menu->Items()->Items(static_cast<int>(i));
        EXPECT_EQ(item->Name(), top.items[i].items[0].text);
        // Only a recorded caption is compared. A null in the key means that the file gives the
        // item no Caption.
        if (top.items[i].items[1].kind == JsonValue::String) {
          EXPECT_EQ(item->Caption(), top.items[i].items[1].text);
        }
      }
    }
    EXPECT_FALSE(form->ComponentState().Contains(vcl::csLoading));
    // The form goes before the next file is read, and its menu items with it. They hold command
    // identifiers, which would otherwise pile up over the whole corpus.
    delete form;
  }
}

// An inherited form read over its ancestor: its inherited items are the ancestor's (changed in
// place), its new items join the ancestor's tree.
TEST_F(PackageCorpus, AnInheritedFormChangesAndExtendsItsAncestorsMenu) {
  // The expected values describe the menu after both files have been read: the number of items at
  // all levels, and the names of the top-level items in order.
  struct Case {
    const char* file;
    int items;
    const char* topLevel;
  } cases[] = {{"synedit-d5-EditApp-frmMainSDI.dfm", 34, "mFile mEdit mView"},
               {"synedit-d5-EditApp-frmMainMDI.dfm", 39, "mFile mEdit mView mWindow"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TMenuForm* form = NewMenuForm();
    // The order matters: the ancestor's file must be read first, into the same form, so that the
    // items the second file calls inherited already exist and can be found by name.
    ReadWithPackageMenus("synedit-d5-EditApp-frmMain.dfm", form);
    ReadWithPackageMenus(c.file, form);
    auto* menu = dynamic_cast<TXEVMainMenu*>(form->FindComponent("mnuMain"));
    ASSERT_NE(menu, nullptr);
    TreeFacts found;
    Walk(menu->Items(), 1, found);
    EXPECT_EQ(found.items, c.items);
    std::string names;
    // Joins the names with single spaces and none in front, so the result can be compared with the
    // one string in the table.
    for (int i = 0; i < menu->Items()->Count(); ++i) names += (i ? " " : "") + menu->Items()->Items(i)->Name();
    EXPECT_EQ(names, c.topLevel);
    auto* close = dynamic_cast<TXEVMenuItem*>(form->FindComponent("miFileClose"));
    ASSERT_NE(close, nullptr);
    // The descendant changes an item that came from its ancestor. The SDI form's file name
    // contains "SDI", so its item must be hidden; for the MDI form it must stay visible.
    EXPECT_EQ(close->Visible(), std::string(c.file).find("SDI") == std::string::npos);
    delete form;
  }
}
// A picture's data that is no picture is a bad value: the error handler may skip it, and the item
// reads on; unhandled it stops the reading with the picture's error, at the property's line.
TEST_F(ItemPersistence, BadPictureDataIsABadValueThatCanBeSkipped) {
  // Each value goes through both ways of reading: first without an error handler, where it must
  // stop the reading, then with one, where it must be skipped.
  for (const char* data : {"{050000000102}", "{050000000102030405}"}) {
    SCOPED_TRACE(data);
    const std::string text = std::string("object MenuForm: TMenuForm\n  object Menu1: TXEVMainMenu\n") +
                             "    object File1: TXEVMenuItem\n      Caption = '&File'\n" +
                             "      SubMenuDetails.Background.Data = " + data + "\n      Divider = True\n" +
                             "    end\n  end\nend\n";
    try {
      // The text is passed unconverted, so the error can name a line of it.
      ReadForm(text);
      ADD_FAILURE() << "no error";
    } catch (const vcl::EFormReadError& e) {
      EXPECT_EQ(e.Place().Component, "File1");
      EXPECT_EQ(e.Place().Property, "SubMenuDetails.Background.Data");
      EXPECT_EQ(e.Place().Line, 5);
      EXPECT_THAT(e.Problem(), HasSubstr("valid"));
    }
    // The second half starts with a new form, so nothing from the failed reading can influence it.
    // This time the text is converted to binary first.
    TMenuForm* form = NewMenuForm();
    vcl::TMemoryStream binary = StreamOfText(TextToBinary(text));
    vcl::TReader reader(binary);
    std::vector<vcl::String> errors;
    reader.OnError = [&](vcl::TReader*, const vcl::String& Message, bool& Handled) {
      errors.push_back(Message);
      Handled = true;
    };
    reader.ReadRootComponent(form);
    // One bad value must give exactly one error. More would mean that the reader lost its place
    // and took the rest of the picture for something else.
    EXPECT_EQ(errors.size(), 1u);
    TXEVMenuItem* item = MenuOf(form)->Items()->Items(0);
    // The skipped value leaves the picture as a new item has it, with nothing of the bad data
    // taken over.
    EXPECT_TRUE(item->SubMenuDetails()->Background()->Empty());
    EXPECT_TRUE(item->Divider()) << "reading went on after the picture";
  }
}

// A package form cut short anywhere fails with a read error that says where; nothing stays in
// the loading state, and the menu the form held before keeps its items.
TEST_F(ItemPersistence, ATruncatedFormFileFailsCleanlyAndKeepsWhatTheFormHeld) {
  // The source form exists only to produce the bytes. It holds nested settings, two pictures and
  // an event, so that the cuts fall into many kinds of values.
  TMenuForm* source = NewMenuForm();
  source->SetName("Source");
  auto* menu = new TXEVMainMenu(source);
  menu->SetName("Menu1");
  TXEVMenuItem* file = NewItem(source, "File1", "&File");
  menu->Items()->Add(file);
  file->SubMenuDetails()->SetBarEnabled(true);
  file->SubMenuDetails()->BarAsGradient()->SetActive(true);
  file->SubMenuDetails()->Background()->SetSize(2, 2);
  TXEVMenuItem* open = NewItem(source, "Open1", "&Open");
  open->OnClick = vcl::TNotifyEvent(source, &TMenuForm::OpenClick);
  open->AsBitmapItem()->Bitmap()->SetSize(2, 2);
  file->Add(open);
  vcl::TMemoryStream written;
  vcl::TWriter writer(written);
  writer.WriteRootComponent(source);
  const std::string bytes = TextOfStream(written);

  TMenuForm* form = NewMenuForm();
  // This popup belongs to the receiving form before anything is read. It is not named in the file,
  // so no failed reading may touch it.
  auto* kept = new TXEVPopupMenu(form);
  kept->SetName("Kept");
  kept->Items()->Add(NewItem(form, "KeptItem", "Kept"));
  bool namedAProperty = false;
  // From the signature on: shorter data is no form file at all.
  for (std::size_t size = 4; size < bytes.size(); ++size) {
    SCOPED_TRACE(size);
    vcl::TMemoryStream stream = StreamOfText(bytes.substr(0, size));
    try {
      vcl::ReadComponentStream(stream, form);
      ADD_FAILURE() << "read to the end";
    } catch (const vcl::EReadError& e) {
      EXPECT_NE(e.Message().find(" at byte "), std::string::npos) << e.Message();
      // Notes whether some cut fell inside the bitmap of Open1 and was reported under the full
      // dotted name. Few lengths do that, so the flag is gathered over the loop and checked after
      // it.
      namedAProperty |= e.Message().rfind("Error reading Open1.AsBitmapItem.Bitmap.Data at byte ", 0) == 0;
    }
    // Looks at all components the form owns at this point, which takes in those that a failed
    // reading left behind.
    for (int i = 0; i < form->ComponentCount(); ++i)
      EXPECT_FALSE(form->Components(i)->ComponentState().Contains(vcl::csLoading)) << form->Components(i)->Name();
    ASSERT_EQ(kept->Items()->Count(), 1);
    EXPECT_EQ(kept->Items()->Items(0)->Caption(), "Kept");
    // A failed reading may leave a partly read Menu1 on the form. It is removed so that the next,
    // longer piece does not meet a component that already has this name.
    if (vcl::TComponent* partial = form->FindComponent("Menu1")) delete partial;
  }
  EXPECT_TRUE(namedAProperty) << "a cut inside a value names the value";
}

}  // namespace
