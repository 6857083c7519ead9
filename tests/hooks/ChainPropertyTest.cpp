// Random sequences of making and freeing menus and forms and of re-creating windows keep every
// window's procedure chain whole: each live menu's hook sits on its window, the chain ends in the
// window's own procedure, and every message still reaches that procedure.
#include <ComponentFixture.h>

#include <random>

namespace {

using namespace vcl;

constexpr win::UINT kProbe = win::WM_USER + 79;

class ChainProperty : public ComponentTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  struct Form {
    TForm* form;
    win::WNDPROC own;
    ControlSpy* spy;
    std::vector<TXEVMenu*> menus;
  };

  void NewTestForm() {
    TForm* form = NewForm();
    fForms.push_back({form, WindowProcOf(form->Handle()), &SpyOn(form), {}});
  }

  void NewMenu(Form& F, int Kind) {
    const bool hasBar = std::any_of(F.menus.begin(), F.menus.end(), [](TXEVMenu* m) { return Is<TXEVMainMenu>(m); });
    switch (Kind) {
      case 0:
        F.menus.push_back(new TXEVPopupMenu(F.form));
        break;
      case 1:
        F.menus.push_back(new TXEVFormMenu(F.form));
        break;
      case 2:
        F.menus.push_back(new TXEVApplicationMenu(F.form));
        break;
      default:
        if (hasBar)
          EXPECT_THROW(new TXEVMainMenu(F.form), EDuplicateMainMenu);
        else
          F.menus.push_back(new TXEVMainMenu(F.form));
    }
  }

  // Every hook on Wnd belongs to one of Menus, and each of Menus has its hook in the chain.
  void CheckWindow(win::HWND Wnd, win::WNDPROC Own, MessageSpy& Spy, const std::vector<TXEVMenu*>& Menus) {
    win::WNDPROC bottom = nullptr;
    const auto chain = Chain(Wnd, bottom);
    EXPECT_EQ(bottom, Own);
    EXPECT_EQ(chain.size(), Menus.size());
    for (TXEVMenu* menu : Menus) EXPECT_NE(std::find(chain.begin(), chain.end(), menu->Hook()), chain.end());
    Spy.Clear();
    win::SendMessageA(Wnd, kProbe, 0, 0);
    EXPECT_EQ(Spy.Count(kProbe), 1);
  }

  void CheckAll(WindowSpy& AppSpy) {
    std::vector<TXEVMenu*> onApp;
    int live = 0;
    for (Form& f : fForms) {
      std::vector<TXEVMenu*> onForm;
      for (TXEVMenu* m : f.menus) (Is<TXEVPopupMenu>(m) && !Is<TXEVFormMenu>(m) ? onApp : onForm).push_back(m);
      CheckWindow(f.form->Handle(), f.own, *f.spy, onForm);
      live += static_cast<int>(f.menus.size());
    }
    CheckWindow(Application->Handle(), AppSpy.Proc(), AppSpy, onApp);
    EXPECT_EQ(MenuHookList->Count(), live);
    EXPECT_EQ(ShortCutHook != nullptr, live > 0);
  }

  std::vector<Form> fForms;
};

TEST_P(ChainProperty, RandomLivesKeepChainsWhole) {
  WindowSpy& appSpy = SpyOn(Application->Handle());
  std::mt19937 random(GetParam());
  auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  for (int step = 0; step < 150; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::size_t op = pick(10);
    if (fForms.empty() || op == 0) {
      if (fForms.size() < 4) NewTestForm();
    } else if (op <= 4) {
      NewMenu(fForms[pick(fForms.size())], static_cast<int>(pick(4)));
    } else if (op <= 6) {
      Form& f = fForms[pick(fForms.size())];
      if (!f.menus.empty()) {
        const std::size_t i = pick(f.menus.size());
        delete f.menus[i];
        f.menus.erase(f.menus.begin() + static_cast<std::ptrdiff_t>(i));
      }
    } else if (op <= 8) {
      fForms[pick(fForms.size())].form->RecreateWnd();
      // Sometimes a menu goes while its reload is still waiting.
      Form& f = fForms[pick(fForms.size())];
      if (pick(3) == 0 && !f.menus.empty()) {
        delete f.menus.back();
        f.menus.pop_back();
      }
    } else {
      const std::size_t i = pick(fForms.size());
      delete fForms[i].form;
      fForms.erase(fForms.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Application->ProcessMessages();
    CheckAll(appSpy);
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChainProperty, ::testing::Values(1u, 7u, 2024u, 31337u));

}  // namespace
