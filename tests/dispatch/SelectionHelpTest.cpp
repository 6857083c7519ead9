// What an open menu tells the application: selections and hints, help requests, mnemonics.
#include "DispatchFixture.h"

namespace {

using namespace vcl;

// A leaf reports by identifier, a submenu entry by position; both reach their items.
TEST_F(DispatchTest, SelectingEntriesReportsTheirItemsAndHints) {
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  std::vector<std::string> selected;
  // Caption is captured as a bare pointer, which holds up only because every caller passes a
  // string literal. The handler expects the popup menu as Sender, not the item, and logs any other
  // sender as "wrong sender", so the comparison below fails.
  const auto addSelectable = [&](TXEVMenuItem* Parent, const char* Caption, const char* Hint) {
    TXEVMenuItem* item = Add(Parent, Caption);
    item->SetHint(Hint);
    item->OnSelect = [&selected, popup, Caption](TObject* Sender) {
      selected.push_back(Sender == popup ? Caption : "wrong sender");
    };
    return item;
  };
  // The bar splits a hint: "Open" is the short part and "Opens a file" the long one. The next
  // item's hint has no bar, so its whole text serves as both.
  addSelectable(popup->Items(), "&Open", "Open|Opens a file");
  // The child "one" is what makes "&Recent" a submenu entry and so covers reporting by position.
  Add(addSelectable(popup->Items(), "&Recent", "Recent files"), "one");
  std::vector<std::pair<String, String>> hints;
  popup->OnHint = [&](TObject* Sender, const String& LongHint, const String& Hint) {
    EXPECT_EQ(Sender, popup);
    hints.emplace_back(LongHint, Hint);
  };
  std::vector<String> applicationHints;
  Application->OnHint = [&](TObject*) { applicationHints.push_back(Application->Hint()); };
  Popup(popup, "key Down\nkey Down");
  EXPECT_EQ(selected, (std::vector<std::string>{"&Open", "&Recent"}));
  EXPECT_EQ(hints,
            (std::vector<std::pair<String, String>>{{"Opens a file", "Open"}, {"Recent files", "Recent files"}}));
  EXPECT_EQ(applicationHints, (std::vector<String>{"Opens a file", "Recent files", ""}))
      << "cleared as the menu closes";
}

// The call holds the help command and the context number expected for the script; helpButton sets
// up the form that turns HELP_CONTEXT into HELP_CONTEXTPOPUP.
struct HelpCase {
  const char* name;
  const char* script;
  bool helpButton;
  THelpCall call;
};
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.name; }

class Help : public DispatchTest, public testing::WithParamInterface<HelpCase> {};

TEST_P(Help, UsesTheNearestContextOnTheWayUp) {
  const HelpCase& c = GetParam();
  TForm* form = ShownForm();
  if (c.helpButton) form->SetBorderIcons({biSystemMenu, biHelp});
  MessageSpy& window = SpyOn(Application->Handle());
  auto* popup = new TXEVPopupMenu(form);
  // Each level has a number of its own, so the number in the recorded call tells which one
  // answered: 77 the popup menu, 120 "&Tools", 55 "&Own".
  popup->Items()->SetHelpContext(77);
  TXEVMenuItem* tools = Add(popup->Items(), "&Tools");
  tools->SetHelpContext(120);
  // Left without a context on purpose: F1 on this entry has to climb to its parent's 120.
  Add(tools, "&Child");
  Add(popup->Items(), "&Own")->SetHelpContext(55);
  Popup(popup, c.script);
  // The whole list is compared, so a second help call for the same key press would fail too.
  EXPECT_EQ(Application->HelpCalls(), std::vector<THelpCall>{c.call});
  EXPECT_EQ(window.Count(win::WM_HELP), 1) << "the window sees the request as well";
}

