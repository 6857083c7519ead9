#include "window/Hooks.h"

#include <win/WinBase.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "HandleTable.h"
#include "ResourceCounts.h"

namespace win {

namespace detail {

namespace {

struct Hook {
  HOOKPROC proc = nullptr;
};

HandleTable<Hook>& Table() {
  static HandleTable<Hook> table(kHook, &GetResourceCounts().user);
  return table;
}

// Install order; the chain runs from the back.
std::vector<HHOOK>& Chain() {
  static std::vector<HHOOK> chain;
  return chain;
}

Hook* Find(HHOOK hook) { return Table().Find(reinterpret_cast<std::uintptr_t>(hook)); }

// The hook to call after `after` (the newest when `after` is null); null at the end.
HHOOK NextInChain(HHOOK after) {
  const std::vector<HHOOK>& chain = Chain();
  auto it = chain.rbegin();
  if (after) {
    it = std::find(chain.rbegin(), chain.rend(), after);
    if (it == chain.rend()) return nullptr;
    ++it;
  }
  return it == chain.rend() ? nullptr : *it;
}

LRESULT CallFrom(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  Hook* h = Find(hook);
  return h ? h->proc(code, wParam, lParam) : 0;
}

}  // namespace

void RunGetMessageHooks(MSG* msg) {
  if (HHOOK first = NextInChain(nullptr)) CallFrom(first, HC_ACTION, PM_REMOVE, reinterpret_cast<LPARAM>(msg));
}

}  // namespace detail

HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  // Only thread hooks of the calling thread: a system-wide hook would need a module.
  if (idHook != WH_GETMESSAGE || !proc || threadId != GetCurrentThreadId()) return nullptr;
  auto hook = std::make_unique<detail::Hook>();
  hook->proc = proc;
  HHOOK handle = reinterpret_cast<HHOOK>(detail::Table().Add(std::move(hook)));
  if (handle) detail::Chain().push_back(handle);
  return handle;
}

BOOL WINAPI UnhookWindowsHookEx(HHOOK hook) {
  if (!detail::Table().Remove(reinterpret_cast<std::uintptr_t>(hook))) return FALSE;
  std::vector<HHOOK>& chain = detail::Chain();
  chain.erase(std::remove(chain.begin(), chain.end(), hook), chain.end());
  return TRUE;
}

LRESULT WINAPI CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  HHOOK next = hook ? detail::NextInChain(hook) : nullptr;
  return next ? detail::CallFrom(next, code, wParam, lParam) : 0;
}

}  // namespace win
