// Popup menus of 50, 5,000 and 50,000 items (submenus of 50 entries each), the target the last
// item: every message the menu answers (command, draw, measure, select, shortcut) and opening
// the popup (the menu loop re-flags every entry, measures and paints the top level), beside
// the 50-item menu in the same run; building and freeing the items beside making and freeing
// as many plain components.
#include <XEVMenu.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace vcl;

constexpr int kSubmenuEntries = 50;
constexpr Word kLastShortCut = win::VK_F12;

struct LargeMenu {
  TForm* form = new TForm(nullptr);
  TXEVPopupMenu* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* last = nullptr;
  int clicks = 0;
  TBitmap target;

  explicit LargeMenu(int Items) {
    for (int first = 0; first < Items; first += kSubmenuEntries) {
      auto* submenu = new TXEVMenuItem(form);
      submenu->SetCaption("Group &" + std::to_string(first / kSubmenuEntries));
      popup->Items()->Add(submenu);
      const int entries = std::min(kSubmenuEntries, Items - first);
      for (int i = 0; i < entries; ++i) {
        last = new TXEVMenuItem(form);
        last->SetCaption("Entry &" + std::to_string(first + i));
        last->SetShortCut(ShortCut('A' + i % 26, TShiftState{ssCtrl}));
        last->OnClick = [this](TObject*) { ++clicks; };
        submenu->Add(last);
      }
    }
    last->SetShortCut(kLastShortCut);
    popup->GetHandle();
    target.SetSize(200, 20);
    form->Show();
  }
  ~LargeMenu() { delete form; }
  LargeMenu(const LargeMenu&) = delete;
  LargeMenu& operator=(const LargeMenu&) = delete;

  win::LRESULT Send(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    return win::SendMessageA(Application->Handle(), msg, wParam, lParam);
  }
};

// One menu of each size for the whole run: building 50,000 items once is enough. The package
// stays loaded with them.
LargeMenu& MenuOf(int Items) {
  static win::HMODULE package = LoadPackage("XEVMenusC40");
  static std::map<int, std::unique_ptr<LargeMenu>> menus;
  benchmark::DoNotOptimize(package);
  std::unique_ptr<LargeMenu>& menu = menus[Items];
  if (!menu) menu = std::make_unique<LargeMenu>(Items);
  return *menu;
}

int Size(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// First, while no menu of the run holds command identifiers.
void BM_BuildItems(benchmark::State& state) {
  win::HMODULE package = LoadPackage("XEVMenusC40");
  for (auto _ : state) {
    auto* menu = new LargeMenu(Size(state));
    state.PauseTiming();
    delete menu;
    state.ResumeTiming();
  }
  UnloadPackage(package);
}
BENCHMARK(BM_BuildItems)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FreeItems(benchmark::State& state) {
  win::HMODULE package = LoadPackage("XEVMenusC40");
  for (auto _ : state) {
    state.PauseTiming();
    auto* menu = new LargeMenu(Size(state));
    state.ResumeTiming();
    delete menu;
  }
  UnloadPackage(package);
}
BENCHMARK(BM_FreeItems)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Baseline: as many plain components made and freed by a form.
void BM_BuildAndFreeComponents(benchmark::State& state) {
  for (auto _ : state) {
    auto* form = new TForm(nullptr);
    for (int i = 0; i < Size(state) + Size(state) / kSubmenuEntries; ++i) new TComponent(form);
    delete form;
  }
}
BENCHMARK(BM_BuildAndFreeComponents)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Command(benchmark::State& state) {
  LargeMenu& m = MenuOf(Size(state));
  for (auto _ : state) m.Send(win::WM_COMMAND, m.last->Command(), 0);
  if (m.clicks == 0) state.SkipWithError("the command reached no item");
}
BENCHMARK(BM_Command)->Arg(50)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_DrawItem(benchmark::State& state) {
  LargeMenu& m = MenuOf(Size(state));
  win::DRAWITEMSTRUCT draw{win::ODT_MENU,
                           0,
                           m.last->Command(),
                           win::ODA_DRAWENTIRE,
                           win::ODS_SELECTED,
                           reinterpret_cast<win::HWND>(m.last->Parent()->Handle()),
                           m.target.Canvas()->Handle(),
                           {0, 0, 200, 20},
                           0};
  for (auto _ : state) m.Send(win::WM_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&draw));
}
BENCHMARK(BM_DrawItem)->Arg(50)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_MeasureItem(benchmark::State& state) {
  LargeMenu& m = MenuOf(Size(state));
  for (auto _ : state) {
    win::MEASUREITEMSTRUCT measure{win::ODT_MENU, 0, m.last->Command(), 0, 0, 0};
    m.Send(win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure));
    benchmark::DoNotOptimize(measure.itemWidth);
  }
}
BENCHMARK(BM_MeasureItem)->Arg(50)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_MenuSelect(benchmark::State& state) {
  LargeMenu& m = MenuOf(Size(state));
  const auto menu = reinterpret_cast<win::LPARAM>(m.last->Parent()->Handle());
  for (auto _ : state) m.Send(win::WM_MENUSELECT, win::MAKEWPARAM(m.last->Command(), 0), menu);
}
BENCHMARK(BM_MenuSelect)->Arg(50)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

void BM_ShortCut(benchmark::State& state) {
  LargeMenu& m = MenuOf(Size(state));
  // A menu answers shortcuts only while its form is the active window.
  win::SetActiveWindow(m.form->Handle());
  const int before = m.clicks;
  for (auto _ : state) {
    TWMKey key{win::WM_KEYDOWN, kLastShortCut, 0, 0, 0};
    benchmark::DoNotOptimize(m.popup->IsShortCut(key));
  }
  if (m.clicks == before) state.SkipWithError("the shortcut reached no item");
}
BENCHMARK(BM_ShortCut)->Arg(50)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// The menu loop starts (re-flagging every entry), the top level is measured and painted, and
// the loop cancels for want of input.
void BM_OpenPopup(benchmark::State& state) {
  LargeMenu& m = MenuOf(Size(state));
  for (auto _ : state) m.popup->Popup(10, 10);
}
BENCHMARK(BM_OpenPopup)->Arg(50)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
