/*
 * Gives window tests a log of received messages and a desktop that is reset before and after each
 * test. SetUp registers a class whose procedure writes to the log, Framed makes windows of that
 * class, and MessagesOf and Count read the log back. The log is one static shared by the whole
 * program, so a test that wants only later messages clears it after making its windows.
 */
#pragma once
// A window class whose procedure records the messages it gets, and a fresh desktop per test.
#include <gtest/gtest.h>
#include <win/Desktop.h>
#include <win/WinUser.h>

#include <algorithm>
#include <vector>

namespace xevtest {

struct Received {
  win::HWND hwnd;
  win::UINT message;
  win::WPARAM wParam;
  win::LPARAM lParam;
};

inline std::vector<Received>& Log() {
  static std::vector<Received> log;
  return log;
}

inline win::LRESULT CALLBACK RecordingProc(win::HWND hwnd, win::UINT msg, win::WPARAM wParam, win::LPARAM lParam) {
  // Logged before the default handling, so messages that DefWindowProcA sends in turn stand after
  // the one that caused them.
  Log().push_back(Received{hwnd, msg, wParam, lParam});
  return win::DefWindowProcA(hwnd, msg, wParam, lParam);
}

class WindowTest : public testing::Test {
 protected:
  static constexpr const char* kClass = "XevRecordingWindow";

  void SetUp() override {
    win::xev::ResetDesktop();
    win::WNDCLASSA wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = kClass;
    // Without this style a second quick press would arrive as another button-down message.
    wc.style = win::CS_DBLCLKS;
    wc.hCursor = win::LoadCursorA(nullptr, win::IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<win::HBRUSH>(static_cast<win::ULONG_PTR>(5 + 1));  // COLOR_WINDOW + 1
    win::RegisterClassA(&wc);
    Log().clear();
  }

  void TearDown() override {
    win::xev::ResetDesktop();
    win::UnregisterClassA(kClass, nullptr);
    // Cleared last, as the reset above may still send messages to the recording procedure.
    Log().clear();
  }

  static win::HWND Framed(const char* title, int x, int y, int w, int h, win::DWORD style = win::WS_OVERLAPPEDWINDOW) {
    return win::CreateWindowExA(0, kClass, title, style, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
  }

  // The messages of interest that `hwnd` received, in order.
  static std::vector<win::UINT> MessagesOf(win::HWND hwnd, const std::vector<win::UINT>& interesting) {
    std::vector<win::UINT> out;
    for (const Received& r : Log())
      if (r.hwnd == hwnd && std::find(interesting.begin(), interesting.end(), r.message) != interesting.end())
        out.push_back(r.message);
    return out;
  }

  static int Count(win::HWND hwnd, win::UINT message) {
    return static_cast<int>(std::count_if(Log().begin(), Log().end(),
                                          [&](const Received& r) { return r.hwnd == hwnd && r.message == message; }));
  }
};

}  // namespace xevtest
