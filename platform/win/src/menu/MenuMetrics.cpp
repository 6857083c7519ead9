#include "menu/MenuMetrics.h"

#include <algorithm>
#include <cstring>

#include <win/WinUser.h>

#include "gdi/GdiObjects.h"

namespace win::detail {

namespace {

// The fonts are shared by every menu of the process for its whole life, so they are made
// as system objects that stay out of the process's GDI object count.
HFONT MakeMenuFont(LONG weight) {
  LOGFONTA log{};
  log.lfHeight = -11;
  log.lfWeight = weight;
  log.lfCharSet = DEFAULT_CHARSET;
  std::strcpy(log.lfFaceName, "MS Sans Serif");
  return static_cast<HFONT>(AddStockObject(GdiObject{FontObject{log}}));
}

// One memory context for the calls that measure; made and released per call so that it
// never shows in the object count between calls.
struct MeasureDC {
  HDC dc = CreateCompatibleDC(nullptr);
  ~MeasureDC() { DeleteDC(dc); }
};

MenuMetrics ComputeMetrics() {
  MenuMetrics m;
  m.font = MakeMenuFont(FW_NORMAL);
  m.boldFont = MakeMenuFont(FW_BOLD);
  MeasureDC measure;
  HGDIOBJ old = SelectObject(measure.dc, m.font);
  TEXTMETRICA tm{};
  GetTextMetricsA(measure.dc, &tm);
  SelectObject(measure.dc, old);
  m.avgCharWidth = std::max<int>(tm.tmAveCharWidth, 1);
  m.textHeight = tm.tmHeight;
  const int check = GetSystemMetrics(SM_CXMENUCHECK);
  m.checkColumn = check + 4;
  m.arrowColumn = check + 4;
  m.tabGap = 2 * m.avgCharWidth;
  m.textEntryHeight = std::max<int>(tm.tmHeight + 4, GetSystemMetrics(SM_CYMENUCHECK) + 4);
  m.barRowHeight = GetSystemMetrics(SM_CYMENU);
  return m;
}

}  // namespace

const MenuMetrics& GetMenuMetrics() {
  static const MenuMetrics metrics = ComputeMetrics();
  return metrics;
}

SIZE TextExtent(HFONT font, std::string_view text) {
  SIZE size{0, 0};
  if (text.empty()) return size;
  MeasureDC measure;
  HGDIOBJ old = SelectObject(measure.dc, font);
  GetTextExtentPoint32A(measure.dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(measure.dc, old);
  return size;
}

}  // namespace win::detail
