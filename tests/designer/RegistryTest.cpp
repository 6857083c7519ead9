// Registration: palette pages, no-icon classes, and which editor the designer picks.
#include <gtest/gtest.h>

#include <vcl/Classes.h>
#include <vcl/SysUtils.h>

#include <designer/DesignSession.h>
#include <designer/Registry.h>

#include "DesignTestClasses.h"

using namespace designer;
using namespace vcl;

namespace {

// Checks what registration calls leave in a design registry and what is looked up from it. The
// free Register functions write to the active registry, which the session member supplies, so each
// test starts with no registrations of its own making. Palette pages and no-icon classes are read
// back from the session, property editors through Editor(), and component editors through
// GetComponentEditor().
class Registration : public ::testing::Test {
 protected:
  TDesignSession session;  // a registry of its own, active for the test
  TClass Editor(TClass component, const char* property) {
    // The property is looked up on the class passed in, so a descendant can be asked about a
    // property it inherits.
    return ActiveRegistry().FindPropertyEditor(component, GetPropInfo(component, property));
  }
};

TEST_F(Registration, PalettePagesKeepTheirOrderAndRegisterTheClasses) {
  RegisterComponents("Widgets", {TWidget::ClassInfo(), TFancyWidget::ClassInfo()});
  RegisterComponents("Other", {TComponent::ClassInfo()});
  RegisterComponents("widgets", {TWidget::ClassInfo()});  // already placed: stays where it is
  // "widgets" makes no third page, as page names are matched without regard to case.
  EXPECT_EQ(session.Registry().Pages(), (std::vector<String>{"Widgets", "Other"}));
  std::vector<TComponentClass> page = session.Registry().PageClasses("WIDGETS");
  // Stops the test before the indexing below if the page is short.
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(static_cast<TClass>(page[0]), TWidget::ClassInfo());
  EXPECT_EQ(static_cast<TClass>(page[1]), TFancyWidget::ClassInfo());
  EXPECT_EQ(session.Registry().PageOf(TFancyWidget::ClassInfo()), "Widgets");
  EXPECT_EQ(GetClass("TFancyWidget"), TFancyWidget::ClassInfo()) << "form files can create it";
  EXPECT_TRUE(session.Registry().PageClasses("None").empty());
  EXPECT_THROW(RegisterComponents("", {TWidget::ClassInfo()}), EDesignError);
}

TEST_F(Registration, NoIconClassesAreOnNoPageButCanBeRead) {
  RegisterNoIcon({TFancyWidget::ClassInfo()});
  EXPECT_TRUE(session.Registry().IsNoIcon(TFancyWidget::ClassInfo()));
  EXPECT_FALSE(session.Registry().IsNoIcon(TWidget::ClassInfo()));
  EXPECT_TRUE(session.Registry().Pages().empty());
  // Having no icon only keeps a class off the palette; it is registered for lookup by name all the
  // same.
  EXPECT_EQ(GetClass("TFancyWidget"), TFancyWidget::ClassInfo());
}

// Nothing is registered here, so these are the fallbacks. Settings and Buddy are both objects, yet
// a component reference gets an editor of its own.
TEST_F(Registration, WithoutRegistrationsThePropertyKindChoosesTheEditor) {
  TClass w = TWidget::ClassInfo();
  EXPECT_EQ(Editor(w, "Caption"), TStringProperty::ClassInfo());
  EXPECT_EQ(Editor(w, "Count"), TIntegerProperty::ClassInfo());
  EXPECT_EQ(Editor(w, "Kind"), TEnumProperty::ClassInfo());
  EXPECT_EQ(Editor(w, "Settings"), TClassProperty::ClassInfo());
  EXPECT_EQ(Editor(w, "Buddy"), TComponentProperty::ClassInfo());
  EXPECT_EQ(Editor(w, "OnClick"), TMethodProperty::ClassInfo());
}

TEST_F(Registration, TheMostSpecificPropertyEditorWins) {
  // Registrations pile up through this test, and each step relies on the earlier ones still being
  // there.
  TClass w = TWidget::ClassInfo(), fancy = TFancyWidget::ClassInfo();
  // Every string property of every class.
  RegisterPropertyEditor(StringTypeInfo(), nullptr, "", TFontNameProperty::ClassInfo());
  // Even the widest registration beats the fallback, which would be TStringProperty.
  EXPECT_EQ(Editor(w, "Caption"), TFontNameProperty::ClassInfo());
  // A named registration for the base class, matched without regard to case.
  RegisterPropertyEditor(StringTypeInfo(), w, "CAPTION", TCaptionDialogProperty::ClassInfo());
  EXPECT_EQ(Editor(fancy, "Caption"), TCaptionDialogProperty::ClassInfo());
  // An unnamed one for the nearer class does not beat a named one.
  RegisterPropertyEditor(StringTypeInfo(), fancy, "", TStringProperty::ClassInfo());
  EXPECT_EQ(Editor(fancy, "Caption"), TCaptionDialogProperty::ClassInfo());
  // A named one for the nearer class does.
  RegisterPropertyEditor(StringTypeInfo(), fancy, "Caption", TStringProperty::ClassInfo());
  // For fancy four registrations now match: any class unnamed, base named, fancy unnamed and fancy
  // named. A name counts before nearness, and nearness decides between the two named ones.
  EXPECT_EQ(Editor(fancy, "Caption"), TStringProperty::ClassInfo());
  EXPECT_EQ(Editor(w, "Caption"), TCaptionDialogProperty::ClassInfo()) << "the base class keeps its own";
  // A class type matches properties of its descendants' types; other classes' do not.
  RegisterPropertyEditor(ClassTypeInfo(TComponent::ClassInfo()), nullptr, "", TPropertyEditor::ClassInfo());
  EXPECT_EQ(Editor(w, "Buddy"), TPropertyEditor::ClassInfo());
  // The settings type is no TComponent descendant, so the new registration passes it by and the
  // fallback stays.
  EXPECT_EQ(Editor(w, "Settings"), TClassProperty::ClassInfo());
  EXPECT_THROW(RegisterPropertyEditor(nullptr, w, "", TStringProperty::ClassInfo()), EDesignError);
}

TEST_F(Registration, ComponentEditorsFollowInheritanceAndRunTheirVerbs) {
  RegisterComponentEditor(TWidget::ClassInfo(), TWidgetEditor::ClassInfo());
  // The owner frees the widget made below. The editor is declared later and so is destroyed first,
  // while its component still exists.
  TComponent owner(nullptr);
  auto* fancy = new TFancyWidget(&owner);
  fancy->SetName("Fancy1");
  // Only TWidget is registered; the descendant gets its editor by inheritance.
  std::unique_ptr<TComponentEditor> editor = GetComponentEditor(fancy, nullptr);
  ASSERT_TRUE(Is<TWidgetEditor>(editor.get()));
  EXPECT_EQ(editor->Component(), fancy);
  EXPECT_EQ(editor->GetVerbCount(), 2);
  EXPECT_EQ(editor->GetVerb(1), "&Reset");
  // Executed is static, so entries of earlier use are cleared before the order is checked.
  TWidgetEditor::Executed.clear();
  editor->ExecuteVerb(1);
  editor->Edit();  // a double click runs the first verb
  // Entries read name:verb index, so ExecuteVerb(1) logs Fancy1:1 and Edit() then logs Fancy1:0.
  EXPECT_EQ(TWidgetEditor::Executed, (std::vector<std::string>{"Fancy1:1", "Fancy1:0"}));
  // The owner is a plain TComponent, an ancestor of TWidget, and a registration does not reach
  // upwards.
  EXPECT_TRUE(Is<TDefaultEditor>(GetComponentEditor(&owner, nullptr).get())) << "none registered";
  EXPECT_THROW(GetComponentEditor(nullptr, nullptr), EDesignError);
}

// A plain test without the fixture, so no session replaces the active registry and the switch is
// made by hand.
TEST(RegistrySink, RegistrationsGoToTheActiveRegistryOnly) {
  TDesignRegistry mine;
  TDesignRegistry* previous = SetActiveRegistry(&mine);
  RegisterComponents("Mine", {TWidget::ClassInfo()});
  // The previous registry goes back before the local one is destroyed; otherwise the active
  // pointer would dangle after the test.
  SetActiveRegistry(previous);
  EXPECT_EQ(mine.Pages(), std::vector<String>{"Mine"});
  EXPECT_TRUE(ActiveRegistry().PageClasses("Mine").empty());
}

}  // namespace
