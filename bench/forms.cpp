// Reading and freeing form files with a popup menu of 1,000, 10,000 and 60,000 items, flat
// (every item on the top level) and grouped (submenus of 50), beside converting the same text
// to the binary form (the parsing of the same file without building anything) in the same run.
// Every item holds a command identifier, and WM_COMMAND carries 16 bits of it: a form of more
// than 65,535 items fails to read with "Out of system resources", so the largest size stays
// below that (60,000 items and, grouped, 1,200 submenu items).
#include <XEVMenu.h>
#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace vcl;

constexpr int kGroupEntries = 50;

void AppendItem(std::string& text, int number, const char* indent) {
  const std::string n = std::to_string(number);
  text += std::string(indent) + "object Item" + n + ": TXEVMenuItem\n";
  text += std::string(indent) + "  Caption = 'Entry " + n + "'\n";
  if (number % 3 == 0) text += std::string(indent) + "  ShortCut = 16449\n";
  text += std::string(indent) + "end\n";
}

std::string FormText(int Items, bool Grouped) {
  std::string text = "object MenuForm: TForm\n  Left = 0\n  Top = 0\n  object Popup1: TXEVPopupMenu\n";
  for (int i = 0; i < Items; ++i) {
    if (!Grouped) {
      AppendItem(text, i, "    ");
      continue;
    }
    if (i % kGroupEntries == 0) {
      const std::string g = std::to_string(i / kGroupEntries);
      text += "    object Group" + g + ": TXEVMenuItem\n      Caption = 'Group " + g + "'\n";
    }
    AppendItem(text, i, "      ");
    if (i % kGroupEntries == kGroupEntries - 1 || i == Items - 1) text += "    end\n";
  }
  return text + "  end\nend\n";
}

TForm* ReadForm(const std::string& text) {
  TMemoryStream stream;
  stream.WriteBuffer(text.data(), static_cast<Longint>(text.size()));
  stream.SetPosition(0);
  auto* form = new TForm(nullptr);
  ReadComponentStream(stream, form);
  return form;
}

struct Package {
  win::HMODULE handle = LoadPackage("XEVMenusC40");
  ~Package() { UnloadPackage(handle); }
};

void Read(benchmark::State& state, bool Grouped) {
  Package package;
  const std::string text = FormText(static_cast<int>(state.range(0)), Grouped);
  for (auto _ : state) {
    TForm* form = ReadForm(text);
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
}

void Free(benchmark::State& state, bool Grouped) {
  Package package;
  const std::string text = FormText(static_cast<int>(state.range(0)), Grouped);
  for (auto _ : state) {
    state.PauseTiming();
    TForm* form = ReadForm(text);
    state.ResumeTiming();
    delete form;
  }
}

// Code that empties a form by deleting its first component until none is left (the popup menu
// stays first, its items go first first); beside it, freeing the form (last first) in BM_FreeFlat.
void BM_DeleteFlatFirstFirst(benchmark::State& state) {
  Package package;
  const std::string text = FormText(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    state.PauseTiming();
    TForm* form = ReadForm(text);
    state.ResumeTiming();
    while (form->ComponentCount() > 1) delete form->Components(1);
    state.PauseTiming();
    delete form;
    state.ResumeTiming();
  }
}

void BM_ReadFlat(benchmark::State& state) { Read(state, false); }
void BM_ReadGrouped(benchmark::State& state) { Read(state, true); }
void BM_FreeFlat(benchmark::State& state) { Free(state, false); }
void BM_FreeGrouped(benchmark::State& state) { Free(state, true); }

// Baseline: the same text parsed into the binary form.
void BM_ParseSameText(benchmark::State& state) {
  const std::string text = FormText(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    TMemoryStream input, binary;
    input.WriteBuffer(text.data(), static_cast<Longint>(text.size()));
    input.SetPosition(0);
    ObjectTextToBinary(input, binary);
    benchmark::DoNotOptimize(binary.Size());
  }
}

}  // namespace

BENCHMARK(BM_ReadFlat)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGrouped)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeFlat)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeGrouped)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteFlatFirstFirst)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSameText)->Arg(1000)->Arg(10000)->Arg(60000)->Unit(benchmark::kMillisecond);
