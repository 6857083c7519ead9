#include <vcl/Graphics.h>
#include <win/WinBase.h>
#include <win/WinGdi.h>

#include <cstring>

#include "ToolHandle.h"

namespace vcl {

TFont::TFont() : FName("MS Sans Serif") {}

TFont::~TFont() {
  if (FHandle) win::DeleteObject(FHandle);
}

void TFont::Assign(TPersistent* Source) {
  auto* font = dynamic_cast<TFont*>(Source);
  if (!font) return inherited::Assign(Source);
  if (font == this) return;
  // The same properties make the same font: a handle made from them is kept (only the colour,
  // which is no part of it, may change), and the listeners hear of the assignment all the same.
  const bool sameFont = FHandleMade && MakesTheSameFontAs(font);
  FName = font->FName;
  FHeight = font->FHeight;
  FColor = font->FColor;
  FStyle = font->FStyle;
  FCharset = font->FCharset;
  FPitch = font->FPitch;
  FPixelsPerInch = font->FPixelsPerInch;
  if (sameFont)
    inherited::Changed();
  else
    Changed();
}

void TFont::SetName(const String& Value) {
  if (!Value.empty()) Set(FName, Value);
}
void TFont::SetHeight(Integer Value) { Set(FHeight, Value); }
Integer TFont::Size() const { return -win::MulDiv(FHeight, 72, FPixelsPerInch); }
void TFont::SetSize(Integer Value) { SetHeight(-win::MulDiv(Value, FPixelsPerInch, 72)); }
void TFont::SetColor(TColor Value) {
  // The colour is the canvas's text colour, not part of the GDI font: no new handle is needed,
  // but listeners still hear of it.
  if (FColor == Value) return;
  FColor = Value;
  inherited::Changed();
}
void TFont::SetStyle(TFontStyles Value) { Set(FStyle, Value); }
void TFont::SetCharset(TFontCharset Value) { Set(FCharset, Value); }
void TFont::SetPitch(TFontPitch Value) { Set(FPitch, Value); }

win::HFONT TFont::Handle() {
  if (!FHandle) {
    win::LOGFONTA log{};
    log.lfHeight = FHeight;
    log.lfWeight = FStyle.Contains(fsBold) ? win::FW_BOLD : win::FW_NORMAL;
    log.lfItalic = FStyle.Contains(fsItalic);
    log.lfUnderline = FStyle.Contains(fsUnderline);
    log.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    log.lfCharSet = FCharset;
    log.lfPitchAndFamily = FPitch == fpFixed ? win::FIXED_PITCH : FPitch == fpVariable ? win::VARIABLE_PITCH : 0;
    // A face name longer than LOGFONT holds is cut, as the class library does.
    std::strncpy(log.lfFaceName, FName.c_str(), win::LF_FACESIZE - 1);
    FHandle = win::CreateFontIndirectA(&log);
    if (!FHandle) OutOfResources();
    FHandleMade = true;
  }
  return FHandle;
}

void TFont::SetHandle(win::HFONT Value) {
  win::LOGFONTA log{};
  if (Value && win::GetObjectA(Value, sizeof log, &log) != sizeof log) throw EInvalidGraphic("Invalid font handle");
  if (Value) {
    FName = String(log.lfFaceName, strnlen(log.lfFaceName, win::LF_FACESIZE));
    FHeight = log.lfHeight;
    FStyle = {};
    if (log.lfWeight >= win::FW_BOLD) FStyle.Include(fsBold);
    if (log.lfItalic) FStyle.Include(fsItalic);
    if (log.lfUnderline) FStyle.Include(fsUnderline);
    if (log.lfStrikeOut) FStyle.Include(fsStrikeOut);
    FCharset = log.lfCharSet;
    win::BYTE pitch = log.lfPitchAndFamily & 3;
    FPitch = pitch == win::FIXED_PITCH ? fpFixed : pitch == win::VARIABLE_PITCH ? fpVariable : fpDefault;
  }
  FHandleMade = false;
  graphics::ReplaceToolHandle(FHandle, Value, [this] { inherited::Changed(); });
}

void TFont::Changed() {
  FHandleMade = false;
  graphics::ReplaceToolHandle(FHandle, {}, [this] { inherited::Changed(); });
}

}  // namespace vcl