// With nothing selected, Up goes to the last entry, "&Own"; Down then Right opens "&Tools" and
// lands on "&Child".
INSTANTIATE_TEST_SUITE_P(
    Requests, Help,
    testing::Values(
        HelpCase{"ItsOwnContext", "key Up\nkey F1", false, {HELP_CONTEXT, 55}},
        HelpCase{"TheParentsContext", "key Down\nkey Right\nkey F1", false, {HELP_CONTEXT, 120}},
        HelpCase{"AsAPopupOnAFormWithAHelpButton", "key Down\nkey Right\nkey F1", true, {HELP_CONTEXTPOPUP, 120}},
        // Nothing selected: the popup menu's own context.
        HelpCase{"ThePopupMenusContext", "key F1", false, {HELP_CONTEXT, 77}}),
    [](const auto& info) { return std::string(info.param.name); });

// The answer names the native entry: an invisible sibling before the item has none, and
// does not answer for the visible entry that shares its letter.
TEST_F(DispatchTest, AMnemonicAfterAnInvisibleEntryChoosesItsOwnEntry) {
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  // The hidden item shifts the count: "&Close" is item 2 but native entry 1. Answering "c" with 2
  // would run "&Help" instead. The hidden caption also shares its "h" with "&Help".
  Add(popup->Items(), "&Hidden")->SetVisible(false);
  Add(popup->Items(), "&Open");
  Add(popup->Items(), "&Close");
  Add(popup->Items(), "&Help");
  Popup(popup, "type c");
  Popup(popup, "type h");
  EXPECT_EQ(fLog, (std::vector<std::string>{"&Close", "&Help"}));
}

struct MnemonicCase {
  const char* name;
  const char* script;
  std::vector<std::string> clicks;
};
void PrintTo(const MnemonicCase& c, std::ostream* os) { *os << c.name; }

class Mnemonic : public DispatchTest, public testing::WithParamInterface<MnemonicCase> {};

TEST_P(Mnemonic, ChoosesTheEntryOfTheOpenMenu) {
  TForm* form = ShownForm();
  auto* popup = new TXEVPopupMenu(form);
  // The order matters to the scripts: five Downs reach "&Send", so the next "s" moves on to
  // "&Sort". "Save &As" answers to "a" and takes no part in the round of "s".
  for (const char* caption : {"&Open", "E&xit", "Print", "Save &As", "&Send", "&Sort"}) Add(popup->Items(), caption);
  // The disabled "&Copy" stands before "&Cut", so taking simply the first match for "c" would
  // click nothing.
  Add(popup->Items(), "&Copy")->SetEnabled(false);
  Add(popup->Items(), "&Cut");
  Add(popup->Items(), "&Delete")->SetEnabled(false);
  // "More" is last so that a single Up reaches it. Opening it logs its own click, hence "More"
  // ahead of "&Other" in the expected clicks.
  Add(Add(popup->Items(), "More"), "&Other");
  Popup(popup, GetParam().script);
  EXPECT_EQ(fLog, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Mnemonic,
    testing::Values(MnemonicCase{"AfterTheAmpersand", "type o", {"&Open"}},
                    MnemonicCase{"InEitherCase", "type X", {"E&xit"}},
                    MnemonicCase{"FirstCharacterWithoutAmpersand", "type p", {"Print"}},
                    MnemonicCase{"AmpersandInsideTheCaption", "type A", {"Save &As"}},
                    MnemonicCase{"DisabledEntry", "type d", {}}, MnemonicCase{"NoEntry", "type z", {}},
                    // A letter several entries share highlights the next of them on each press.
                    MnemonicCase{"SharedOnlyHighlights", "type s", {}},
                    MnemonicCase{"SharedHighlightsTheFirst", "type s\nkey Enter", {"&Send"}},
                    MnemonicCase{"SharedMovesToTheNext", "type s\ntype s\nkey Enter", {"&Sort"}},
                    MnemonicCase{"SharedWrapsAround", "type s\ntype s\ntype s\nkey Enter", {"&Send"}},
                    MnemonicCase{"SharedAfterTheHighlight",
                                 "key Down\nkey Down\nkey Down\nkey Down\nkey Down\ntype s\nkey Enter", {"&Sort"}},
                    MnemonicCase{"DisabledStandsBackForAnEnabledOne", "type c", {"&Cut"}},
                    // "&Open" of the top level has the letter too, but is not in the open submenu.
                    MnemonicCase{"InTheOpenSubmenu", "key Up\nkey Right\ntype o", {"More", "&Other"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
