/*
 * Draws a window's non-client area into its window DC, from the frame inwards: the frame, the
 * caption with its icon, title and buttons, the menu bar and the client edge. The rectangles come
 * from ComputeFrame, worked out anew for each paint, so the picture agrees with what HitTest
 * answers for the same size and styles. The 3D parts are built from one-pixel rings in system
 * colours. Later steps paint over earlier ones, so their order matters.
 */
#include "window/FramePaint.h"

#include <win/WinGdi.h>
#include <win/WinUserDraw.h>

#include <cstring>

#include "MenuBridge.h"
#include "window/NonClient.h"
#include "window/Window.h"

namespace win::detail {

namespace {

void Fill(HDC dc, RECT r, int color) { FillRect(dc, &r, GetSysColorBrush(color)); }
void Outline(HDC dc, RECT r, int color) { FrameRect(dc, &r, GetSysColorBrush(color)); }

// One ring of a 3D edge: `light` on the top and left, `dark` on the bottom and right.
void Ring(HDC dc, RECT r, int light, int dark) {
  // Right and bottom are exclusive. The light strips stop one pixel short, which leaves the top
  // right and bottom left corners to the dark strips: for a 10 by 10 rectangle the light row
  // covers x 0 to 8 and the dark column takes x 9.
  Fill(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, light);
  Fill(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, light);
  Fill(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, dark);
  Fill(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, dark);
}

// LineTo leaves out the end point, so callers pass a point one step beyond the last pixel they
// want.
void Line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

// The glyphs of the caption buttons, drawn in the button text colour.
void Glyph(HDC dc, const RECT& box, LRESULT kind, bool maximized) {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
  HGDIOBJ old = SelectObject(dc, pen);
  const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  if (kind == HTCLOSE) {
    // Each diagonal is drawn twice, the second time one pixel to the right, which makes the
    // strokes two pixels thick. Both run over the seven rows from cy - 3 to cy + 3.
    for (int t = 0; t < 2; ++t) {
      Line(dc, cx - 4 + t, cy - 3, cx + 3 + t, cy + 4);
      Line(dc, cx + 2 + t, cy - 3, cx - 5 + t, cy + 4);
    }
  } else if (kind == HTMINBUTTON) {
    Fill(dc, RECT{cx - 4, cy + 2, cx + 2, cy + 4}, COLOR_BTNTEXT);
  } else if (kind == HTMAXBUTTON && !maximized) {
    Outline(dc, RECT{cx - 5, cy - 4, cx + 4, cy + 4}, COLOR_BTNTEXT);
    Fill(dc, RECT{cx - 5, cy - 4, cx + 4, cy - 2}, COLOR_BTNTEXT);
  } else if (kind == HTMAXBUTTON) {
    Outline(dc, RECT{cx - 2, cy - 5, cx + 4, cy}, COLOR_BTNTEXT);
    Fill(dc, RECT{cx - 2, cy - 5, cx + 4, cy - 4}, COLOR_BTNTEXT);
    // The back window is already drawn; filling the front one with the face colour hides the part
    // of it that lies behind, before the front outline goes on top.
    Fill(dc, RECT{cx - 5, cy - 2, cx + 1, cy + 4}, COLOR_3DFACE);
    Outline(dc, RECT{cx - 5, cy - 2, cx + 1, cy + 4}, COLOR_BTNTEXT);
    Fill(dc, RECT{cx - 5, cy - 2, cx + 1, cy - 1}, COLOR_BTNTEXT);
  } else if (kind == HTHELP) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT r = box;
    DrawTextA(dc, "?", 1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  // A pen must not be deleted while a DC has it selected, so the old object goes back first.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void Button(HDC dc, const RECT& box, LRESULT kind, bool maximized) {
  Fill(dc, box, COLOR_3DFACE);
  PaintRaisedEdge(dc, box);
  Glyph(dc, box, kind, maximized);
}

// The system-menu icon: a small window, white with a title strip, in a dark outline.
void Icon(HDC dc, const RECT& r) {
  // For a 16 by 16 icon this gives a dark block 14 wide and 12 high, a white inside of 12 by 10
  // and a title strip of three rows.
  const RECT outline{r.left + 1, r.top + 2, r.right - 1, r.bottom - 2};
  Fill(dc, outline, COLOR_WINDOWFRAME);
  Fill(dc, RECT{outline.left + 1, outline.top + 1, outline.right - 1, outline.bottom - 1}, COLOR_WINDOW);
  Fill(dc, RECT{outline.left + 1, outline.top + 1, outline.right - 1, outline.top + 4}, COLOR_ACTIVECAPTION);
}

void Caption(HDC dc, const Window& w, const FrameLayout& f) {
  Fill(dc, f.caption, w.ncActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
  // ComputeFrame ends the caption rectangle one row early; this fills the row that is left.
  Fill(dc, RECT{f.caption.left, f.caption.bottom, f.caption.right, f.caption.bottom + 1}, COLOR_3DFACE);
  if (f.hasIcon) Icon(dc, f.icon);
  LOGFONTA lf{};
  // A negative height asks for the character height in pixels, not the cell height.
  lf.lfHeight = (w.exStyle & WS_EX_TOOLWINDOW) ? -9 : -11;
  lf.lfWeight = FW_BOLD;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(w.ncActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  // The title ends two pixels before the leftmost button. Empty boxes must be skipped: a missing
  // button's rectangle is all zero, and its left edge of 0 would leave the title no room.
  LONG right = f.caption.right;
  for (const RECT* box : {&f.closeBox, &f.maxBox, &f.minBox, &f.helpBox})
    if (!IsRectEmpty(box) && box->left < right) right = box->left;
  RECT text{f.hasIcon ? f.icon.right + 3 : f.caption.left + 2, f.caption.top, right - 2, f.caption.bottom};
  // DT_NOPREFIX keeps an ampersand in the title as it is, instead of underlining the next
  // character.
  DrawTextA(dc, w.text.c_str(), static_cast<int>(w.text.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  DeleteObject(font);
  if (!IsRectEmpty(&f.closeBox)) Button(dc, f.closeBox, HTCLOSE, false);
  if (f.hasMax) Button(dc, f.maxBox, HTMAXBUTTON, (w.style & WS_MAXIMIZE) != 0);
  if (f.hasMin) Button(dc, f.minBox, HTMINBUTTON, false);
  if (f.hasHelp) Button(dc, f.helpBox, HTHELP, false);
}

}  // namespace

// `r` is a copy, so shrinking it for the inner ring does not touch the caller's rectangle.
void PaintRaisedEdge(HDC dc, RECT r) {
  Ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  InflateRect(&r, -1, -1);
  Ring(dc, r, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW);
}

void PaintFrame(HWND hwnd) {
  const Window* w = FindWindowObject(hwnd);
  if (!w || !IsShown(w)) return;
  const int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
  const FrameLayout f = ComputeFrame(*w, width, height);
  HDC dc = GetWindowDC(hwnd);
  if (!dc) return;
  // A window DC has its origin at the window's top left corner, so the screen position plays no
  // part here.
  const RECT whole{0, 0, width, height};
  // A frame of 1 is a plain line. In a thicker one the raised edge takes the two outer pixels, so
  // the face rings start at 2: a sizing frame of 4 gets rings 2 and 3, a dialog frame of 3 only
  // ring 2.
  if (f.frame == 1) {
    FrameRect(dc, &whole, GetSysColorBrush(COLOR_WINDOWFRAME));
  } else if (f.frame > 1) {
    // The face colour between the raised edge and the inside, then the edge itself.
    for (int i = 2; i < f.frame; ++i) {
      RECT ring = whole;
      InflateRect(&ring, -i, -i);
      Ring(dc, ring, COLOR_3DFACE, COLOR_3DFACE);
    }
    PaintRaisedEdge(dc, whole);
  }
  if (f.hasCaption) Caption(dc, *w, f);
  if (!IsRectEmpty(&f.menuBar)) {
    // The menu manager's painter is optional; without it the bar's area still gets the menu
    // colour.
    if (GetMenuBridge().PaintMenuBar)
      GetMenuBridge().PaintMenuBar(hwnd, dc, f.menuBar);
    else
      Fill(dc, f.menuBar, COLOR_MENU);
  }
  // The edge lies just outside the client rectangle. Dark colours on the top and left make it look
  // sunken, the reverse of PaintRaisedEdge.
  if (f.clientEdge) {
    RECT edge{f.client.left - f.clientEdge, f.client.top - f.clientEdge, f.client.right + f.clientEdge,
              f.client.bottom + f.clientEdge};
    Ring(dc, edge, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT);
    InflateRect(&edge, -1, -1);
    Ring(dc, edge, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  }
  ReleaseDC(hwnd, dc);
}

}  // namespace win::detail
