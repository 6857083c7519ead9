// The object inspector's model: rows of the selection's properties, their values and editors.
#include <gtest/gtest.h>

#include <vcl/Forms.h>
#include <vcl/Graphics.h>
#include <vcl/SysUtils.h>

#include <designer/DesignSession.h>

#include "DesignTestClasses.h"

using namespace designer;
using namespace vcl;

namespace {

// Runs the object inspector on a design session with one form and two widgets. A test selects
// components through the designer, then reads or writes the inspector by property name, so the
// selection decides which rows exist. Results are checked both as the text the inspector shows and
// on the widgets themselves, with the designer's modified count telling whether a change was
// reported.
class Inspector : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form's designer has to exist first, since New() creates its widgets through it.
    designer = session.CreateForm();
    // Creation order matters: the widgets are named Widget1 and Widget2 in turn, and the tests
    // rely on those names.
    one = New("Caption one");
    two = New("Caption two");
  }
  TWidget* New(const char* caption) {
    // The cast holds because the class asked for is TWidget itself.
    auto* w = static_cast<TWidget*>(designer->CreateComponent(TWidget::ClassInfo(), nullptr, 0, 0, 0, 0));
    w->SetCaption(caption);
    return w;
  }
  TObjectInspector& inspector() { return session.Inspector(); }

  TDesignSession session;
  TFormDesigner* designer = nullptr;
  TWidget* one = nullptr;
  TWidget* two = nullptr;
};

TEST_F(Inspector, FollowsTheSelectionAndListsPublishedPropertiesInOrder) {
  designer->SelectComponent(one);
  // The whole list is compared, so a property added, dropped or moved fails here.
  EXPECT_EQ(inspector().Names(),
            (std::vector<String>{"Name", "Tag", "Caption", "Count", "Color", "Kind", "Settings", "Buddy", "OnClick"}));
  EXPECT_EQ(inspector().Value("Caption"), "Caption one");
  EXPECT_EQ(inspector().Value("Name"), "Widget1");
  EXPECT_EQ(inspector().Value("Color"), "clBtnFace") << "named values of an integer type";
  EXPECT_EQ(inspector().Value("Kind"), "wkPlain");
  EXPECT_EQ(inspector().Value("Settings"), "(TWidgetSettings)");
  EXPECT_EQ(inspector().Value("Buddy"), "");
  designer->SelectComponent(nullptr);
  EXPECT_EQ(inspector().Count(), 0);
}

TEST_F(Inspector, SettingAValueGoesThroughTheEditorAndReportsModified) {
  designer->SelectComponent(one);
  // Counts are compared with this starting value, so whatever SetUp() did to the counter does not
  // matter.
  int before = designer->ModifiedCount();
  struct Case {
    const char* property;
    const char* text;
    const char* shown;
  };
  // The shown text may differ from the typed one. $123456 is hexadecimal for 1193046 and comes
  // back as a decimal number, while WKARCANE is matched without regard to case and comes back in
  // its declared spelling.
  for (Case c : {Case{"Caption", "Hello", "Hello"}, Case{"Count", "200", "200"}, Case{"Color", "clNavy", "clNavy"},
                 Case{"Color", "$123456", "1193046"}, Case{"Kind", "WKARCANE", "wkArcane"},
                 Case{"Buddy", "Widget2", "Widget2"}, Case{"OnClick", "WidgetClicked", "WidgetClicked"}}) {
    inspector().SetValue(c.property, c.text);
    EXPECT_EQ(inspector().Value(c.property), c.shown) << c.property;
  }
  // Seven cases, one report each; Color is set twice and counts twice.
  EXPECT_EQ(designer->ModifiedCount(), before + 7);
  EXPECT_EQ(one->Count(), 200);
  EXPECT_EQ(one->Buddy(), two);
  EXPECT_EQ(one->Kind(), wkArcane);
  // The handler is known by its method name, which the designer keeps per component and event; the
  // event name is matched without regard to case.
  EXPECT_EQ(designer->GetEventBinding(one, "onclick"), "WidgetClicked");
}

