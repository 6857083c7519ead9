// Dispatching WM_DRAWITEM and WM_COMMAND through the menu's hook to the last item of popup
// menus of 50, 500 and 5,000 items (submenus of 50 entries each), beside the same item's
// painting and click called directly: the difference is finding the item. Then finding an
// item in flat menus of 8 to 1,024 entries, where a search and the lookup index meet: with the
// trees unchanged (the index answers), right after a tree changed (beside the change alone),
// and opening the popup (every entry found for measuring and painting).
#include <XEVMenu.h>
#include <benchmark/benchmark.h>

#include <string>

#include "LargeMenu.h"

namespace {

using namespace vcl;

struct MenuFixture {
  LoadedPackage package;  // first in, last out: the menu goes before the package
  LargeMenu menu;
  TXEVMenuItem* last = menu.last;
  TBitmap target;
  win::DRAWITEMSTRUCT draw{};

  explicit MenuFixture(int Items) : menu(Items) {
    win::MEASUREITEMSTRUCT measure{win::ODT_MENU, 0, last->Command(), 0, 0, 0};
    win::SendMessageA(Application->Handle(), win::WM_MEASUREITEM, 0, reinterpret_cast<win::LPARAM>(&measure));
    target.SetSize(static_cast<int>(measure.itemWidth) + 20, static_cast<int>(measure.itemHeight));
    draw = {win::ODT_MENU,
            0,
            last->Command(),
            win::ODA_DRAWENTIRE,
            win::ODS_SELECTED,
            reinterpret_cast<win::HWND>(last->Parent()->Handle()),
            target.Canvas()->Handle(),
            {0, 0, target.Width(), target.Height()},
            0};
  }

  win::LPARAM DrawRecord() { return reinterpret_cast<win::LPARAM>(&draw); }
};

void BM_DispatchDrawItem(benchmark::State& state) {
  MenuFixture f(static_cast<int>(state.range(0)));
  for (auto _ : state) win::SendMessageA(Application->Handle(), win::WM_DRAWITEM, 0, f.DrawRecord());
}
BENCHMARK(BM_DispatchDrawItem)->Arg(50)->Arg(500)->Arg(5000);

// Baseline: the entry's painting alone.
void BM_PaintOneEntry(benchmark::State& state) {
  MenuFixture f(static_cast<int>(state.range(0)));
  TMessage message{win::WM_DRAWITEM, 0, f.DrawRecord(), 0};
  TWMDrawItem record(message);
  for (auto _ : state) f.last->DrawMenuItem(record);
}
BENCHMARK(BM_PaintOneEntry)->Arg(50);

void BM_DispatchCommand(benchmark::State& state) {
  MenuFixture f(static_cast<int>(state.range(0)));
  const auto command = static_cast<win::WPARAM>(f.last->Command());
  for (auto _ : state) win::SendMessageA(Application->Handle(), win::WM_COMMAND, command, 0);
  if (f.menu.clicks == 0) state.SkipWithError("the command reached no item");
}
BENCHMARK(BM_DispatchCommand)->Arg(50)->Arg(500)->Arg(5000);

// Baseline: the item's click alone.
void BM_ClickOneItem(benchmark::State& state) {
  MenuFixture f(static_cast<int>(state.range(0)));
  for (auto _ : state) f.last->Click();
  benchmark::DoNotOptimize(f.menu.clicks);
}
BENCHMARK(BM_ClickOneItem)->Arg(50);

// A popup menu of Items entries on one level, each with a shortcut; Spare joins and leaves the
// popup to change the item trees.
struct FlatMenu {
  LoadedPackage package;
  TForm* form = new TForm(nullptr);
  TXEVPopupMenu* popup = new TXEVPopupMenu(form);
  TXEVMenuItem* last = nullptr;
  TXEVMenuItem* spare = new TXEVMenuItem(form);

  explicit FlatMenu(int Items) {
    for (int i = 0; i < Items; ++i) {
      last = new TXEVMenuItem(form);
      last->SetCaption("Entry &" + std::to_string(i));
      last->SetShortCut(ShortCut('A' + i % 26, TShiftState{ssCtrl}));
      popup->Items()->Add(last);
    }
    popup->Items()->GetHandle();
  }
  ~FlatMenu() { delete form; }

  void ChangeTrees() {
    popup->Items()->Add(spare);
    popup->Items()->Remove(spare);
  }
};

void FlatSizes(benchmark::internal::Benchmark* b) {
  for (int items : {8, 16, 32, 64, 128, 256, 1024}) b->Arg(items);
}

void BM_FindUnchanged(benchmark::State& state) {
  FlatMenu f(static_cast<int>(state.range(0)));
  const win::UINT_PTR command = f.last->Command();
  for (auto _ : state) benchmark::DoNotOptimize(f.popup->FindItem(command, fkCommand));
}
BENCHMARK(BM_FindUnchanged)->Apply(FlatSizes);

// Baseline of the next: the change alone.
void BM_ChangeTrees(benchmark::State& state) {
  FlatMenu f(static_cast<int>(state.range(0)));
  for (auto _ : state) f.ChangeTrees();
}
BENCHMARK(BM_ChangeTrees)->Apply(FlatSizes);

void BM_ChangeTreesThenFind(benchmark::State& state) {
  FlatMenu f(static_cast<int>(state.range(0)));
  const win::UINT_PTR command = f.last->Command();
  for (auto _ : state) {
    f.ChangeTrees();
    benchmark::DoNotOptimize(f.popup->FindItem(command, fkCommand));
  }
}
BENCHMARK(BM_ChangeTreesThenFind)->Apply(FlatSizes);

// The menu loop re-flags and measures every entry and paints them, then cancels for want of
// input; a tree change first makes the loop find its items afresh.
void BM_ChangeTreesThenOpenPopup(benchmark::State& state) {
  FlatMenu f(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    f.ChangeTrees();
    f.popup->Popup(10, 10);
  }
}
BENCHMARK(BM_ChangeTreesThenOpenPopup)->Apply(FlatSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
