#include "CursorMap.h"

#include <cstring>
#include <iterator>

namespace win::live {

namespace {

// Glyphs of the X cursor font (cursorfont.h); each glyph's mask is the next one.
constexpr int kLeftPtr = 68, kXterm = 152, kWatch = 150, kCrosshair = 34, kUpArrow = 114, kBottomRight = 14,
              kBottomLeft = 12, kHorizontal = 108, kVertical = 116, kFleur = 52, kCircle = 24, kHand = 60,
              kQuestion = 92;

int GlyphOf(HCURSOR cursor) {
  const struct {
    LPCSTR id;
    int glyph;
  } kGlyphs[] = {{IDC_ARROW, kLeftPtr},       {IDC_IBEAM, kXterm},       {IDC_WAIT, kWatch},
                 {IDC_CROSS, kCrosshair},     {IDC_UPARROW, kUpArrow},   {IDC_SIZENWSE, kBottomRight},
                 {IDC_SIZENESW, kBottomLeft}, {IDC_SIZEWE, kHorizontal}, {IDC_SIZENS, kVertical},
                 {IDC_SIZEALL, kFleur},       {IDC_NO, kCircle},         {IDC_HAND, kHand},
                 {IDC_APPSTARTING, kWatch},   {IDC_HELP, kQuestion}};
  for (const auto& g : kGlyphs)
    if (LoadCursorA(nullptr, g.id) == cursor) return g.glyph;
  return kLeftPtr;
}

}  // namespace

CursorMap::~CursorMap() {
  for (const auto& [glyph, cursor] : m_made) xcb_free_cursor(m_connection, cursor);
  if (m_font) xcb_close_font(m_connection, m_font);
}

xcb_cursor_t CursorMap::CursorOf(HCURSOR cursor) {
  const int glyph = GlyphOf(cursor);
  if (auto it = m_made.find(glyph); it != m_made.end()) return it->second;
  if (!m_font) {
    m_font = xcb_generate_id(m_connection);
    static const char kName[] = "cursor";
    xcb_open_font(m_connection, m_font, static_cast<std::uint16_t>(std::strlen(kName)), kName);
  }
  const xcb_cursor_t made = xcb_generate_id(m_connection);
  // Black on white, as the standard X cursors.
  xcb_create_glyph_cursor(m_connection, made, m_font, m_font, static_cast<std::uint16_t>(glyph),
                          static_cast<std::uint16_t>(glyph + 1), 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF);
  m_made[glyph] = made;
  return made;
}

}  // namespace win::live
