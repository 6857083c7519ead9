// The test desktop on the real API: the screen is composed from the top-level windows' own
// device contexts (under Wine's null graphics driver the screen DC is blank, but each window
// keeps its pixels), and a reset destroys the thread's windows and empties its queue.
#include <win/Desktop.h>
#include <win/Png.h>
#include <win/WinGdi.h>

#include <algorithm>
#include <vector>

#include "Input32.h"

namespace win::xev {

namespace {

SIZE& DesktopSize() {
  static SIZE size{kDefaultDesktopWidth, kDefaultDesktopHeight};
  return size;
}

BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
  return TRUE;
}

// The thread's top-level windows from the top of the z-order down.
std::vector<HWND> ThreadWindows() {
  std::vector<HWND> windows;
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HBITMAP NewScreenBitmap(HDC dc, int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

// Copies a window as it painted itself, frame included, to `origin` of the target.
void CopyWindow(HWND hwnd, HDC target, POINT origin) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  HDC source = GetWindowDC(hwnd);
  BitBlt(target, rect.left - origin.x, rect.top - origin.y, rect.right - rect.left, rect.bottom - rect.top, source, 0,
         0, SRCCOPY);
  ReleaseDC(hwnd, source);
}

// A bitmap of the screen rectangle `area` with the shown windows on it, bottom first.
HBITMAP Compose(const RECT& area, const std::vector<HWND>& windows) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = NewScreenBitmap(screen, area.right - area.left, area.bottom - area.top);
  ReleaseDC(nullptr, screen);
  if (!bitmap) {
    DeleteDC(memory);
    return nullptr;
  }
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT fill{0, 0, area.right - area.left, area.bottom - area.top};
  FillRect(memory, &fill, GetSysColorBrush(COLOR_BACKGROUND));
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if (!IsWindowVisible(*it)) continue;
    UpdateWindow(*it);
    CopyWindow(*it, memory, POINT{area.left, area.top});
  }
  SelectObject(memory, old);
  DeleteDC(memory);
  return bitmap;
}

}  // namespace

BOOL SetDesktopSize(int width, int height) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return FALSE;
  DesktopSize() = SIZE{width, height};
  return TRUE;
}

SIZE GetDesktopSize() { return DesktopSize(); }

void ResetDesktop() {
  detail::InstallInputHooks();
  ClearInput();
  if (GetCapture()) ReleaseCapture();
  EndMenu();
  for (HWND hwnd : ThreadWindows())
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  detail::ResetInput();
  BYTE keys[256] = {};
  SetKeyboardState(keys);
  SetCursorPos(0, 0);
}

HBITMAP CaptureScreen() {
  const SIZE size = DesktopSize();
  return Compose(RECT{0, 0, size.cx, size.cy}, ThreadWindows());
}

HBITMAP CaptureWindow(HWND hwnd) {
  if (!IsWindow(hwnd)) return nullptr;
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  if (rect.right <= rect.left || rect.bottom <= rect.top) return nullptr;
  return Compose(rect, {hwnd});
}

namespace {

bool SaveAndDelete(HBITMAP bitmap, const std::string& path) {
  if (!bitmap) return false;
  const bool saved = SaveBitmapPng(bitmap, path);
  DeleteObject(bitmap);
  return saved;
}

}  // namespace

bool SaveScreenPng(const std::string& path) { return SaveAndDelete(CaptureScreen(), path); }

bool SaveWindowPng(HWND hwnd, const std::string& path) { return SaveAndDelete(CaptureWindow(hwnd), path); }

}  // namespace win::xev
