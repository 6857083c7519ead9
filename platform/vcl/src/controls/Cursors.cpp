// The names of the standard cursors, as form files store a control's Cursor ("crHandPoint").
#include <vcl/Controls.h>
#include <vcl/SysUtils.h>

namespace vcl {
namespace {

struct CursorIdent {
  TCursor cursor;
  const char* ident;
};

constexpr CursorIdent kCursors[] = {
    {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
    {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
};

bool IdentToCursorConst(const String& Ident, Longint& Int) {
  TCursor cursor;
  if (!IdentToCursor(Ident, cursor)) return false;
  Int = cursor;
  return true;
}

bool CursorConstToIdent(Longint Int, String& Ident) {
  return Int >= -32768 && Int <= 32767 && CursorToIdent(static_cast<TCursor>(Int), Ident);
}

// Cursor properties show their names from the start, whoever asks for the type first.
[[maybe_unused]] const TTypeInfo* const kCursorType = TCursorTypeInfo();

}  // namespace

const TTypeInfo* TCursorTypeInfo() {
  static const TTypeInfo* info = [] {
    const TTypeInfo* type = IntegerTypeInfo("TCursor", -32768, 32767);
    RegisterIntegerConsts(type, &IdentToCursorConst, &CursorConstToIdent);
    return type;
  }();
  return info;
}

bool CursorToIdent(TCursor Cursor, String& Ident) {
  for (const CursorIdent& c : kCursors) {
    if (c.cursor == Cursor) {
      Ident = c.ident;
      return true;
    }
  }
  return false;
}

bool IdentToCursor(const String& Ident, TCursor& Cursor) {
  for (const CursorIdent& c : kCursors) {
    if (SameText(Ident, c.ident)) {
      Cursor = c.cursor;
      return true;
    }
  }
  return false;
}

}  // namespace vcl
