#pragma once
// The class library's graphics: colours, the drawing tools (font, brush, pen), the canvas that
// paints with them onto a device context, and bitmaps with their BMP and PNG files.
//
// A tool makes its GDI object lazily from its properties and remakes it after a change; every
// change fires OnChange, which is how a canvas learns to select the new object before it draws
// again. A bitmap's canvas is a memory device context holding the bitmap.
//
// Bitmap size limits: a bitmap is at most MaxBitmapSide pixels wide and high and at most
// MaxBitmapPixels pixels in all (256 MiB of 32-bit pixels); a file asking for more is refused with
// EInvalidGraphic, as is corrupt or truncated BMP or PNG data.
#include <cstdint>
#include <memory>

#include <vcl/Classes.h>
#include <vcl/Closure.h>
#include <vcl/Sets.h>
#include <vcl/Streams.h>
#include <vcl/System.h>
#include <vcl/TypInfo.h>
#include <win/WinDef.h>

namespace vcl {

// ---- Colours -------------------------------------------------------------------------------

// An RGB value (0x00BBGGRR), a system colour (0x80000000 + COLOR_x) or one of the special values.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clSystemColor = 0x80000000;
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

// A system colour becomes its current RGB value (GetSysColor); every other value stays as it is.
TColor ColorToRGB(TColor Color);
// The published type of colour properties: form files and the object inspector show the colour
// identifiers ("clNavy") through it.
const TTypeInfo* TColorTypeInfo();
// The identifier of a named colour ("clNavy"); false for a colour without a name.
bool ColorToIdent(TColor Color, String& Ident);
// The colour of an identifier, in any letter case; false for an unknown identifier.
bool IdentToColor(const String& Ident, TColor& Color);
// The identifier, or "$00BBGGRR" for a colour without a name.
String ColorToString(TColor Color);
// An identifier or a number; anything else raises EConvertError.
TColor StringToColor(const String& S);

// ---- Drawing tools -----------------------------------------------------------------------

// The base of the drawing tools: a change fires OnChange with the tool as Sender.
class TGraphicsObject : public TPersistent {
  XEV_CLASS(TGraphicsObject, TPersistent)
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
XEV_ENUM_TYPEINFO(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
XEV_ENUM_TYPEINFO(TFontPitch, fpDefault, fpVariable, fpFixed)
using TFontCharset = Byte;
// The published type of a font's Charset: form files show the character set names
// ("DEFAULT_CHARSET", "RUSSIAN_CHARSET") through it, and a number for a set without a name.
const TTypeInfo* TFontCharsetTypeInfo();
bool CharsetToIdent(TFontCharset Charset, String& Ident);
// In any letter case; false for an unknown name.
bool IdentToCharset(const String& Ident, TFontCharset& Charset);

class TFont : public TGraphicsObject {
  XEV_CLASS(TFont, TGraphicsObject)
  static void DescribeProperties(TPropertyListBuilder& B);
  // The class library's default font: "MS Sans Serif", 8 points (Height -11 at 96 dpi).
  TFont();
  ~TFont() override;
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  void Assign(TPersistent* Source) override;

  const String& Name() const { return FName; }
  void SetName(const String& Value);
  // Height in pixels, negative for the character height without internal leading, as LOGFONT.
  Integer Height() const { return FHeight; }
  void SetHeight(Integer Value);
  // Size in points: -MulDiv(Height, 72, PixelsPerInch).
  Integer Size() const;
  void SetSize(Integer Value);
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset Value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch Value);
  Integer PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(Integer Value) { FPixelsPerInch = Value; }
  // Whether Other's properties make the same GDI font (the colour is no part of it).
  bool MakesTheSameFontAs(const TFont* Other) const {
    return FName == Other->FName && FHeight == Other->FHeight && FStyle == Other->FStyle &&
           FCharset == Other->FCharset && FPitch == Other->FPitch;
  }

  // The HFONT of the current properties, made on first use. SetHandle takes over a font made
  // elsewhere (it is deleted with this object or at the next change) and reads its properties.
  win::HFONT Handle();
  void SetHandle(win::HFONT Value);

 protected:
  void Changed() override;

 private:
  void Set(auto& Field, auto Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
  }

  String FName;
  Integer FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
  TFontCharset FCharset = 1;  // DEFAULT_CHARSET
  TFontPitch FPitch = fpDefault;
  Integer FPixelsPerInch = 96;
  win::HFONT FHandle = nullptr;
  // Whether FHandle was made from the properties (not taken over by SetHandle).
  bool FHandleMade = false;
};

enum TBrushStyle { bsSolid, bsClear };
XEV_ENUM_TYPEINFO(TBrushStyle, bsSolid, bsClear)

class TBrush : public TGraphicsObject {
  XEV_CLASS(TBrush, TGraphicsObject)
  static void DescribeProperties(TPropertyListBuilder& B);
  TBrush() = default;
  ~TBrush() override;
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;

  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value);
  // A solid brush of ColorToRGB(Color), or the hollow stock brush for bsClear.
  win::HBRUSH Handle();

