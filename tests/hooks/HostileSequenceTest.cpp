// A busy application in a seeded random sequence: menus of every kind made and freed, windows
// made anew, bars merged and unmerged, menus opened and closed by input, forms freed while one
// of their menus is open, and subclasses of other libraries put on the windows and taken off.
// Afterwards every window's chain of procedures still ends in its own procedure, nothing was
// reported as an error, and once everything is freed the platform's object counts and the heap
// are back where they began.
#include <ComponentFixture.h>
#include <ResourcesInUse.h>
#include <vcl/ComponentList.h>

#include <random>

namespace {

using namespace vcl;

constexpr win::UINT kProbe = win::WM_USER + 83;

// A subclass of another library: it passes everything on, and takes itself off only while it is
// on top of the chain, as a well-behaved subclass does.
struct Foreign {
  win::HWND wnd = nullptr;
  win::WNDPROC proc = nullptr;
  win::WNDPROC previous = nullptr;
  int probes = 0;

  void Hooked(TMessage& Message) {
    probes += Message.Msg == kProbe;
    Message.Result = win::CallWindowProcA(previous, wnd, Message.Msg, Message.WParam, Message.LParam);
  }
};

class HostileSequence : public ComponentTest {
 protected:
  struct Form {
    TForm* form;
    win::WNDPROC own;
    bool releaseWhenIdle = false;
  };

  void SetUp() override {
    ComponentTest::SetUp();
    fForms.reserve(kMaxForms);
    fForeign.reserve(kMaxForeign);
    fAppOwn = WindowProcOf(Application->Handle());
    Application->OnException = [this](TObject*, const Exception& E) { fErrors.push_back(E.Message()); };
  }
  void TearDown() override {
    Application->OnException = nullptr;
    ComponentTest::TearDown();
  }

  std::size_t Pick(std::size_t N) { return std::uniform_int_distribution<std::size_t>(0, N - 1)(fRandom); }

  // A shown form whose own procedure frees it (CM_RELEASE) when a menu of it goes idle, if asked.
  void NewTestForm() {
    TForm* form = NewForm();
    form->SetLeft(static_cast<int>(40 + 60 * fForms.size()));
    form->Show();
    fForms.push_back({form, WindowProcOf(form->Handle())});
    fAlive.Add(form);
    const TWndMethod previous = form->WindowProc;
    form->WindowProc = [this, form, previous](TMessage& Message) {
      if (Message.Msg == win::WM_ENTERIDLE)
        for (Form& f : fForms)
          if (f.form == form && f.releaseWhenIdle) {
            f.releaseWhenIdle = false;
            form->Release();
          }
      previous(Message);
    };
  }

  static TXEVMenuItem* AddItem(TComponent* Owner, TXEVMenuItem* Parent, const char* Caption) {
    auto* item = new TXEVMenuItem(Owner);
    item->SetCaption(Caption);
    Parent->Add(item);
    return item;
  }

  // One menu of a random kind, with an entry that opens a submenu; a second bar is refused.
  void NewMenu(TForm* Form) {
    TXEVMenu* menu = nullptr;
    switch (Pick(4)) {
      case 0:
        menu = new TXEVPopupMenu(Form);
        break;
      case 1:
        menu = new TXEVFormMenu(Form);
        break;
      case 2:
        menu = new TXEVApplicationMenu(Form);
        break;
      default:
        if (BarOf(Form)) return;
        menu = new TXEVMainMenu(Form);
    }
    AddItem(Form, AddItem(Form, menu->Items(), "&File"), "&Open");
    AddItem(Form, menu->Items(), "&Help");
  }

  static std::vector<TXEVMenu*> MenusOf(TForm* Form) {
    std::vector<TXEVMenu*> menus;
    for (int i = 0; i < Form->ComponentCount(); ++i)
      if (auto* menu = dynamic_cast<TXEVMenu*>(Form->Components(i))) menus.push_back(menu);
    return menus;
  }
  static TXEVMainMenu* BarOf(TForm* Form) {
    for (TXEVMenu* menu : MenusOf(Form))
      if (auto* bar = dynamic_cast<TXEVMainMenu*>(menu)) return bar;
    return nullptr;
  }

