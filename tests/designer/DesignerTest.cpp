// The form designer and the design windows it keeps informed; design sessions with packages.
#include <gtest/gtest.h>

#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/Packages.h>
#include <vcl/StdCtrls.h>

#include <win/Desktop.h>

#include <designer/DesignSession.h>

#include "DesignTestClasses.h"

using namespace designer;
using namespace vcl;

namespace {

class Designing : public ::testing::Test {
 protected:
  void SetUp() override { designer = session.CreateForm(); }
  TDesignSession session;
  TFormDesigner* designer = nullptr;
};

TEST_F(Designing, CreateComponentMakesUniquelyNamedDesigningComponents) {
  TCustomForm* form = designer->Form();
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_TRUE(form->ComponentState().Contains(csDesigning));
  auto* first = designer->CreateComponent(TWidget::ClassInfo(), nullptr, 10, 20, 0, 0);
  auto* second = designer->CreateComponent(TWidget::ClassInfo(), first, 0, 0, 0, 0);
  // The first component was Widget1 and the second Widget2. Renaming the first to Widget3 leaves 2
  // and 3 in use, so the next one gets 1 again.
  first->SetName("Widget3");
  auto* third = designer->CreateComponent(TWidget::ClassInfo(), nullptr, 0, 0, 0, 0);
  EXPECT_EQ(second->Name(), "Widget2");
  EXPECT_EQ(third->Name(), "Widget1") << "the smallest free number";
  EXPECT_EQ(first->Owner(), form);
  EXPECT_TRUE(second->ComponentState().Contains(csDesigning));
  // The position of a component without a window is packed into one number, top in the high 16
  // bits and left in the low ones: 20 and 10 give 1310730.
  EXPECT_EQ(first->DesignInfo(), (20 << 16) | 10);
  EXPECT_EQ(designer->UniqueName("Form"), "Form2") << "the form's own name is taken";

  auto* panel = static_cast<TPanel*>(designer->CreateComponent(TPanel::ClassInfo(), nullptr, 5, 6, 0, 0));
  // A width of 30 is taken as given, while the height of 0 asks for the label's own. The position
  // counts from the panel, not from the form.
  auto* label = static_cast<TLabel*>(designer->CreateComponent(TLabel::ClassInfo(), panel, 7, 8, 30, 0));
  EXPECT_EQ(panel->Parent(), form);
  EXPECT_EQ(label->Parent(), panel);
  EXPECT_EQ(label->Left(), 7);
  EXPECT_EQ(label->Top(), 8);
  EXPECT_EQ(label->Width(), 30);
  TLabel own(nullptr);  // sized to a line of its font, as the label was before it was placed
  own.SetParentFont(false);
  own.Font()->Assign(label->Font());
  EXPECT_EQ(label->Height(), own.Height()) << "its own height where 0 is given";
  EXPECT_NE(label->Height(), 0);
  EXPECT_THROW(designer->CreateComponent(nullptr, nullptr, 0, 0, 0, 0), EDesignError);
}

TEST_F(Designing, DesignWindowsHearOfEverything) {
  auto* window = new TRecordingWindow(nullptr);
  window->SetDesigner(designer);
  // DropComponent also selects the new component and reports a modification, which gives the first
  // two log entries. CreateComponent, used next, adds none.
  auto* widget = session.DropComponent(designer, TWidget::ClassInfo(), nullptr, 0, 0);
  auto* other = designer->CreateComponent(TWidget::ClassInfo(), nullptr, 0, 0, 0, 0);
  TComponentList both(false);
  both.Add(widget);
  both.Add(other);
  designer->SetSelections(&both);
  // Deleting a selected component gives two notices: first the deletion, then the selection that
  // is left.
  delete other;
  designer->Modified();
  EXPECT_EQ(window->Log, (std::vector<std::string>{"Selection Widget1", "Modified", "Selection Widget1 Widget2",
                                                   "Deleted Widget2", "Selection Widget1", "Modified"}));
  TComponentList got(false);
  designer->GetSelections(&got);
  EXPECT_EQ(got.Count(), 1);
  EXPECT_EQ(got.Items(0), widget);
  // The caller's list loses the deleted component by itself, so it holds one entry although
  // SetSelections was given two.
  EXPECT_EQ(both.Count(), 1) << "the caller's list is its own";

  window->Log.clear();
  session.CloseForm(designer);
  EXPECT_EQ(window->Log, std::vector<std::string>{"Closed Form1"});
  EXPECT_EQ(window->Designer(), nullptr) << "the base forgets the closing form's designer";
  EXPECT_EQ(session.FormCount(), 0);
  // The window was made without an owner, so the test frees it. It outlives the form and the
  // designer it was attached to.
  delete window;
}

// The first window hears first and deletes the second before its turn comes. The designer must
// notice this during its round and not call the freed window.
TEST_F(Designing, AWindowThatGoesWhileHearingStopsHearing) {
  auto* first = new TClosingWindow(nullptr);
  TRecordingWindow* second = new TRecordingWindow(nullptr);
  first->sibling = &second;
  designer->Modified();
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(first->Log, std::vector<std::string>{"Modified"});
  delete first;
}

TEST_F(Designing, ActivatingADesignWindowCallsActivatedAfterOnActivate) {
  auto* window = new TRecordingWindow(nullptr);
  window->OnActivate = [window](TObject*) { window->Log.push_back("OnActivate"); };
  window->Show();
  // The activation arrives through the message loop, so the log is complete only after pumping.
  win::xev::PumpUntilIdle();
  EXPECT_EQ(window->Log, (std::vector<std::string>{"OnActivate", "Activated"}));
  delete window;
}

TEST_F(Designing, TheDefaultEditorMakesAndShowsTheMainEventsHandler) {
  auto* widget = session.DropComponent(designer, TWidget::ClassInfo(), nullptr, 0, 0);
  session.EditComponent(designer, widget);
  // The method's name is the component's name followed by the event's name without its On: Widget1
  // and OnClick give Widget1Click.
  EXPECT_EQ(designer->GetEventBinding(widget, "OnClick"), "Widget1Click");
  EXPECT_EQ(designer->ShownMethod(), "Widget1Click");
  EXPECT_EQ(designer->GetMethodNames(), std::vector<String>{"Widget1Click"});
  designer->SetEventBinding(widget, "OnClick", "Other");
  session.EditComponent(designer, widget);
  EXPECT_EQ(designer->ShownMethod(), "Other") << "a bound event shows its method";
  // A space cannot be part of an identifier, so the name is refused.
  EXPECT_THROW(designer->CreateMethod("not valid"), EDesignError);
}

TEST_F(Designing, ScriptedInputRunsThroughTheMessageLoop) {
  auto* button = new TButton(designer->Form());
  button->SetParent(designer->Form());
  button->SetBounds(10, 10, 75, 25);
  int clicks = 0;
  button->OnClick = [&](TObject*) { ++clicks; };
  // The button has to be placed and shown before its position on the screen is taken for the
  // script.
  win::xev::PumpUntilIdle();
  TPoint at = button->ClientToScreen(TPoint(5, 5));
  session.Run("move " + std::to_string(at.x) + " " + std::to_string(at.y) + "\nclick\n");
  EXPECT_EQ(clicks, 1);
  EXPECT_THROW(session.Run("fly away\n"), EDesignError);
}

// A design-time package whose Register procedure runs when a session loads it.
int g_registered = 0;
// Run by the session when it loads the package. The counter shows how often that happened.
void RegisterTestPackage() {
  ++g_registered;
  RegisterComponents("Test Page", {TWidget::ClassInfo(), TFancyWidget::ClassInfo()});
  RegisterComponentEditor(TWidget::ClassInfo(), TWidgetEditor::ClassInfo());
}
// The initialiser runs before main, so the package is known by name before any test asks for it.
// Its one unit has nothing to do on loading or unloading, which leaves the register procedure as
// the only visible effect.
const bool g_packageKnown = [] {
  RegisterPackage("DesignTestPkg", {"Vcl40"}, {{"DesignTestUnit", [] {}, [] {}}});
  RegisterDesignUnit("DesignTestPkg", "DesignTestUnit", &RegisterTestPackage);
  return true;
}();

TEST(DesignSessions, LoadingAPackageRunsItsRegisterIntoTheSessionsRegistry) {
  ASSERT_TRUE(g_packageKnown);
  // The counter is shared by the whole process, so it starts again from zero here.
  g_registered = 0;
  {
    TDesignSession session;
    win::HMODULE module = session.LoadPackage("DesignTestPkg");
    EXPECT_EQ(GetPackageName(module), "DesignTestPkg");
    // Loading the same package again in this session must not run its register procedure a second
    // time.
    session.LoadPackage("DesignTestPkg");
    EXPECT_EQ(g_registered, 1) << "once per session";
    EXPECT_EQ(session.Registry().PageClasses("Test Page").size(), 2u);
    EXPECT_TRUE(ActiveRegistry().PageOf(TWidget::ClassInfo()) == "Test Page");
    TFormDesigner* designer = session.CreateForm();
    // The package registers a component editor for TWidget only. The descendant is served by it,
    // and editing runs its first verb, with index 0.
    auto* widget = session.DropComponent(designer, TFancyWidget::ClassInfo(), nullptr, 0, 0);
    TWidgetEditor::Executed.clear();
    session.EditComponent(designer, widget);
    EXPECT_EQ(TWidgetEditor::Executed, std::vector<std::string>{"FancyWidget1:0"});
    EXPECT_THROW(session.LoadPackage("NoSuchPackage"), EPackageError);
  }
  // The inner block has ended and destroyed the session, so both the package and the session's
  // registry must be gone by now.
  EXPECT_EQ(GetPackageHandle("DesignTestPkg"), nullptr) << "the session unloads what it loaded";
  EXPECT_TRUE(ActiveRegistry().PageOf(TWidget::ClassInfo()).empty()) << "its registry is gone with it";
}

}  // namespace
