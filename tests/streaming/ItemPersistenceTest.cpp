// Menu items of the package in form files: the tree below its menu, the settings objects under
// dotted names, actions, ShortCutText, defaults left out, child order and copying into actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vcl/Filer.h>
#include <vcl/ShortCuts.h>

#include <functional>

#include "ComponentFixture.h"
#include "FormTree.h"
#include "StreamHelpers.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class TMenuForm : public vcl::TForm {
  XEV_CLASS(TMenuForm, vcl::TForm)
  static void DescribeProperties(vcl::TPropertyListBuilder& B) { B.Method("OpenClick", &TMenuForm::OpenClick); }
  using TForm::TForm;
  void OpenClick(vcl::TObject*) { ++clicks; }
  int clicks = 0;
};

class ItemPersistence : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    vcl::RegisterClass(TMenuForm::ClassInfo());
  }

  TMenuForm* NewMenuForm() {
    vcl::TCustomForm* form = nullptr;
    vcl::Application->CreateForm(vcl::TFormClass(TMenuForm::ClassInfo()), form);
    return static_cast<TMenuForm*>(form);
  }

  static TXEVMenuItem* NewItem(vcl::TComponent* Owner, const char* Name, const char* Caption) {
    auto* item = new TXEVMenuItem(Owner);
    item->SetName(Name);
    item->SetCaption(Caption);
    return item;
  }

  // Reads Text into a new form of the application.
  TMenuForm* ReadForm(const std::string& Text) {
    TMenuForm* form = NewMenuForm();
    vcl::TMemoryStream stream = StreamOfText(Text);
    vcl::ReadComponentStream(stream, form);
    return form;
  }

  static TXEVMainMenu* MenuOf(vcl::TComponent* Form) {
    for (int i = 0; i < Form->ComponentCount(); ++i)
      if (auto* menu = dynamic_cast<TXEVMainMenu*>(Form->Components(i))) return menu;
    return nullptr;
  }
};

std::string FromFirstChild(const std::string& Text) { return Text.substr(Text.find("\r\n  object ")); }

TEST_F(ItemPersistence, AMenuWithSettingsAndAnActionReadsBackIntoAnEqualTree) {
  TMenuForm* form = NewMenuForm();
  auto* actions = new vcl::TActionList(form);
  actions->SetName("ActionList1");
  auto* save = new vcl::TAction(form);
  save->SetName("SaveAction");
  save->SetActionList(actions);
  save->SetCaption("&Save");
  save->SetShortCut(vcl::TextToShortCut("Ctrl+S"));
  auto* menu = new TXEVMainMenu(form);
  menu->SetName("Menu1");
  TXEVMenuItem* file = NewItem(form, "File1", "&File");
  menu->Items()->Add(file);
  file->SubMenuDetails()->SetBarEnabled(true);
  file->SubMenuDetails()->SetBarCaption("Side");
  file->SubMenuDetails()->SetBarColor(vcl::clBlue);
  file->SubMenuDetails()->BarAsGradient()->SetActive(true);
  file->SubMenuDetails()->Background()->SetSize(4, 3);
  TXEVMenuItem* open = NewItem(form, "Open1", "&Open");
  open->SetChecked(true);
  open->SetImageIndex(3);
  open->SetHint("Opens|Opens a file");
  open->OnClick = vcl::TNotifyEvent(form, &TMenuForm::OpenClick);
  file->Add(open);
  TXEVMenuItem* line = NewItem(form, "N1", "");
  line->SetDivider(true);
  file->Add(line);
  TXEVMenuItem* saveItem = NewItem(form, "Save1", "");
  saveItem->SetAction(save);
  file->Add(saveItem);
  menu->Items()->Add(NewItem(form, "Help1", "&Help"));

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
        "    object Help1: TXEVMenuItem\r\n"})
    EXPECT_THAT(text, HasSubstr(line));
  EXPECT_THAT(text, Not(HasSubstr("ShortCutText")));

  TMenuForm* read = ReadForm(text);
  TXEVMainMenu* readMenu = MenuOf(read);
  ASSERT_NE(readMenu, nullptr);
  ASSERT_EQ(readMenu->Items()->Count(), 2);
  TXEVMenuItem* readFile = readMenu->Items()->Items(0);
  ASSERT_EQ(readFile->Count(), 3);
  EXPECT_EQ(readFile->SubMenuDetails(), readFile->OwnSubMenuDetails());  // read into, not replaced
  EXPECT_EQ(readFile->SubMenuDetails()->BarCaption(), "Side");
  EXPECT_EQ(readFile->SubMenuDetails()->Background()->Width(), 4);
  TXEVMenuItem* readSave = readFile->Items(2);
  EXPECT_EQ(readSave->Caption(), "&Save");
  EXPECT_EQ(readSave->ShortCut(), save->ShortCut());
  readFile->Items(0)->Click();
  EXPECT_EQ(read->clicks, 1);
  EXPECT_FALSE(readSave->ComponentState().Contains(vcl::csLoading));
  EXPECT_EQ(FromFirstChild(vcl::ComponentToText(read)), FromFirstChild(text));
}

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
  EXPECT_THAT(vcl::ComponentToText(form),
              HasSubstr("    object Item1: TXEVMenuItem\r\n      SubMenuDetails.BarFontname = 'Arial'\r\n    end\r\n"));
}

