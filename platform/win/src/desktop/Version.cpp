// The version the system reports, and thread identity.
#include <win/Desktop.h>
#include <win/WinBase.h>

#include <atomic>

namespace win {

namespace {

DWORD& Emulated() {
  static DWORD version = xev::kVersionWindowsNT4;
  return version;
}

}  // namespace

void xev::SetEmulatedVersion(DWORD version) { Emulated() = version; }

DWORD WINAPI GetVersion() { return Emulated(); }

// Small stable numbers, the first thread that asks getting 1.
DWORD WINAPI GetCurrentThreadId() {
  static std::atomic<DWORD> next{1};
  thread_local const DWORD id = next++;
  return id;
}

}  // namespace win