  // A bar merged into another; a merge that would close a circle is refused, and only then.
  void Merge() {
    TXEVMainMenu* host = BarOf(fForms[Pick(fForms.size())].form);
    TXEVMainMenu* guest = BarOf(fForms[Pick(fForms.size())].form);
    if (!host || !guest) return;
    bool circle = false;
    for (const TXEVMenuItem* item = guest->Items(); item; item = item->Merged()) circle |= item == host->Items();
    try {
      host->Merge(guest);
      EXPECT_FALSE(circle);
    } catch (const EXEVMenuError&) {
      EXPECT_TRUE(circle);
    }
  }

  void Unmerge() {
    TXEVMainMenu* host = BarOf(fForms[Pick(fForms.size())].form);
    if (host && host->Items()->Merged()) host->Merge(nullptr);
  }

  // A menu of a form opened by input and closed again, or left to the idle that ends the loop.
  void OpenAndClose(Form& F, bool FreeTheForm) {
    std::vector<TXEVMenu*> menus = MenusOf(F.form);
    if (menus.empty()) return;
    TXEVMenu* menu = menus[Pick(menus.size())];
    win::SetActiveWindow(F.form->Handle());
    const char* closing = Pick(2) ? "key Esc\nkey Esc\n" : "";
    F.releaseWhenIdle = FreeTheForm;
    if (menu->IsMenuBar()) {
      ASSERT_TRUE(win::xev::QueueInputScript(std::string("key Alt+F\nkey Down\n") + closing));
    } else if (dynamic_cast<TXEVFormMenu*>(menu)) {
      ASSERT_TRUE(win::xev::QueueInputScript(std::string("key Alt+Space\nkey Down\n") + closing));
    } else if (dynamic_cast<TXEVApplicationMenu*>(menu)) {
      return;  // opened from the task bar, which this sequence leaves alone
    } else {
      ASSERT_TRUE(win::xev::QueueInputScript(std::string("key Down\n") + closing));
      menu->Popup(200, 200);
    }
    Application->ProcessMessages();
    for (Form& f : fForms) f.releaseWhenIdle = false;
  }

  void AddForeign(win::HWND Wnd) {
    if (fForeign.size() >= kMaxForeign) return;
    auto foreign = std::make_unique<Foreign>();
    foreign->wnd = Wnd;
    foreign->proc = MakeObjectInstance(TWndMethod(foreign.get(), &Foreign::Hooked));
    foreign->previous = reinterpret_cast<win::WNDPROC>(
        win::SetWindowLongPtrA(Wnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(foreign->proc)));
    fForeign.push_back(std::move(foreign));
  }

