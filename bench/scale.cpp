// Popup menus of 50, 5,000 and 50,000 items (submenus of 50 entries each), the target the last
// item: every message the menu answers (command, draw, measure, select, shortcut) and opening
// the popup (the menu loop re-flags every entry, measures and paints the top level), beside
// the 50-item menu in the same run; building and freeing the items beside making and freeing
// as many plain components.
#include <XEVMenu.h>
#include <benchmark/benchmark.h>

#include "LargeMenu.h"

namespace {

using namespace vcl;

constexpr Word kLastShortCut = win::VK_F12;
constexpr int kSizes[] = {50, 5000, 50000};

// The menu the message benchmarks of one size share: shown on its form, its last entry on F12.
struct ShownMenu {
  LargeMenu m;
  TBitmap target;

  explicit ShownMenu(int Items) : m(Items) {
    m.last->SetShortCut(kLastShortCut);
    target.SetSize(200, 20);
    m.form->Show();
  }

  win::LRESULT Send(win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
    return win::SendMessageA(Application->Handle(), msg, wParam, lParam);
  }
};

// One size at a time, so that a message crosses the hook of that size's menu alone: the menu of
// the size before is freed first. The message benchmarks run size by size, so each menu is built
// once. The package stays loaded, and the last menu is left to the end of the process: at exit
// the class library's globals go before function statics would free it.
ShownMenu& MenuOf(int Items) {
  static win::HMODULE package = LoadPackage("XEVMenusC40");
  static ShownMenu* menu = nullptr;
  static int size = 0;
  benchmark::DoNotOptimize(package);
  if (size != Items) {
    delete menu;
    menu = new ShownMenu(Items);
    size = Items;
  }
  return *menu;
}

int Size(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// First, while no menu of the run holds command identifiers.
void BM_BuildItems(benchmark::State& state) {
  LoadedPackage package;
  for (auto _ : state) {
    auto* menu = new LargeMenu(Size(state));
    state.PauseTiming();
    delete menu;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildItems)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FreeItems(benchmark::State& state) {
  LoadedPackage package;
  for (auto _ : state) {
    state.PauseTiming();
    auto* menu = new LargeMenu(Size(state));
    state.ResumeTiming();
    delete menu;
  }
}
BENCHMARK(BM_FreeItems)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Baseline: as many plain components made and freed by a form.
void BM_BuildAndFreeComponents(benchmark::State& state) {
  const int components = Size(state) + Size(state) / LargeMenu::kSubmenuEntries;
  for (auto _ : state) {
    auto* form = new TForm(nullptr);
    for (int i = 0; i < components; ++i) new TComponent(form);
    delete form;
  }
}
BENCHMARK(BM_BuildAndFreeComponents)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_Command(benchmark::State& state) {
  ShownMenu& s = MenuOf(Size(state));
  for (auto _ : state) s.Send(win::WM_COMMAND, s.m.last->Command(), 0);
  if (s.m.clicks == 0) state.SkipWithError("the command reached no item");
}

void BM_DrawItem(benchmark::State& state) {
  ShownMenu& s = MenuOf(Size(state));
  win::DRAWITEMSTRUCT draw{win::ODT_MENU,
                           0,
                           s.m.last->Command(),
                           win::ODA_DRAWENTIRE,
                           win::ODS_SELECTED,
                           reinterpret_cast<win::HWND>(s.m.last->Parent()->Handle()),
                           s.target.Canvas()->Handle(),
                           {0, 0, 200, 20},
                           0};
  for (auto _ : state) s.Send(win::WM_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&draw));
}

void BM_MeasureItem(benchmark::State& state) {
  ShownMenu& s = MenuOf(Size(state));
  for (auto _ : state) {
    win::MEASUREITEMSTRUCT measure{win::ODT_MENU, 0, s.m.last->Command(), 0, 0, 0};
    s.Send(win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure));
    benchmark::DoNotOptimize(measure.itemWidth);
  }
}

void BM_MenuSelect(benchmark::State& state) {
  ShownMenu& s = MenuOf(Size(state));
  const auto menu = reinterpret_cast<win::LPARAM>(s.m.last->Parent()->Handle());
  for (auto _ : state) s.Send(win::WM_MENUSELECT, win::MAKEWPARAM(s.m.last->Command(), 0), menu);
}

void BM_ShortCut(benchmark::State& state) {
  ShownMenu& s = MenuOf(Size(state));
  // A menu answers shortcuts only while its form is the active window.
  win::SetActiveWindow(s.m.form->Handle());
  const int before = s.m.clicks;
  for (auto _ : state) {
    TWMKey key{win::WM_KEYDOWN, kLastShortCut, 0, 0, 0};
    benchmark::DoNotOptimize(s.m.popup->IsShortCut(key));
  }
  if (s.m.clicks == before) state.SkipWithError("the shortcut reached no item");
}

// The menu loop starts (re-flagging every entry), the top level is measured and painted, and
// the loop cancels for want of input.
void BM_OpenPopup(benchmark::State& state) {
  ShownMenu& s = MenuOf(Size(state));
  for (auto _ : state) s.m.popup->Popup(10, 10);
}

// Size by size, after the building benchmarks above.
const bool kMessageBenchmarks = [] {
  struct Message {
    const char* name;
    void (*run)(benchmark::State&);
    benchmark::TimeUnit unit;
  };
  const Message messages[] = {{"BM_Command", BM_Command, benchmark::kMicrosecond},
                              {"BM_DrawItem", BM_DrawItem, benchmark::kMicrosecond},
                              {"BM_MeasureItem", BM_MeasureItem, benchmark::kMicrosecond},
                              {"BM_MenuSelect", BM_MenuSelect, benchmark::kMicrosecond},
                              {"BM_ShortCut", BM_ShortCut, benchmark::kMicrosecond},
                              {"BM_OpenPopup", BM_OpenPopup, benchmark::kMillisecond}};
  for (int items : kSizes)
    for (const Message& message : messages)
      benchmark::RegisterBenchmark(message.name, message.run)->Arg(items)->Unit(message.unit);
  return true;
}();

}  // namespace