 protected:
  void Changed() override;

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  win::HBRUSH FHandle = nullptr;
};

enum TPenStyle { psSolid, psClear };
XEV_ENUM_TYPEINFO(TPenStyle, psSolid, psClear)

class TPen : public TGraphicsObject {
  XEV_CLASS(TPen, TGraphicsObject)
  static void DescribeProperties(TPropertyListBuilder& B);
  TPen() = default;
  ~TPen() override;
  TPen(const TPen&) = delete;
  TPen& operator=(const TPen&) = delete;

  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  Integer Width() const { return FWidth; }
  void SetWidth(Integer Value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle Value);
  win::HPEN Handle();

 protected:
  void Changed() override;

 private:
  TColor FColor = clBlack;
  Integer FWidth = 1;
  TPenStyle FStyle = psSolid;
  win::HPEN FHandle = nullptr;
};

// ---- Canvas ------------------------------------------------------------------------------

struct TRect : win::RECT {
  TRect() : win::RECT{0, 0, 0, 0} {}
  TRect(win::LONG ALeft, win::LONG ATop, win::LONG ARight, win::LONG ABottom)
      : win::RECT{ALeft, ATop, ARight, ABottom} {}
  TRect(const win::RECT& R) : win::RECT(R) {}
  win::LONG Width() const { return right - left; }
  win::LONG Height() const { return bottom - top; }
};

inline TRect Rect(win::LONG Left, win::LONG Top, win::LONG Right, win::LONG Bottom) {
  return TRect(Left, Top, Right, Bottom);
}

struct TPoint : win::POINT {
  TPoint() : win::POINT{0, 0} {}
  TPoint(win::LONG AX, win::LONG AY) : win::POINT{AX, AY} {}
};

using TCopyMode = win::DWORD;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmMergeCopy = 0x00C000CA;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmPatCopy = 0x00F00021;
constexpr TCopyMode cmPatPaint = 0x00FB0A09;
constexpr TCopyMode cmPatInvert = 0x005A0049;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

class TGraphic;

// Paints onto a device context with its Font, Brush and Pen. The tools are selected into the
// context when an operation needs them (and again after they change); reading Handle selects all
// three, so that GDI calls made on Handle use them too. A plain canvas draws on the context given
// to SetHandle; it neither makes nor frees contexts. OnChanging and OnChange bracket each drawing
// operation.
class TCanvas : public TPersistent {
  XEV_CLASS(TCanvas, TPersistent)
  TCanvas();
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // Raises EInvalidOperation "Canvas does not allow drawing" when there is no context.
  win::HDC Handle();
  void SetHandle(win::HDC Value);
  bool HandleAllocated() const { return FHandle != nullptr; }

  TFont* Font() const { return &FFont; }
  TBrush* Brush() const { return &FBrush; }
  TPen* Pen() const { return &FPen; }
  // These copy the tool's properties; the canvas keeps its own tools.
  void SetFont(TFont* Value) { FFont.Assign(Value); }
  void SetBrush(TBrush* Value) { FBrush.Assign(Value); }
  void SetPen(TPen* Value) { FPen.Assign(Value); }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode Value) { FCopyMode = Value; }
  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(TPoint Value) { MoveTo(Value.x, Value.y); }

  void FillRect(const TRect& Rect);
  void MoveTo(Integer X, Integer Y);
  // A line from PenPos to (X, Y), without (X, Y) itself; PenPos becomes (X, Y).
  void LineTo(Integer X, Integer Y);
  // The outline in the pen, the inside filled with the brush; right and bottom are exclusive.
  void Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2);
  // Text at (X, Y) in the font; an opaque brush fills its cell. PenPos moves to its end.
  void TextOut(Integer X, Integer Y, const String& Text);
  // TextOut clipped to Rect; an opaque brush fills Rect first.
  void TextRect(const TRect& Rect, Integer X, Integer Y, const String& Text);
  win::SIZE TextExtent(const String& Text);
  Integer TextWidth(const String& Text) { return TextExtent(Text).cx; }
  Integer TextHeight(const String& Text) { return TextExtent(Text).cy; }
  // CLR_INVALID (0xFFFFFFFF) outside the drawing surface.
  TColor Pixels(Integer X, Integer Y);
  void SetPixels(Integer X, Integer Y, TColor Value);
  // Copies Source of Canvas to Dest with CopyMode, stretching when the sizes differ.
  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);
  void Draw(Integer X, Integer Y, TGraphic* Graphic);
  void StretchDraw(const TRect& Rect, TGraphic* Graphic);

  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;
  // Fire OnChanging and OnChange; drawing done through Handle calls them itself.
  void Changing();
  void Changed();

 protected:
  // Makes a context when Handle is read without one; the plain canvas has none to make.
  virtual void CreateHandle();
  // Selects the context's own objects again and forgets the context, which it returns.
  win::HDC ReleaseContext();
  // The context as it is, without selecting the tools; null when there is none yet.
  win::HDC CurrentHandle() const { return FHandle; }

 private:
  enum : unsigned { kFontValid = 1, kBrushValid = 2, kPenValid = 4, kAllValid = 7 };
  void RequiredState(unsigned State);
  void ToolChanged(TObject* Sender);

  win::HDC FHandle = nullptr;
  unsigned FState = 0;
  // Parts of the canvas (a canvas is made for every owner-drawn entry); a const canvas hands
  // them out for change as the class library does.
  mutable TFont FFont;
  mutable TBrush FBrush;
  mutable TPen FPen;
  TCopyMode FCopyMode = cmSrcCopy;
  TPoint FPenPos;
  // The context's own objects, put back when the context is released.
  win::HGDIOBJ FStockFont = nullptr;
  win::HGDIOBJ FStockBrush = nullptr;
  win::HGDIOBJ FStockPen = nullptr;
};

