/*
 * Works out where the parts of a window's frame lie and answers hit tests from that layout.
 * ComputeFrame goes from the top down through frame, caption, menu bar and client edge, and gives
 * what remains to the client area. Its rectangles are relative to the window's top left corner, so
 * HitTest first brings the screen point into that space. UpdateClientArea stores the client
 * rectangle in the window and has to run again after a change that alters the layout.
 * AdjustWindowRectEx goes the opposite way and must be kept in step with ComputeFrame.
 */
#include "window/NonClient.h"

#include <algorithm>

#include "MenuBridge.h"
#include "window/Window.h"

namespace win::detail {

namespace {

int CaptionHeight(DWORD exStyle) {
  return GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
}

}  // namespace

int FrameThickness(DWORD style, DWORD exStyle) {
  // The order decides when styles are combined. WS_CAPTION contains both WS_BORDER and
  // WS_DLGFRAME, so a window with a caption and no sizing frame gets 3, not 1. The horizontal
  // metric serves for all four sides, as the vertical ones are equal.
  if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return GetSystemMetrics(SM_CXDLGFRAME);
  if (style & WS_BORDER) return GetSystemMetrics(SM_CXBORDER);
  return 0;
}

FrameLayout ComputeFrame(const Window& w, int width, int height) {
  FrameLayout f;
  f.frame = FrameThickness(w.style, w.exStyle);
  int top = f.frame;
  // WS_CAPTION is two bits, and both must be set; a test for non-zero would give a caption to a
  // window that has only a border.
  if ((w.style & WS_CAPTION) == WS_CAPTION) {
    const bool tool = (w.exStyle & WS_EX_TOOLWINDOW) != 0;
    const int captionHeight = CaptionHeight(w.exStyle);
    f.hasCaption = true;
    // The caption's last row is a separator line in the face colour.
    f.caption = RECT{f.frame, top, width - f.frame, top + captionHeight - 1};
    const int boxW = GetSystemMetrics(tool ? SM_CXSMSIZE : SM_CXSIZE) - 2;
    // An ordinary button comes out 16 by 14, one in a tool window 10 by 10.
    const int boxH = captionHeight - 5;
    const int boxTop = top + 2;
    // The right edge for the next button, moving left as they are placed. With a width of 200 and
    // a frame of 4 it starts at 194: close takes 178 to 194, maximize 160 to 176 and minimize 144
    // to 160.
    int right = width - f.frame - 2;
    if (w.style & WS_SYSMENU) {
      f.closeBox = RECT{right - boxW, boxTop, right, boxTop + boxH};
      right -= boxW + 2;
      f.hasMin = (w.style & WS_MINIMIZEBOX) && !tool;
      f.hasMax = (w.style & WS_MAXIMIZEBOX) && !tool;
      if (f.hasMax || f.hasMin) {
        // Minimize and maximize sit side by side; a missing one is drawn disabled in Windows,
        // here its place stays empty.
        f.maxBox = RECT{right - boxW, boxTop, right, boxTop + boxH};
        f.minBox = RECT{right - 2 * boxW, boxTop, right - boxW, boxTop + boxH};
        if (!f.hasMax) f.maxBox = RECT{0, 0, 0, 0};
        if (!f.hasMin) f.minBox = RECT{0, 0, 0, 0};
      } else if (w.exStyle & WS_EX_CONTEXTHELP) {
        // The help button takes the maximize button's place, so it appears only when neither of
        // the other two is there.
        f.hasHelp = true;
        f.helpBox = RECT{right - boxW, boxTop, right, boxTop + boxH};
      }
      if (!tool) {
        const int icon = GetSystemMetrics(SM_CXSMICON);
        f.hasIcon = true;
        // Centred in the caption without its separator row: (18 - 16) / 2 puts the icon one row
        // below the top.
        f.icon = RECT{f.frame + 1, top + (captionHeight - 1 - icon) / 2, f.frame + 1 + icon,
                      top + (captionHeight - 1 - icon) / 2 + icon};
      }
    }
    top += captionHeight;
  }
  if (!w.IsChild()) {
    const MenuBridge& bridge = GetMenuBridge();
    // The bridge gets the width inside the frame, as the bar's height may depend on it. Without
    // the function there is no bar.
    const int bar = bridge.MenuBarHeight ? bridge.MenuBarHeight(w.self, width - 2 * f.frame) : 0;
    if (bar > 0) {
      f.menuBar = RECT{f.frame, top, width - f.frame, top + bar};
      top += bar;
    }
  }
  f.clientEdge = (w.exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0;
  const int inset = f.frame + f.clientEdge;
  // The limits keep a tiny window's client area empty instead of inside out: with a width of 6 and
  // an inset of 4, right would be 2 but becomes 4. The bottom follows separately because it needs
  // the finished top.
  f.client = RECT{inset, top + f.clientEdge, std::max(inset, width - inset), 0};
  f.client.bottom = std::max(f.client.top, height - inset);
  return f;
}

LRESULT HitTest(const Window& w, POINT screen) {
  const RECT r = ScreenRect(&w);
  if (!PtInRect(&r, screen)) return HTNOWHERE;
  const POINT p{screen.x - r.left, screen.y - r.top};
  const int width = r.right - r.left;
  const int height = r.bottom - r.top;
  const FrameLayout f = ComputeFrame(w, width, height);
  if (PtInRect(&f.client, p)) return HTCLIENT;
  if (f.hasCaption) {
    // The icon and buttons lie inside the caption rectangle, so they must be tested before it.
    if (f.hasIcon && PtInRect(&f.icon, p)) return HTSYSMENU;
    if (PtInRect(&f.closeBox, p)) return HTCLOSE;
    if (f.hasMax && PtInRect(&f.maxBox, p)) return HTMAXBUTTON;
    if (f.hasMin && PtInRect(&f.minBox, p)) return HTMINBUTTON;
    if (f.hasHelp && PtInRect(&f.helpBox, p)) return HTHELP;
    if (PtInRect(&f.caption, p)) return HTCAPTION;
  }
  if (PtInRect(&f.menuBar, p)) return HTMENU;
  const bool inFrame = p.x < f.frame || p.y < f.frame || p.x >= width - f.frame || p.y >= height - f.frame;
  if (inFrame && (w.style & WS_THICKFRAME)) {
    // Corners reach as far along the edges as a caption is high, as Windows' do.
    const int corner = GetSystemMetrics(SM_CYCAPTION) + f.frame;
    const bool left = p.x < corner, right = p.x >= width - corner;
    const bool top = p.y < corner, bottom = p.y >= height - corner;
    // With a frame of 4 a corner reaches 23 pixels. In a large enough window the point (10, 2)
    // gives HTTOPLEFT, (100, 2) HTTOP, and (1, 10) HTTOPLEFT again, from the left side.
    if (p.y < f.frame) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (p.y >= height - f.frame) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (p.x < f.frame) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  // What is left over: a frame that can't be sized, the client edge and the caption's separator
  // row.
  return HTBORDER;
}

void UpdateClientArea(Window& w) {
  w.client = ComputeFrame(w, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top).client;
}

}  // namespace win::detail

namespace win {

// The same layout as ComputeFrame, worked back from a client rectangle; a menu bar counts as
// one row.
BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  const int frame = detail::FrameThickness(style, exStyle);
  const int edge = (exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : 0;
  // For a client area of 300 by 200 at the origin, with caption, sizing frame and menu, the top
  // grows by 4 + 19 + 19 = 42 and the result is (-4, -42, 304, 204).
  int top = frame + edge;
  if ((style & WS_CAPTION) == WS_CAPTION) top += detail::CaptionHeight(exStyle);
  if (menu) top += GetSystemMetrics(SM_CYMENU);
  rect->left -= frame + edge;
  rect->right += frame + edge;
  rect->top -= top;
  rect->bottom += frame + edge;
  return TRUE;
}

}  // namespace win