  // A subclass on top of its window takes itself off; one whose window is gone is forgotten.
  void RemoveForeign(bool All) {
    for (std::size_t i = fForeign.size(); i-- > 0;) {
      Foreign& f = *fForeign[i];
      const bool gone = !win::IsWindow(f.wnd);
      const bool onTop = !gone && WindowProcOf(f.wnd) == f.proc;
      if (!gone && !(onTop && (All || Pick(2) == 0))) continue;
      if (onTop) win::SetWindowLongPtrA(f.wnd, win::GWLP_WNDPROC, reinterpret_cast<win::LONG_PTR>(f.previous));
      FreeObjectInstance(f.proc);
      fForeign.erase(fForeign.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }

  // The forms the sequence freed (a form freed while its menu was open) leave the list.
  void ForgetFreedForms() {
    std::erase_if(fForms, [&](const Form& F) { return fAlive.IndexOf(F.form) < 0; });
  }

  // From the window's procedure down: each step is a hook's procedure (a live hook's or one
  // waiting to leave) or a foreign subclass, and the chain ends in the window's own procedure;
  // a message sent reaches every subclass on the way.
  void CheckChain(win::HWND Wnd, win::WNDPROC Own) {
    win::WNDPROC proc = WindowProcOf(Wnd);
    for (int depth = 0; proc != Own; ++depth) {
      ASSERT_LT(depth, 64) << "the chain does not end";
      if (const win::WNDPROC previous = MenuHookList->PreviousOf(Wnd, proc)) {
        proc = previous;
        continue;
      }
      const auto foreign = std::find_if(fForeign.begin(), fForeign.end(),
                                        [&](const auto& F) { return F->wnd == Wnd && F->proc == proc; });
      ASSERT_NE(foreign, fForeign.end()) << "a procedure of no hook and no subclass is in the chain";
      proc = (*foreign)->previous;
    }
    std::vector<int> before;
    for (const auto& f : fForeign) before.push_back(f->probes);
    win::SendMessageA(Wnd, kProbe, 0, 0);
    for (std::size_t i = 0; i < fForeign.size(); ++i) {
      if (fForeign[i]->wnd != Wnd) continue;
      EXPECT_EQ(fForeign[i]->probes, before[i] + 1) << "a subclass was cut out";
    }
  }

  void CheckAllChains() {
    for (const Form& f : fForms) CheckChain(f.form->Handle(), f.own);
    CheckChain(Application->Handle(), fAppOwn);
  }

  void Run(int Steps) {
    for (int step = 0; step < Steps && !HasFailure(); ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const std::size_t op = Pick(14);
      if (fForms.empty() || op == 0) {
        if (fForms.size() < kMaxForms) NewTestForm();
      } else {
        Form& f = fForms[Pick(fForms.size())];
        switch (op) {
          case 1:
          case 2:
          case 3:
            NewMenu(f.form);
            break;
          case 4: {
            std::vector<TXEVMenu*> menus = MenusOf(f.form);
            if (!menus.empty()) delete menus[Pick(menus.size())];
            break;
          }
          case 5:
            f.form->RecreateWnd();
            break;
          case 6:
            Merge();
            break;
          case 7:
            Unmerge();
            break;
          case 8:
          case 9:
            OpenAndClose(f, false);
            break;
          case 10:
            OpenAndClose(f, true);
            break;
          case 11:
            AddForeign(Pick(3) ? f.form->Handle() : Application->Handle());
            break;
          case 12:
            RemoveForeign(false);
            break;
          default:
            delete f.form;
            break;
        }
      }
      Application->ProcessMessages();
      ForgetFreedForms();
      RemoveForeign(false);
      if (step % 50 == 0) CheckAllChains();
    }
    CheckAllChains();
  }

  // Everything the sequence made goes: the subclasses first (those under a hook's procedure
  // leave once it is gone), then the forms with their menus.
  void FreeEverything() {
    for (int round = 0; round < 4 && !fForeign.empty(); ++round) {
      RemoveForeign(true);
      for (Form& f : fForms) win::SendMessageA(f.form->Handle(), kProbe, 0, 0);
      win::SendMessageA(Application->Handle(), kProbe, 0, 0);
      Application->ProcessMessages();
    }
    while (!fForms.empty()) {
      delete fForms.back().form;
      fForms.pop_back();
    }
    Application->ProcessMessages();
    RemoveForeign(true);
    win::SendMessageA(Application->Handle(), kProbe, 0, 0);
    Application->ProcessMessages();
    // The application window's system menu is made when first asked for and goes with an
    // application menu that held it; it is counted as there in both counts.
    win::GetSystemMenu(Application->Handle(), win::FALSE);
  }

  static constexpr std::size_t kMaxForms = 4;
  static constexpr std::size_t kMaxForeign = 6;
  std::mt19937 fRandom{20261219};
  std::vector<Form> fForms;
  TComponentList fAlive{false};  // forgets each form as it is freed
  std::vector<std::unique_ptr<Foreign>> fForeign;
  win::WNDPROC fAppOwn = nullptr;
  std::vector<String> fErrors;
};

TEST_F(HostileSequence, TwoThousandStepsKeepChainsWholeAndGiveEverythingBack) {
  // A first run makes what is made once and kept (caches, the queue's storage).
  Run(600);
  FreeEverything();
  fErrors.clear();
  fErrors.shrink_to_fit();
  ASSERT_FALSE(HasFailure());
  const Resources before = InUse();

  Run(2000);
  EXPECT_EQ(fErrors, std::vector<String>{});
  FreeEverything();
  EXPECT_EQ(MenuHookList->Count(), 0);
  EXPECT_EQ(MenuHookList->WaitingProcedures(), 0);
  EXPECT_EQ(WindowProcOf(Application->Handle()), fAppOwn);
  EXPECT_EQ(InUse(), before);
}

}  // namespace
