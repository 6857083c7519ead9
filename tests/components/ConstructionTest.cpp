// Making menu components: taking over a platform main menu, the owners refused, the window
// each class serves, and the thread's shortcut hook.
#include <ComponentFixture.h>

namespace {

using namespace vcl;

struct Clicks {
  // Has the signature a TNotifyEvent needs, so a test can bind a local counter as a handler; the
  // sender is ignored and just the calls are counted.
  void Click(TObject*) { ++count; }
  int count = 0;
};

// The platform menu must be complete before the TXEVMainMenu is constructed, because the
// constructor itself does the takeover: it copies the items, prefixes their names with "XEV"
// (File1 becomes XEVFile1) and removes the source from the form.
TEST_F(ComponentTest, TakesOverAPlatformMainMenu) {
  TForm* form = NewForm();
  auto* images = new TImageList(form);
  Clicks clicks;
  TMainMenu* platformMenu = NewMenu(form, "MainMenu1",
                                    {NewSubMenu("&File", 0, "File1",
                                                {NewItem("&Open", ShortCut('O', {ssCtrl}), false, true,
                                                         TNotifyEvent(&clicks, &Clicks::Click), 7, "Open1"),
                                                 NewLine()}),
                                     NewItem("&Help", 0, true, false, nullptr, 0, "Help1")});
  platformMenu->SetImages(images);
  platformMenu->Items()->Items(0)->Items(0)->SetImageIndex(2);
  // NewLine() takes no name, so the separator gets one here; the copy's expected name XEVN1 is
  // derived from it.
  platformMenu->Items()->Items(0)->Items(1)->SetName("N1");

  auto* bar = new TXEVMainMenu(form);

  EXPECT_EQ(form->FindComponent("MainMenu1"), nullptr);
  // Looks by type as well, since a platform menu left behind under another name would escape the
  // search by name.
  for (int i = 0; i < form->ComponentCount(); ++i) EXPECT_FALSE(Is<TMainMenu>(form->Components(i)));
  EXPECT_EQ(bar->Images(), images);
  ASSERT_EQ(bar->Items()->Count(), 2);
  TXEVMenuItem* file = bar->Items()->Items(0);
  EXPECT_EQ(file->Name(), "XEVFile1");
  EXPECT_EQ(file->Owner(), form);
  ASSERT_EQ(file->Count(), 2);
  TXEVMenuItem* open = file->Items(0);
  EXPECT_EQ(open->Name(), "XEVOpen1");
  EXPECT_EQ(open->Caption(), "&Open");
  EXPECT_EQ(open->ShortCut(), ShortCut('O', {ssCtrl}));
  EXPECT_EQ(open->HelpContext(), 7);
  EXPECT_EQ(open->ImageIndex(), 2);
  // The source set just an image index, and the copy is expected to use the same 2 for its checked
  // image.
  EXPECT_EQ(open->CheckedIndex(), 2);
  EXPECT_FALSE(open->Divider());
  // Fires the copied event directly: the count can reach 1 only if the copy kept the handler
  // together with its target object.
  open->OnClick(open);
  EXPECT_EQ(clicks.count, 1);
  EXPECT_EQ(file->Items(1)->Name(), "XEVN1");
  EXPECT_TRUE(file->Items(1)->Divider());
  TXEVMenuItem* help = bar->Items()->Items(1);
  EXPECT_TRUE(help->Checked());
  EXPECT_FALSE(help->Enabled());

  // The form's window shows the copied items as its bar.
  EXPECT_EQ(win::GetMenu(form->Handle()), bar->GetHandle());
  // Counts the top level alone, File and Help; Open and the divider sit in File's submenu.
  EXPECT_EQ(win::GetMenuItemCount(win::GetMenu(form->Handle())), 2);
}

TEST_F(ComponentTest, ASecondMainMenuIsRefusedAndLeavesNoHook) {
  TForm* form = NewForm();
  auto* first = new TXEVMainMenu(form);
  // The baselines are taken with the first bar in place, so its own hook and component are
  // included and any difference comes from the refused one.
  const int hooks = MenuHookList->Count();
  const int owned = form->ComponentCount();
  // A refused bar that stayed in the window's procedure chain would receive messages for an object
  // whose constructor never finished.
  const win::WNDPROC proc = WindowProcOf(form->Handle());

  try {
    new TXEVMainMenu(form);
    FAIL() << "no exception";
  } catch (const EDuplicateMainMenu& e) {
    EXPECT_EQ(e.Message(), "You can not have two TXEVMainMenus on the same form");
  }
  EXPECT_EQ(MenuHookList->Count(), hooks);
  EXPECT_EQ(form->ComponentCount(), owned);
  EXPECT_EQ(WindowProcOf(form->Handle()), proc);
  EXPECT_EQ(win::GetMenu(form->Handle()), first->GetHandle());
  EXPECT_EQ(ShortCutMenu, first);
}

// Freed while its form lives on, a bar leaves the form as a bar set to none: no menu handle
// (let alone a destroyed one) and the client area as high as before the bar came.
TEST_F(ComponentTest, AMainMenuFreedAtRunTimeGivesItsFormsBarBack) {
  TForm* form = NewForm();
  form->Show();
  const int clientHeight = form->ClientHeight();
  auto* bar = new TXEVMainMenu(form);
  auto* file = new TXEVMenuItem(form);
  file->SetCaption("&File");
  bar->Items()->Add(file);
  // Kept in a local because the bar can't be asked for its handle after the delete.
  const win::HMENU handle = bar->GetHandle();
  ASSERT_EQ(win::GetMenu(form->Handle()), handle);
  // Proves that the bar really took height from the client area; otherwise the final height check
  // would pass without anything being given back.
  ASSERT_LT(form->ClientHeight(), clientHeight);

  delete bar;
  EXPECT_FALSE(win::IsMenu(handle));
  EXPECT_EQ(win::GetMenu(form->Handle()), nullptr);
  EXPECT_EQ(form->ClientHeight(), clientHeight);
}

struct RefusedOwner {
  const char* name;
  // A plain function pointer is enough, since the lambdas below capture nothing.
  TXEVMenu* (*make)(TComponent* Owner);
  const char* message;  // empty: the platform's invalid-typecast exception
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const RefusedOwner& c, std::ostream* os) { *os << c.name; }

class RefusedOwners : public ComponentTest, public ::testing::WithParamInterface<RefusedOwner> {};

TEST_P(RefusedOwners, RaiseBeforeAnyHook) {
  // A data module is a component without a window, which is what makes it an unsuitable owner for
  // all four classes.
  auto* module = new TDataModule(Application);
  const int hooks = MenuHookList->Count();
  try {
    GetParam().make(module);
    FAIL() << "no exception";
  } catch (const EDuplicateMainMenu& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  } catch (const EInvalidCast&) {
    // Each handler also checks the kind of exception: a case that expects a text fails here, and a
    // case with an empty message fails in the handler above.
    EXPECT_STREQ(GetParam().message, "");
  }
  EXPECT_EQ(MenuHookList->Count(), hooks);
  EXPECT_EQ(module->ComponentCount(), 0);
  EXPECT_EQ(ShortCutHook, nullptr);
  // The application owns the module, so without this it would outlive the test.
  delete module;
}

// The last argument names each case, giving for example
// DataModule/RefusedOwners.RaiseBeforeAnyHook/FormMenu; the names must be unique and valid in a
// test name.
INSTANTIATE_TEST_SUITE_P(
    DataModule, RefusedOwners,
    ::testing::Values(RefusedOwner{"FormMenu", [](TComponent* o) -> TXEVMenu* { return new TXEVFormMenu(o); },
                                   "TXEVFormMenu needs to reside on a TWincontrol Descendant"},
                      RefusedOwner{"MainMenu", [](TComponent* o) -> TXEVMenu* { return new TXEVMainMenu(o); },
                                   "TXEVMainMenu needs to reside on a TWincontrol Descendant"},
                      RefusedOwner{"PopupMenu", [](TComponent* o) -> TXEVMenu* { return new TXEVPopupMenu(o); }, ""},
                      RefusedOwner{"ApplicationMenu",
                                   [](TComponent* o) -> TXEVMenu* { return new TXEVApplicationMenu(o); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComponentTest, APopupMenuWithoutOwnerHasNoWindow) {
  // No owner will free this menu, so the smart pointer does.
  std::unique_ptr<TXEVPopupMenu> menu(new TXEVPopupMenu(nullptr));
  EXPECT_EQ(menu->GetWindowHandle(), nullptr);
  ASSERT_NE(menu->Hook(), nullptr);
  // The hook object exists even so, but with no window to subclass it has no replacement window
  // procedure.
  EXPECT_EQ(menu->Hook()->NewWndProc(), nullptr);
}

TEST_F(ComponentTest, EachClassServesItsWindow) {
  TForm* form = NewForm();
  EXPECT_EQ((new TXEVMainMenu(form))->GetWindowHandle(), form->Handle());
  EXPECT_EQ((new TXEVFormMenu(form))->GetWindowHandle(), form->Handle());
  // Popup and application menus serve the application's window even when a form owns them.
  EXPECT_EQ((new TXEVPopupMenu(form))->GetWindowHandle(), Application->Handle());
  EXPECT_EQ((new TXEVApplicationMenu(form))->GetWindowHandle(), Application->Handle());
}

TEST_F(ComponentTest, AnMDIChildsBarSendsItsMessagesToTheFrameAtRunTimeOnly) {
  TForm* frame = NewForm();
  frame->SetFormStyle(fsMDIForm);
  TForm* child = NewForm();
  child->SetFormStyle(fsMDIChild);
  auto* bar = new TXEVMainMenu(child);
  EXPECT_EQ(bar->GetWindowHandle(), frame->Handle());
  EXPECT_EQ(bar->Hook()->Window(), frame->Handle());
  // The first bar has to go before the next is made, as a second main menu on the same form is
  // refused.
  delete bar;

  // Set before the menu is constructed, so that the menu starts out in design state.
  child->SetDesigning(true);
  auto* designed = new TXEVMainMenu(child);
  EXPECT_EQ(designed->GetWindowHandle(), child->Handle());
}

TEST_F(ComponentTest, TheShortCutHookLivesAsLongAsRunTimeMenus) {
  TForm* form = NewForm();
  EXPECT_EQ(ShortCutHook, nullptr);
  auto* first = new TXEVPopupMenu(form);
  const win::HHOOK hook = ShortCutHook;
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(ShortCutMenu, first);
  auto* second = new TXEVMainMenu(form);
  EXPECT_EQ(ShortCutHook, hook);
  // The role stays with the earliest menu while it lives; a newer one doesn't take it over.
  EXPECT_EQ(ShortCutMenu, first);

  // The sibling takes over, and answers through the same hook.
  delete first;
  EXPECT_EQ(ShortCutMenu, second);
  EXPECT_EQ(ShortCutHook, hook);

  delete second;
  EXPECT_EQ(ShortCutMenu, nullptr);
  EXPECT_EQ(ShortCutHook, nullptr);
  // Unhooking fails for a handle that is no longer installed, so this shows that the hook itself
  // was removed and not merely the variable cleared.
  EXPECT_FALSE(win::UnhookWindowsHookEx(hook));  // removed already
}

// The menu answering shortcuts goes with its form, which holds no other menu: a menu of another
// form takes the role, and its items' keys still work through the hook kept for it.
TEST_F(ComponentTest, AMenuOfAnotherFormTakesOverAnsweringShortCuts) {
  TForm* first = NewForm();
  // Created first so that it holds the shortcut role, which deleting its form must then pass on.
  new TXEVPopupMenu(first);
  TForm* second = NewForm();
  auto* bar = new TXEVMainMenu(second);
  auto* file = new TXEVMenuItem(second);
  file->SetCaption("&File");
  bar->Items()->Add(file);
  auto* open = new TXEVMenuItem(second);
  open->SetCaption("&Open");
  open->SetShortCut(ShortCut('K', {ssCtrl}));
  Clicks clicks;
  open->OnClick = TNotifyEvent(&clicks, &Clicks::Click);
  file->Add(open);

  delete first;
  EXPECT_EQ(ShortCutMenu, bar);
  ASSERT_NE(ShortCutHook, nullptr);
  second->Show();
  // Handles the messages from showing the form before the key is queued.
  Application->ProcessMessages();
  ASSERT_TRUE(win::xev::QueueInputScript("key Ctrl+K"));
  Application->ProcessMessages();
  // Exactly one click: the key reached the item and wasn't handled twice.
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(ComponentTest, DesignedMenusTakeNoPartInShortCuts) {
  TForm* form = NewForm();
  form->SetDesigning(true);
  auto* menu = new TXEVPopupMenu(form);
  EXPECT_TRUE(menu->ComponentState().Contains(csDesigning));
  EXPECT_EQ(ShortCutHook, nullptr);
  EXPECT_EQ(ShortCutMenu, nullptr);
  // The designer's look of a new component.
  EXPECT_EQ(menu->SelectedFont()->Color(), clHighlightText);
  EXPECT_EQ(menu->DividerFont()->Name(), "Small Fonts");
  EXPECT_EQ(menu->DividerFont()->Size(), 7);
}

TEST_F(ComponentTest, APlatformMainMenuBesideAMenuComponentIsRefused) {
  TForm* form = NewForm();
  // A popup menu is enough to cause the refusal, although the message speaks of TXEVMainMenu.
  new TXEVPopupMenu(form);
  const int owned = form->ComponentCount();
  try {
    new TMainMenu(form);
    FAIL() << "no exception";
  } catch (const Exception& e) {
    // The trailing space belongs to the expected text.
    EXPECT_EQ(e.Message(), "You can not use a TMainMenu in conjunction with TXEVMainMenu ");
  }
  EXPECT_EQ(form->ComponentCount(), owned);
}

}  // namespace
