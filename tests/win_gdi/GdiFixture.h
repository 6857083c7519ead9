#pragma once
// A memory context holding a fresh bitmap, for tests that paint and read pixels back.
#include <win/WinGdi.h>

#include <algorithm>
#include <cstring>

namespace xevtest {

// A font of `face` at `height` (negative: the character height), turned by `escapement` tenths
// of a degree; the caller deletes it.
inline win::HFONT MakeFont(const char* face, win::LONG height, win::LONG escapement = 0,
                           win::LONG weight = win::FW_NORMAL) {
  win::LOGFONTA log{};
  log.lfHeight = height;
  log.lfEscapement = escapement;
  log.lfOrientation = escapement;
  log.lfWeight = weight;
  std::strncpy(log.lfFaceName, face, win::LF_FACESIZE - 1);
  return win::CreateFontIndirectA(&log);
}

class MemoryCanvas {
 public:
  // A colour bitmap filled with `fill`, or a monochrome one (all bits clear).
  MemoryCanvas(int width, int height, win::COLORREF fill = win::RGB(255, 255, 255), bool mono = false)
      : m_width(width), m_height(height) {
    m_dc = win::CreateCompatibleDC(nullptr);
    m_bitmap =
        mono ? win::CreateBitmap(width, height, 1, 1, nullptr) : win::CreateBitmap(width, height, 1, 32, nullptr);
    m_old = win::SelectObject(m_dc, m_bitmap);
    if (!mono) Fill(fill);
  }
  ~MemoryCanvas() {
    win::SelectObject(m_dc, m_old);
    win::DeleteObject(m_bitmap);
    win::DeleteDC(m_dc);
  }
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;

  win::HDC dc() const { return m_dc; }
  win::HBITMAP bitmap() const { return m_bitmap; }
  int width() const { return m_width; }
  int height() const { return m_height; }
  win::COLORREF At(int x, int y) const { return win::GetPixel(m_dc, x, y); }

  void Fill(win::COLORREF color) {
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x) win::SetPixel(m_dc, x, y, color);
  }

  // The rectangle holding every pixel that differs from `background`; empty when none do.
  win::RECT Ink(win::COLORREF background) const {
    win::RECT r{m_width, m_height, 0, 0};
    for (int y = 0; y < m_height; ++y)
      for (int x = 0; x < m_width; ++x)
        if (At(x, y) != background) {
          r.left = std::min<win::LONG>(r.left, x), r.top = std::min<win::LONG>(r.top, y);
          r.right = std::max<win::LONG>(r.right, x + 1), r.bottom = std::max<win::LONG>(r.bottom, y + 1);
        }
    return r;
  }

 private:
  int m_width;
  int m_height;
  win::HDC m_dc;
  win::HBITMAP m_bitmap;
  win::HGDIOBJ m_old;
};

}  // namespace xevtest
