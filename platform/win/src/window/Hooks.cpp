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
  unsigned long long order = 0;  // install order: older hooks have smaller numbers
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

// The install numbers of the hooks running now, innermost last. CallNextHookEx goes on below
// the innermost, whatever handle it is given, so a hook that unhooks itself (or another) while
// it runs still passes the message to the older hooks that remain.
std::vector<unsigned long long>& Running() {
  static std::vector<unsigned long long> running;
  return running;
}

Hook* Find(HHOOK hook) { return Table().Find(reinterpret_cast<std::uintptr_t>(hook)); }

// The newest installed hook older than `below`.
HHOOK NextBelow(unsigned long long below) {
  const std::vector<HHOOK>& chain = Chain();
  auto it = std::find_if(chain.rbegin(), chain.rend(), [below](HHOOK h) { return Find(h)->order < below; });
  return it == chain.rend() ? nullptr : *it;
}

LRESULT CallFrom(HHOOK hook, int code, WPARAM wParam, LPARAM lParam) {
  Hook* h = Find(hook);
  if (!h) return 0;
  struct TRunning {
    explicit TRunning(unsigned long long order) { Running().push_back(order); }
    ~TRunning() { Running().pop_back(); }
  } running(h->order);
  return h->proc(code, wParam, lParam);
}

}  // namespace

void RunGetMessageHooks(MSG* msg, bool removed) {
  if (HHOOK first = NextBelow(~0ull))
    CallFrom(first, HC_ACTION, removed ? PM_REMOVE : PM_NOREMOVE, reinterpret_cast<LPARAM>(msg));
}

}  // namespace detail

HHOOK WINAPI SetWindowsHookExA(int idHook, HOOKPROC proc, HINSTANCE, DWORD threadId) {
  // Only thread hooks of the calling thread: a system-wide hook would need a module.
  if (idHook != WH_GETMESSAGE || !proc || threadId != GetCurrentThreadId()) return nullptr;
  static unsigned long long installed = 0;
  auto hook = std::make_unique<detail::Hook>();
  hook->proc = proc;
  hook->order = ++installed;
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

// As on Windows, the handle is not what decides: the chain goes on below the hook that runs.
LRESULT WINAPI CallNextHookEx(HHOOK, int code, WPARAM wParam, LPARAM lParam) {
  const std::vector<unsigned long long>& running = detail::Running();
  HHOOK next = running.empty() ? nullptr : detail::NextBelow(running.back());
  return next ? detail::CallFrom(next, code, wParam, lParam) : 0;
}

}  // namespace win
