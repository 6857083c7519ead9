// Under Wine the programs of a prefix share one desktop, and so one foreground window: test
// programs run side by side would take activation, and with it the keyboard, from each other.
// Each test program moves to a desktop of its own before it makes a window or a hook.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct OwnDesktop {
  OwnDesktop() {
    char name[32];
    std::snprintf(name, sizeof name, "xev-test-%lu", GetCurrentProcessId());
    HDESK desktop = CreateDesktopA(name, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (!desktop || !SetThreadDesktop(desktop)) {
      std::fprintf(stderr, "cannot move to a desktop of its own (error %lu)\n", GetLastError());
      std::abort();
    }
  }
};

__attribute__((init_priority(101))) const OwnDesktop kOwnDesktop;

}  // namespace
