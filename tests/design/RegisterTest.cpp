// Registration with the designer, the package's resources and the property and component editors.
#include <algorithm>
#include <memory>

#include <vcl/Filer.h>
#include <vcl/Forms.h>

#include <designer/Registry.h>

#include "DesignFixture.h"

using namespace vcl;
using namespace designer;

namespace {

// The fixture's SetUp has already loaded the package, so the session's registry is only read here.
// The page is compared as a vector, which makes the order of registration part of the check.
TEST_F(DesignTime, RegisterFillsThePalettePageAndRegistersTheItemClassAndTheEditors) {
  TDesignRegistry& registry = session.Registry();
  std::vector<TComponentClass> page = registry.PageClasses("XEV Menus");
  std::vector<TComponentClass> expected = {TXEVMainMenu::ClassInfo(), TXEVPopupMenu::ClassInfo(),
                                           TXEVFormMenu::ClassInfo(), TXEVApplicationMenu::ClassInfo()};
  EXPECT_EQ(page, expected);
  EXPECT_TRUE(registry.PageOf(TXEVMenu::ClassInfo()).empty());
  // Items are registered without an icon: they can be created and found by class name, but no
  // palette page offers them.
  EXPECT_TRUE(registry.IsNoIcon(TXEVMenuItem::ClassInfo()));
  EXPECT_TRUE(registry.PageOf(TXEVMenuItem::ClassInfo()).empty());
  EXPECT_EQ(FindClass("TXEVMenuItem"), TXEVMenuItem::ClassInfo());

  // Each of the four menu classes has to resolve to the same editors, both for the component as a
  // whole and for its two special properties.
  for (TComponentClass component : expected) {
    EXPECT_EQ(registry.FindComponentEditor(component), TXEVMenuComponentEditor::ClassInfo());
    EXPECT_EQ(registry.FindPropertyEditor(component, GetPropInfo(component, "Items")), TXEVMenuProperty::ClassInfo());
    EXPECT_EQ(registry.FindPropertyEditor(component, GetPropInfo(component, "AboutMenus")),
              TXEVAboutMenus::ClassInfo());
  }
  EXPECT_EQ(registry.FindPropertyEditor(TXEVSubMenu::ClassInfo(), GetPropInfo(TXEVSubMenu::ClassInfo(), "BarFontname")),
            TXEVBarFontNameProperty::ClassInfo())
      << "the registration's name matches the property whatever the case";
}

// The designed form is written as text and read back into a plain form. Reading has to create the
// items from their class names, which works only once the class is registered.
TEST_F(DesignTime, AFormFileWithItemsLoadsOnceThePackageIsRegistered) {
  form->SetName("Form1");
  String text = ComponentToText(form);
  std::unique_ptr<TForm> copy(new TForm(nullptr));
  TMemoryStream stream;
  stream.WriteBuffer(text.data(), static_cast<Longint>(text.size()));
  // Writing leaves the position at the end of the stream, so it goes back to the start before
  // reading.
  stream.SetPosition(0);
  ReadComponentStream(stream, copy.get());
  // The copy is searched by component name because its items are new objects. The caption of the
  // parent then shows that the nesting came back too.
  auto* item = dynamic_cast<TXEVMenuItem*>(copy->FindComponent(a1->Name()));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Caption(), "A1");
  EXPECT_EQ(item->Parent()->Caption(), "A");
}

// A plain TEST without a session, so that it can unload the package itself and see the form
// resource disappear with it.
TEST(DesignResources, BitmapsHaveTheirSizesAndTheWindowReadsItsFormResource) {
  LoadPackage("XEVMenusC40");
  for (TComponentClass component : {TXEVMainMenu::ClassInfo(), TXEVPopupMenu::ClassInfo(), TXEVFormMenu::ClassInfo(),
                                    TXEVApplicationMenu::ClassInfo()}) {
    TBitmap bitmap;
    ASSERT_TRUE(LoadPaletteBitmap(&bitmap, component)) << component->ClassName();
    EXPECT_EQ(bitmap.Width(), 24);
    EXPECT_EQ(bitmap.Height(), 24);
  }
  TBitmap about;
  ASSERT_TRUE(LoadXEVBitmapResource(&about, "TXEVMenuAboutRes"));
  EXPECT_EQ(about.Width(), 150);
  EXPECT_EQ(about.Height(), 200);
  // A missing bitmap is reported by the return value, not by an exception.
  EXPECT_FALSE(LoadXEVBitmapResource(&about, "NOSUCHBITMAP"));
  EXPECT_FALSE(LoadPaletteBitmap(&about, TXEVMenu::ClassInfo())) << "the base class has no palette image";

  ASSERT_TRUE(FormResourceExists("TXEVMENUDSGNWND"));
  // Nothing here sets a name, so the one checked next can come only from the form resource read by
  // the constructor.
  std::unique_ptr<TXEVMenuDsgnWnd> window(new TXEVMenuDsgnWnd(nullptr));
  EXPECT_EQ(window->Name(), "XEVMenuDsgnWnd");
  UnloadPackage(GetPackageHandle("XEVMenusC40"));
  EXPECT_FALSE(FormResourceExists("TXEVMENUDSGNWND")) << "withdrawn with the unit";
}