TEST_F(ItemPersistence, ASystemItemReadFromAFileClicksAsASystemItem) {
  TMenuForm* form = ReadForm(
      "object MenuForm: TMenuForm\n  object Menu1: TXEVMainMenu\n    object Close1: TXEVMenuItem\n"
      "      Caption = 'Close'\n      OnClick = OpenClick\n      SystemItem = sicClose\n    end\n  end\nend\n");
  TXEVMenuItem* item = MenuOf(form)->Items()->Items(0);
  EXPECT_EQ(item->SystemItem(), sicClose);
  EXPECT_EQ(item->OnClick.Code(), vcl::TNotifyEvent::CodeOf(&TXEVMenuItem::SystemClick));
  EXPECT_EQ(item->Command(), win::SC_CLOSE);
}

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
  EXPECT_EQ(root->Items(3)->Items(0)->Name(), "C2");
}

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
  EXPECT_TRUE(action->OnExecute() == item->OnClick);
  vcl::TBitmap bitmap;
  EXPECT_THROW(bitmap.Assign(item), vcl::EConvertError);
}

// A real designed form whose platform menus are turned into the package's: the items land in
// the components' trees, with their captions, shortcuts and radio states.
TEST_F(ItemPersistence, ADesignedFormWithPackageMenusReadsIntoTheirTrees) {
  if (CorpusDirectory().empty()) GTEST_SKIP() << "The form-file corpus (shared/corpus/forms) is not there";
  std::vector<vcl::Byte> bytes = ReadFileBytes(CorpusDirectory() + "/innosetup-CompForm-text.dfm");
  std::string text(bytes.begin(), bytes.end());
  for (const std::string name : {"MainMenu", "PopupMenu", "MenuItem"})
    for (std::size_t at; (at = text.find(": T" + name + "\r")) != std::string::npos;)
      text.replace(at, name.size() + 3, ": TXEV" + name);
  TMenuForm* form = NewMenuForm();
  vcl::TMemoryStream binary;
  vcl::TMemoryStream input = StreamOfText(text);
  vcl::ObjectTextToBinary(input, binary);
  binary.SetPosition(0);
  vcl::TReader reader(binary);
  reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
  reader.ReadRootComponent(form);

  auto* menu = dynamic_cast<TXEVMainMenu*>(form->FindComponent("MainMenu1"));
  ASSERT_NE(menu, nullptr);
  int items = 0, separators = 0, radios = 0;
  std::function<void(TXEVMenuItem*)> walk = [&](TXEVMenuItem* Item) {
    for (int i = 0; i < Item->Count(); ++i) {
      TXEVMenuItem* child = Item->Items(i);
      ++items;
      separators += child->Caption() == "-";
      radios += child->RadioItem();
      walk(child);
    }
  };
  walk(menu->Items());
  EXPECT_EQ(items, 85);
  EXPECT_EQ(separators, 21);
  EXPECT_EQ(radios, 7);
  ASSERT_EQ(menu->Items()->Count(), 7);
  EXPECT_EQ(menu->Items()->Items(6)->Caption(), "&Help");
  auto* popup = dynamic_cast<TXEVPopupMenu*>(form->FindComponent("ListPopupMenu"));
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Items()->Count(), 1);
  EXPECT_EQ(popup->Items()->Items(0)->Caption(), "&Copy");
}

}  // namespace
