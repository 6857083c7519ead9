// The desktop: its size, the composed screen and captures.
#include "desktop/Screen.h"

#include <win/Desktop.h>
#include <win/Png.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <algorithm>

#include "gdi/Color.h"
#include "window/Paint.h"
#include "window/Window.h"

namespace win {

namespace detail {

namespace {

struct DesktopState {
  SIZE size{xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight};
  Surface screen;
};

DesktopState& State() {
  static DesktopState state;
  return state;
}

// Copies `source` to `target` with its top-left corner at (x, y), cut to the target.
void Blit(const Surface& source, Surface& target, int x, int y) {
  const int x0 = std::max(0, x), x1 = std::min(target.width, x + source.width);
  if (x0 >= x1) return;
  for (int ty = std::max(0, y); ty < std::min(target.height, y + source.height); ++ty)
    std::copy(source.Row(ty - y) + (x0 - x), source.Row(ty - y) + (x1 - x), target.Row(ty) + x0);
}

HBITMAP BitmapOf(const Surface& s) {
  return CreateBitmap(s.width, s.height, 1, 32, s.pixels.empty() ? nullptr : s.pixels.data());
}

// What the window painted: its part of the top-level window's store.
bool WindowPixels(HWND hwnd, Surface* out) {
  Window* w = FindWindowObject(hwnd);
  Window* top = TopLevelOf(w);
  if (!top) return false;
  const Surface* store = BackingStore(top);
  const RECT topRect = ScreenRect(top);
  const RECT r = ScreenRect(w);
  *out = Surface(r.right - r.left, r.bottom - r.top, ToPixel(GetSysColor(COLOR_3DFACE)));
  Blit(*store, *out, topRect.left - r.left, topRect.top - r.top);
  return true;
}

}  // namespace

Surface& ComposeScreen() {
  DesktopState& s = State();
  if (s.screen.width != s.size.cx || s.screen.height != s.size.cy) s.screen = Surface(s.size.cx, s.size.cy);
  std::fill(s.screen.pixels.begin(), s.screen.pixels.end(), ToPixel(GetSysColor(COLOR_BACKGROUND)));
  const std::vector<HWND>& order = TopLevelOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Window* w = FindWindowObject(*it);
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_MINIMIZE)) continue;
    Blit(*BackingStore(w), s.screen, w->rect.left, w->rect.top);
  }
  return s.screen;
}

}  // namespace detail

namespace xev {

BOOL SetDesktopSize(int width, int height) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return FALSE;
  detail::State().size = SIZE{width, height};
  return TRUE;
}

SIZE GetDesktopSize() { return detail::State().size; }

HBITMAP CaptureScreen() { return detail::BitmapOf(detail::ComposeScreen()); }

HBITMAP CaptureWindow(HWND hwnd) {
  detail::Surface pixels;
  return detail::WindowPixels(hwnd, &pixels) ? detail::BitmapOf(pixels) : nullptr;
}

bool SaveScreenPng(const std::string& path) {
  const detail::Surface& screen = detail::ComposeScreen();
  return WritePng(path, screen.width, screen.height, screen.pixels);
}

bool SaveWindowPng(HWND hwnd, const std::string& path) {
  detail::Surface pixels;
  return detail::WindowPixels(hwnd, &pixels) && WritePng(path, pixels.width, pixels.height, pixels.pixels);
}

}  // namespace xev

}  // namespace win