TEST_F(DesignTime, InspectorShowsTheEditorsValuesAndRefusesTyping) {
  designer->SelectComponent(menu);
  TObjectInspector& inspector = session.Inspector();
  EXPECT_EQ(inspector.Value("Items"), "(Menu Builder)");
  EXPECT_EQ(inspector.Value("AboutMenus"), "(About XEV Menus)");
  // The editor shows a fixed text, so a value stored in the property must not appear in the
  // inspector.
  menu->SetAboutMenus("anything");
  EXPECT_EQ(inspector.Value("AboutMenus"), "(About XEV Menus)") << "whatever the property holds";
  // Items lacks paMultiSelect while AboutMenus has it. This is why Items vanishes from the
  // inspector when two menus are selected below.
  EXPECT_EQ(inspector.Attributes("Items"), (TPropertyAttributes{paDialog, paReadOnly}));
  EXPECT_EQ(inspector.Attributes("AboutMenus"), (TPropertyAttributes{paDialog, paMultiSelect, paReadOnly}));
  EXPECT_THROW(inspector.SetValue("Items", "x"), EPropertyError);
  EXPECT_THROW(inspector.SetValue("AboutMenus", "x"), EPropertyError);

  auto* other = designer->CreateComponent(TXEVMainMenu::ClassInfo(), nullptr, 0, 0, 0, 0);
  // The false makes a list that does not own its entries, so the two menus survive it.
  TComponentList both(false);
  both.Add(menu);
  both.Add(other);
  designer->SetSelections(&both);
  std::vector<String> names = inspector.Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "AboutMenus"), names.end()) << "offered for several";
  EXPECT_EQ(std::find(names.begin(), names.end(), "Items"), names.end()) << "one menu at a time";
}

TEST_F(DesignTime, TheSideBarFontIsChosenFromTheScreenFontsSorted) {
  auto editor = GetPropertyEditor({a->SubMenuDetails()}, "BarFontname", designer);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->ClassType(), TXEVBarFontNameProperty::ClassInfo());
  EXPECT_EQ(editor->GetAttributes(), (TPropertyAttributes{paValueList, paMultiSelect, paSortList, paRevertable}));
  std::vector<String> offered;
  // GetValues hands over the fonts in the order of the screen's own list. Sorting is left to
  // whoever shows them and is requested through paSortList.
  editor->GetValues([&](const String& S) { offered.push_back(S); });
  TStrings* fonts = Screen->Fonts();
  ASSERT_GT(fonts->Count(), 0);
  ASSERT_EQ(static_cast<int>(offered.size()), fonts->Count());
  for (int i = 0; i < fonts->Count(); ++i) EXPECT_EQ(offered[i], fonts->Strings(i));
  // The attributes include a value list but not paReadOnly, so a name that is not in the list is
  // accepted as it is.
  editor->SetValue("Any Face At All");
  EXPECT_EQ(a->SubMenuDetails()->BarFontname(), "Any Face At All") << "typing still works";
}

TEST_F(DesignTime, TheComponentEditorHasOneVerbThatOpensTheBuilder) {
  std::unique_ptr<TComponentEditor> editor = GetComponentEditor(menu, designer);
  EXPECT_EQ(editor->GetVerbCount(), 1);
  EXPECT_EQ(editor->GetVerb(0), "XEV's Menu Builder ...");
  // GetVerb gives the same text whatever the index, while ExecuteVerb acts on index 0 alone.
  EXPECT_EQ(editor->GetVerb(5), "XEV's Menu Builder ...");
  editor->ExecuteVerb(1);
  EXPECT_EQ(XEVMenuBuilder, nullptr) << "other verbs do nothing";
  editor->ExecuteVerb(0);
  ASSERT_NE(XEVMenuBuilder, nullptr);
  EXPECT_EQ(MenuOwner, menu);
  EXPECT_EQ(INTopMenuItem, menu->Items());
  EXPECT_EQ(XEVMenuBuilder->Designer(), designer);

  // The builder is still open on the first menu here. Editing another menu has to move it there,
  // as MenuOwner shows.
  auto* bar = static_cast<TXEVMenu*>(designer->CreateComponent(TXEVMainMenu::ClassInfo(), nullptr, 0, 0, 0, 0));
  session.EditComponent(designer, bar);
  EXPECT_EQ(MenuOwner, bar) << "a double click opens it too";
}

TEST_F(DesignTime, TheItemsEditorOpensTheBuilderOnItsMenu) {
  designer->SelectComponent(menu);
  // This route starts at the property editor, which has to find both the menu and the designer
  // from the inspector's selection.
  session.Inspector().Edit("Items");
  ASSERT_NE(XEVMenuBuilder, nullptr);
  EXPECT_EQ(MenuOwner, menu);
  EXPECT_EQ(XEVMenuBuilder->Designer(), designer);
}

}  // namespace