TEST_F(Inspector, BadValuesAreRefusedAndChangeNothing) {
  designer->SelectComponent(one);
  int before = designer->ModifiedCount();
  struct Case {
    const char* property;
    const char* text;
  };
  // Expecting the base Exception accepts its descendants too, so the refusals need not share one
  // type. Count took 200 in the test above but refuses 256.
  for (Case c : {Case{"Count", "256"}, Case{"Count", "many"}, Case{"Kind", "wkNone"}, Case{"Buddy", "Nobody"},
                 Case{"Buddy", "Form1"}, Case{"Caption", "forbidden"}, Case{"Settings", "x"}, Case{"Missing", "1"}})
    EXPECT_THROW(inspector().SetValue(c.property, c.text), Exception) << c.property << "=" << c.text;
  // A refused value must not be reported as a change either.
  EXPECT_EQ(designer->ModifiedCount(), before);
  EXPECT_EQ(one->Count(), 0);
  EXPECT_EQ(one->Caption(), "Caption one");
  EXPECT_THROW(inspector().Edit("Caption"), EPropertyError) << "no dialog";
}

TEST_F(Inspector, RegisteredEditorsDecideAttributesValuesAndMultiSelection) {
  // Both registrations come before the selection, so the rows read below use these editors. The
  // lower-case "fontname" still has to match its property.
  RegisterPropertyEditor(StringTypeInfo(), TWidget::ClassInfo(), "Caption", TCaptionDialogProperty::ClassInfo());
  RegisterPropertyEditor(StringTypeInfo(), TWidgetSettings::ClassInfo(), "fontname", TFontNameProperty::ClassInfo());
  designer->SelectComponent(one);
  EXPECT_EQ(inspector().Value("Caption"), "(Caption Dialog)");
  EXPECT_THROW(inspector().SetValue("Caption", "typed"), EPropertyError);
  // The counter is static and outlives a test, so it starts from zero here.
  TCaptionDialogProperty::Edits = 0;
  inspector().Edit("Caption");
  EXPECT_EQ(TCaptionDialogProperty::Edits, 1);

  // The caller owns the nested editors. They act on the settings object the widget holds, so a
  // value set through one shows in one->Settings().
  std::vector<std::unique_ptr<TPropertyEditor>> nested = inspector().SubProperties("Settings");
  ASSERT_EQ(nested.size(), 2u);
  EXPECT_EQ(nested[0]->GetName(), "Depth");
  ASSERT_TRUE(Is<TFontNameProperty>(nested[1].get()));
  nested[0]->SetValue("4");
  EXPECT_EQ(one->Settings()->Depth(), 4);

  // The list does not own its components, so the widgets outlive it.
  TComponentList both(false);
  both.Add(one);
  both.Add(two);
  designer->SetSelections(&both);
  std::vector<String> names = inspector().Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Caption"), 0) << "its editor does not allow several";
  EXPECT_EQ(std::count(names.begin(), names.end(), "Kind"), 1);
  // One call writes the value to both selected widgets.
  inspector().SetValue("Kind", "wkFancy");
  EXPECT_EQ(one->Kind(), wkFancy);
  EXPECT_EQ(two->Kind(), wkFancy);
  EXPECT_EQ(inspector().Values("Kind"), (std::vector<String>{"wkArcane", "wkFancy", "wkPlain"})) << "sorted";
  EXPECT_EQ(inspector().Values("Buddy"), (std::vector<String>{"Widget1", "Widget2"}));
}

TEST_F(Inspector, ADeletedComponentLeavesTheInspector) {
  TComponentList both(false);
  both.Add(one);
  both.Add(two);
  designer->SetSelections(&both);
  // Deleted directly, not through the designer: selection and inspector must both drop the
  // pointer, leaving the rows to show the remaining widget.
  delete one;
  EXPECT_EQ(inspector().Components(), std::vector<TPersistent*>{two});
  EXPECT_EQ(inspector().Value("Caption"), "Caption two");
  EXPECT_EQ(designer->Selection().Count(), 1);
}

}  // namespace
