// The desktop: its size, the composed screen, what changed on it, and captures.
//
// Nothing is composed until someone reads the screen (a capture, a screen context's pixels,
// a presenter). What changed since then is found in one pass over the top-level windows: the
// rectangles their painting recorded in their stores, and, against the windows shown at the
// last pass, every window that appeared, went, moved, changed size or changed place in the
// stacking order. Only those rectangles are composed again.
#include "desktop/Screen.h"

#include <win/Desktop.h>
#include <win/Png.h>
#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <algorithm>

#include "Damage.h"
#include "gdi/Color.h"
#include "gdi/DeviceContext.h"
#include "window/Paint.h"
#include "window/Window.h"

namespace win {

namespace detail {

namespace {

// A top-level window as it was shown at the last pass.
struct ShownWindow {
  HWND hwnd = nullptr;
  RECT rect{0, 0, 0, 0};
};

struct DesktopState {
  SIZE size{xev::kDefaultDesktopWidth, xev::kDefaultDesktopHeight};
  Surface screen;
  std::vector<ShownWindow> shown;  // from the top of the z-order down
  DamageList toCompose;            // what the screen must compose again
  DamageList toPresent;            // what changed since a presenter last asked
  DamageList screenWrites;         // drawing through screen contexts: shown, never composed over
};

DesktopState& State() {
  static DesktopState state;
  return state;
}

bool Composed(const Window* w) { return w && (w->style & WS_VISIBLE) && !(w->style & WS_MINIMIZE); }

void Damage(DesktopState& s, RECT r) {
  const RECT screen{0, 0, s.size.cx, s.size.cy};
  IntersectRect(&r, &r, &screen);
  s.toCompose.Add(r);
  s.toPresent.Add(r);
}

const ShownWindow* FindShown(const std::vector<ShownWindow>& list, HWND hwnd) {
  for (const ShownWindow& each : list)
    if (each.hwnd == hwnd) return &each;
  return nullptr;
}

// The windows shown in both lists at the same place, in stacking order.
std::vector<const ShownWindow*> Kept(const std::vector<ShownWindow>& list, const std::vector<ShownWindow>& other) {
  std::vector<const ShownWindow*> kept;
  for (const ShownWindow& each : list)
    if (const ShownWindow* there = FindShown(other, each.hwnd); there && EqualRect(&there->rect, &each.rect))
      kept.push_back(&each);
  return kept;
}

void DamageChangedWindows(DesktopState& s, const std::vector<ShownWindow>& now) {
  for (const ShownWindow& was : s.shown) {
    const ShownWindow* is = FindShown(now, was.hwnd);
    if (is && EqualRect(&is->rect, &was.rect)) continue;
    Damage(s, was.rect);
    if (is) Damage(s, is->rect);
  }
  for (const ShownWindow& is : now)
    if (!FindShown(s.shown, is.hwnd)) Damage(s, is.rect);
  // A window that changed place in the stacking order changes where it overlaps others.
  const std::vector<const ShownWindow*> before = Kept(s.shown, now);
  const std::vector<const ShownWindow*> after = Kept(now, s.shown);
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    if (before[i]->hwnd != after[i]->hwnd) {
      Damage(s, before[i]->rect);
      Damage(s, after[i]->rect);
    }
}

// Gathers what changed since the last pass into the two lists.
void CollectDamage() {
  DesktopState& s = State();
  if (s.screen.width != s.size.cx || s.screen.height != s.size.cy) {
    s.screen = Surface(s.size.cx, s.size.cy);
    s.screen.damage = &s.screenWrites;
    s.shown.clear();
    Damage(s, RECT{0, 0, s.size.cx, s.size.cy});
  }
  std::vector<ShownWindow> now;
  for (HWND hwnd : TopLevelOrder()) {
    Window* w = FindWindowObject(hwnd);
    if (!w) continue;
    if (!Composed(w)) {
      w->damage.Clear();
      continue;
    }
    now.push_back(ShownWindow{hwnd, w->rect});
    for (RECT r : w->damage.Take()) {
      OffsetRect(&r, w->rect.left, w->rect.top);
      Damage(s, r);
    }
  }
  DamageChangedWindows(s, now);
  s.shown = std::move(now);
  s.toPresent.Add(s.screenWrites);
  s.screenWrites.Clear();
}

// Copies the part of `source` inside `area` (target coordinates) to `target`, with the
// source's top-left corner at (x, y).
void Blit(const Surface& source, Surface& target, int x, int y, const RECT& area) {
  const int x0 = std::max<int>({0, x, area.left});
  const int x1 = std::min<int>({target.width, x + source.width, area.right});
  if (x0 >= x1) return;
  const int y0 = std::max<int>({0, y, area.top});
  const int y1 = std::min<int>({target.height, y + source.height, area.bottom});
  for (int ty = y0; ty < y1; ++ty)
    std::copy(source.Row(ty - y) + (x0 - x), source.Row(ty - y) + (x1 - x), target.Row(ty) + x0);
}

void ComposeArea(DesktopState& s, const RECT& area) {
  const std::uint32_t background = ToPixel(GetSysColor(COLOR_BACKGROUND));
  for (int y = area.top; y < area.bottom; ++y)
    std::fill(s.screen.Row(y) + area.left, s.screen.Row(y) + area.right, background);
  for (auto it = s.shown.rbegin(); it != s.shown.rend(); ++it) {
    if (it->rect.right <= area.left || it->rect.left >= area.right || it->rect.bottom <= area.top ||
        it->rect.top >= area.bottom)
      continue;
    Window* w = FindWindowObject(it->hwnd);
    Blit(*BackingStore(w), s.screen, it->rect.left, it->rect.top, area);
  }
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
  Blit(*store, *out, topRect.left - r.left, topRect.top - r.top, RECT{0, 0, out->width, out->height});
  return true;
}

void PrepareScreen() { ComposeScreen(); }

}  // namespace

Surface& ComposeScreen() {
  DesktopState& s = State();
  CollectDamage();
  for (const RECT& area : s.toCompose.Take()) ComposeArea(s, area);
  return s.screen;
}

void ForgetScreen() {
  DesktopState& s = State();
  s.screen = Surface();
  s.shown.clear();
  s.toCompose.Clear();
  s.toPresent.Clear();
  s.screenWrites.Clear();
}

HDC CreateScreenDC() {
  const SIZE size = State().size;
  const HDC dc = CreateSurfaceDC(&State().screen, POINT{0, 0}, RECT{0, 0, size.cx, size.cy});
  if (DeviceContext* context = FindDC(dc)) {
    context->deviceSize = size;
    context->prepare = &PrepareScreen;
  }
  return dc;
}

}  // namespace detail

namespace xev {

BOOL SetDesktopSize(int width, int height) {
  if (width < 1 || height < 1 || width > 8192 || height > 8192) return FALSE;
  detail::State().size = SIZE{width, height};
  return TRUE;
}

SIZE GetDesktopSize() { return detail::State().size; }

ScreenPixels ComposedScreen() {
  const detail::Surface& screen = detail::ComposeScreen();
  return ScreenPixels{screen.pixels.data(), screen.width, screen.height};
}

std::vector<RECT> TakeScreenDamage() {
  detail::CollectDamage();
  return detail::State().toPresent.Take();
}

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
