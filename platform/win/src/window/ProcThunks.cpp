// A pool of generated window procedures, each bound at run time to a context and a target.
#include <win/Desktop.h>

#include <array>
#include <utility>
#include <vector>

namespace win::xev {

namespace {

struct Binding {
  void* context = nullptr;
  ProcThunkTarget target = nullptr;
};

std::array<Binding, kProcThunkCount>& Bindings() {
  static std::array<Binding, kProcThunkCount> bindings;
  return bindings;
}

template <std::size_t N>
LRESULT CALLBACK Thunk(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const Binding& b = Bindings()[N];
  return b.target ? b.target(b.context, hwnd, msg, wParam, lParam) : 0;
}

template <std::size_t... N>
constexpr std::array<WNDPROC, sizeof...(N)> MakeThunks(std::index_sequence<N...>) {
  return {&Thunk<N>...};
}

constexpr std::array<WNDPROC, kProcThunkCount> kThunks = MakeThunks(std::make_index_sequence<kProcThunkCount>());

// Free slots, lowest last so that they are handed out from the bottom.
std::vector<int>& FreeSlots() {
  static std::vector<int> slots = [] {
    std::vector<int> s;
    for (int i = kProcThunkCount - 1; i >= 0; --i) s.push_back(i);
    return s;
  }();
  return slots;
}

}  // namespace

WNDPROC AllocateProcThunk(void* context, ProcThunkTarget target) {
  if (!target || FreeSlots().empty()) return nullptr;
  const int slot = FreeSlots().back();
  FreeSlots().pop_back();
  Bindings()[static_cast<std::size_t>(slot)] = Binding{context, target};
  return kThunks[static_cast<std::size_t>(slot)];
}

void FreeProcThunk(WNDPROC proc) {
  for (std::size_t i = 0; i < kThunks.size(); ++i) {
    if (kThunks[i] != proc) continue;
    if (!Bindings()[i].target) return;  // already free
    Bindings()[i] = Binding{};
    FreeSlots().push_back(static_cast<int>(i));
    return;
  }
}

}  // namespace win::xev
