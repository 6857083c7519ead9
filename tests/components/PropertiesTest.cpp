// The appearance properties of a menu component: their type information, which setters ask the
// window to refresh the menu, the re-flagging of native entries, the menu image and the image
// list.
#include <ComponentFixture.h>

#include <functional>

namespace {

using namespace vcl;

class MenuProperties : public ComponentTest {
 protected:
  void SetUp() override {
    ComponentTest::SetUp();
    fForm = NewForm();
    fBar = new TXEVMainMenu(fForm);
    fFile = AddItem(fBar->Items(), "&File");
    fOpen = AddItem(fFile, "&Open");
    fOpen->SetShortCut(ShortCut('O', {ssCtrl}));
    fPlain = AddItem(fFile, "Plain");
  }
  TXEVMenuItem* AddItem(TXEVMenuItem* Parent, const String& Caption) {
    auto* item = new TXEVMenuItem(fForm);
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
  }
  static win::MENUITEMINFOA Entry(win::HMENU Menu, win::UINT Command, char* Text, int Size) {
    win::MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = win::MIIM_TYPE | win::MIIM_STATE | win::MIIM_ID;
    info.dwTypeData = Text;
    info.cch = static_cast<win::UINT>(Size);
    EXPECT_TRUE(win::GetMenuItemInfoA(Menu, Command, win::FALSE, &info));
    return info;
  }
  // The refresh requests sent to the form's window while Change runs, seen on top of the hooks.
  int Refreshes(const std::function<void()>& Change) {
    WindowSpy top(fForm->Handle());
    Change();
    return top.Count(CM_MENUCHANGED);
  }

  TForm* fForm = nullptr;
  TXEVMainMenu* fBar = nullptr;
  TXEVMenuItem* fFile = nullptr;
  TXEVMenuItem* fOpen = nullptr;
  TXEVMenuItem* fPlain = nullptr;
};

TEST_F(MenuProperties, PublishedDefaults) {
  struct Expected {
    const char* name;
    bool hasDefault;
    Int64 value;
  };
  const Expected expected[] = {
      {"AboutMenus", false, 0},    {"AutoPopup", true, 1},    {"PopupAlignment", true, paLeft},
      {"Cursor", true, 0},         {"FullSelect", true, 1},   {"SelectedFont", false, 0},
      {"SelectedColor", false, 0}, {"NewStyles", true, 1},    {"SelectType", true, selNormal},
      {"MenuFont", false, 0},      {"DividerFont", false, 0}, {"Images", false, 0},
      {"Items", false, 0},         {"OnPopup", false, 0},     {"OnHint", false, 0},
  };
  int previous = -1;
  const auto props = GetPropList(fBar);
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name);
    auto it = std::find_if(props.begin(), props.end(), [&](const TPropInfo* p) { return p->Name() == e.name; });
    ASSERT_NE(it, props.end());
    EXPECT_EQ((*it)->HasDefault(), e.hasDefault);
    if (e.hasDefault) {
      EXPECT_EQ((*it)->Default(), e.value);
    }
    // The class's own properties keep their declaration order; those published again under a
    // name of the platform's menu keep the platform's place.
    if (!GetPropInfo(TPopupMenu::ClassInfo(), e.name)) {
      EXPECT_GT(it - props.begin(), previous);
      previous = static_cast<int>(it - props.begin());
    }
  }
  EXPECT_TRUE(GetPropInfo(fBar, "Items")->ReadOnly());
  EXPECT_EQ(fBar->SelectedColor(), clHighlight);
  EXPECT_EQ(GetOrdProp(fBar, "SelectedColor"), clHighlight);
}