// ---- Graphics and bitmaps ----------------------------------------------------------------

// A picture that can draw itself and live in a stream or a file. A change fires OnChange.
class TGraphic : public TPersistent {
  XEV_CLASS(TGraphic, TPersistent)
  virtual Integer Width() const = 0;
  virtual Integer Height() const = 0;
  virtual void SetWidth(Integer Value) = 0;
  virtual void SetHeight(Integer Value) = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  virtual void LoadFromStream(TStream& Stream) = 0;
  virtual void SaveToStream(TStream& Stream) = 0;
  void LoadFromFile(const String& FileName);
  virtual void SaveToFile(const String& FileName);

  TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  // The picture as the binary value Data of a form file.
  void DefineProperties(TFiler* Filer) override;
  virtual void Draw(TCanvas* Canvas, const TRect& Rect) = 0;
  virtual void Changed();

 private:
  bool FTransparent = false;
};

enum TTransparentMode { tmAuto, tmFixed };

class TBitmapCanvas;

// A 32-bit colour or 1-bit monochrome bitmap. A new or resized bitmap is filled with its canvas's
// brush colour (white unless changed). Files are read as BMP or PNG by their content; SaveToStream
// writes BMP, SavePngToStream PNG, and SaveToFile chooses PNG for a ".png" name, BMP otherwise.
class TBitmap : public TGraphic {
  XEV_CLASS(TBitmap, TGraphic)
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  // Copies a bitmap's picture and attributes; nullptr empties this one.
  void Assign(TPersistent* Source) override;

  Integer Width() const override { return FWidth; }
  Integer Height() const override { return FHeight; }
  void SetWidth(Integer Value) override { SetSize(Value, FHeight); }
  void SetHeight(Integer Value) override { SetSize(FWidth, Value); }
  // Keeps the picture at the top left; raises EInvalidGraphic beyond the size limits.
  void SetSize(Integer AWidth, Integer AHeight);

  TCanvas* Canvas();
  // The HBITMAP, 0 when empty. Reading it frees the canvas's context, so that the handle can be
  // selected into another one.
  win::HBITMAP Handle();
  // Takes over a bitmap made elsewhere; 0 empties this one.
  void SetHandle(win::HBITMAP Value);
  // Gives the handle away (the caller deletes it) and leaves this bitmap empty.
  win::HBITMAP ReleaseHandle();

  bool Monochrome() const { return FMonochrome; }
  // To monochrome: the pixels of the canvas's brush colour become white (set), all others black,
  // by Windows' colour to monochrome rule with that colour as the background colour. Back to
  // colour: black and white stay as they are.
  void SetMonochrome(bool Value);

  // tmAuto takes the colour of the bottom-left pixel; SetTransparentColor switches to tmFixed.
  TColor TransparentColor();
  void SetTransparentColor(TColor Value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode Value);

  void LoadFromStream(TStream& Stream) override;
  void SaveToStream(TStream& Stream) override;
  void SavePngToStream(TStream& Stream);
  void SaveToFile(const String& FileName) override;

 protected:
  void Draw(TCanvas* Canvas, const TRect& Rect) override;

 private:
  friend class TBitmapCanvas;
  void Replace(win::HBITMAP Handle, Integer AWidth, Integer AHeight, bool AMonochrome);
  void FreeContext();
  void CanvasChanged(TObject* Sender);

  win::HBITMAP FHandle = nullptr;
  Integer FWidth = 0;
  Integer FHeight = 0;
  bool FMonochrome = false;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  std::unique_ptr<TBitmapCanvas> FCanvas;
};

constexpr Integer MaxBitmapSide = 16384;
constexpr Integer MaxBitmapPixels = 64 * 1024 * 1024;

}  // namespace vcl