// Which setters ask the window to refresh the menu: the selection style is read at the next
// paint, the colour and the fonts are not.
TEST_F(MenuProperties, WhichSettersAskForARefresh) {
  TFont bigger;
  bigger.SetSize(14);
  const struct {
    const char* name;
    std::function<void()> change;
    int refreshes;
  } cases[] = {
      {"SelectType", [&] { fBar->SetSelectType(selRaised); }, 0},
      {"FullSelect", [&] { fBar->SetFullSelect(false); }, 0},
      {"Cursor", [&] { fBar->SetCursor(crHandPoint); }, 0},
      {"SelectedColor", [&] { fBar->SetSelectedColor(clNavy); }, 1},
      {"MenuFont", [&] { fBar->SetMenuFont(&bigger); }, 1},
      {"SelectedFont", [&] { fBar->SelectedFont()->SetColor(clBlue); }, 1},
      {"DividerFont", [&] { fBar->DividerFont()->SetName("Arial"); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Refreshes(c.change), c.refreshes);
  }
  EXPECT_EQ(fBar->MenuFont()->Size(), 14);
  EXPECT_NE(fBar->MenuFont(), &bigger);
}

TEST_F(MenuProperties, NewStylesReflagsEveryEntry) {
  auto* bitmapItem = AddItem(fFile, "Picture");
  bitmapItem->AsBitmapItem()->Bitmap()->SetSize(16, 8);
  fOpen->SetChecked(true);
  fPlain->SetEnabled(false);
  const win::HMENU bar = fBar->GetHandle();
  char text[64];

  fBar->SetNewStyles(false);
  win::MENUITEMINFOA file = Entry(bar, fFile->Command(), text, sizeof text);
  EXPECT_EQ(file.fType & win::MFT_OWNERDRAW, 0u);
  EXPECT_STREQ(text, "&File");  // bar entries show no shortcut
  win::MENUITEMINFOA open = Entry(bar, fOpen->Command(), text, sizeof text);
  EXPECT_STREQ(text, "&Open\tCtrl+O");
  EXPECT_EQ(open.fType & win::MFT_OWNERDRAW, 0u);
  EXPECT_EQ(open.fState & win::MFS_CHECKED, win::MFS_CHECKED);
  win::MENUITEMINFOA plain = Entry(bar, fPlain->Command(), text, sizeof text);
  EXPECT_STREQ(text, "Plain\t");
  EXPECT_EQ(plain.fState & win::MFS_GRAYED, win::MFS_GRAYED);
  win::MENUITEMINFOA picture = Entry(bar, bitmapItem->Command(), text, sizeof text);
  EXPECT_EQ(picture.fType & win::MFT_BITMAP, win::MFT_BITMAP);

  fBar->SetNewStyles(true);
  for (TXEVMenuItem* item : {fFile, fOpen, fPlain, bitmapItem}) {
    SCOPED_TRACE(item->Caption());
    win::MENUITEMINFOA info = Entry(bar, item->Command(), text, sizeof text);
    EXPECT_EQ(info.fType & win::MFT_OWNERDRAW, win::MFT_OWNERDRAW);
    EXPECT_EQ(info.wID, item->Command());
  }
  // The submenu survived the re-flagging of its entry.
  EXPECT_EQ(win::GetSubMenu(bar, 0), fFile->Handle());
}

TEST_F(MenuProperties, TheMenuImageReportsChangesOnce) {
  auto* popup = new TXEVPopupMenu(fForm);
  popup->SetNewStyles(false);
  auto* item = AddItem(popup->Items(), "One");
  AddItem(popup->Items(), "Two");
  popup->SetOwnerDrawAll();
  EXPECT_TRUE(popup->UpdateImage());
  EXPECT_FALSE(popup->UpdateImage());
  item->SetEnabled(false);
  EXPECT_TRUE(popup->UpdateImage());
  EXPECT_FALSE(popup->UpdateImage());

  // Without a window the image stays empty, and empty after empty counts as a change.
  std::unique_ptr<TXEVPopupMenu> lone(new TXEVPopupMenu(nullptr));
  EXPECT_TRUE(lone->UpdateImage());
  EXPECT_TRUE(lone->UpdateImage());
}

// The image holds what fits in its 512 characters: later entries, and the cut-off end of the
// last one taken, change nothing.
TEST_F(MenuProperties, TheMenuImageEndsAtItsBuffer) {
  auto* popup = new TXEVPopupMenu(fForm);
  popup->SetNewStyles(false);
  std::vector<TXEVMenuItem*> items;
  for (int i = 0; i < 20; ++i) items.push_back(AddItem(popup->Items(), String(30, static_cast<char>('A' + i))));
  popup->UpdateImage();
  // 30 characters and ";" per entry: 16 whole entries, then 10 characters of the 17th.
  const struct {
    int item;
    const char* caption;
    bool changed;
  } cases[] = {
      {19, "last", false},
      {16, "QQQQQQQQQQxxxxxxxxxx", false},
      {16, "QQQQQQQQQx", true},
      {0, "first", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    items[static_cast<std::size_t>(c.item)]->SetCaption(c.caption);
    EXPECT_EQ(popup->UpdateImage(), c.changed);
  }
}

TEST_F(MenuProperties, TheImageListIsLinkedAndForgotten) {
  auto* images = new TImageList(fForm);
  EXPECT_EQ(Refreshes([&] { fBar->SetImages(images); }), 0);  // setting it repaints nothing
  TBitmap picture;
  picture.SetSize(16, 16);
  EXPECT_EQ(Refreshes([&] { images->Add(&picture, nullptr); }), 1);

  delete images;
  EXPECT_EQ(fBar->Images(), nullptr);

  // A list of another owner is forgotten as well, and the menu can go after it.
  auto* module = new TDataModule(Application);
  auto* shared = new TImageList(module);
  fBar->SetImages(shared);
  delete module;
  EXPECT_EQ(fBar->Images(), nullptr);
  delete fBar;
}

// The bar built while the items were read is replaced, and destroyed with its submenus.
TEST_F(MenuProperties, LoadingAttachesANewBar) {
  const win::HMENU before = fBar->GetHandle();
  const win::HMENU submenu = fFile->Handle();
  const auto userObjects = [] { return win::GetGuiResources(win::GetCurrentProcess(), win::GR_USEROBJECTS); };
  const win::DWORD users = userObjects();
  fBar->Loaded();
  EXPECT_NE(fBar->GetHandle(), before);
  EXPECT_NE(fFile->Handle(), submenu);
  EXPECT_FALSE(win::IsMenu(before));
  EXPECT_FALSE(win::IsMenu(submenu));
  EXPECT_EQ(userObjects(), users);
  EXPECT_EQ(win::GetMenu(fForm->Handle()), fBar->GetHandle());
  EXPECT_EQ(win::GetMenuItemCount(fBar->GetHandle()), 1);
  win::WNDPROC bottom = nullptr;
  EXPECT_EQ(Chain(fForm->Handle(), bottom).size(), 1u);
}

TEST_F(MenuProperties, ThePopupOfABarLeavesTheBarAsItWas) {
  const win::HMENU bar = fBar->GetHandle();
  int popups = 0;
  fBar->OnPopup = [&](TObject* Sender) {
    EXPECT_EQ(Sender, fBar);
    ++popups;
  };
  fBar->Popup(100, 100);  // no input: the menu closes at once
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(fBar->Items()->Handle(), bar);
  EXPECT_EQ(win::GetMenuItemCount(bar), 1);
  EXPECT_EQ(win::GetSubMenu(bar, 0), fFile->Handle());
  EXPECT_EQ(win::GetMenuItemCount(fFile->Handle()), 2);
}

}  // namespace
