// The names of the standard cursors, as form files store a control's Cursor ("crHandPoint").
#include <vcl/Controls.h>
#include <vcl/SysUtils.h>

#include "core/NamedConsts.h"

namespace vcl {
namespace {

constexpr detail::NamedConst<TCursor> kCursors[] = {
    {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
    {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
};

// Cursor properties show their names from the start, whoever asks for the type first.
[[maybe_unused]] const TTypeInfo* const kCursorType = TCursorTypeInfo();

}  // namespace

const TTypeInfo* TCursorTypeInfo() {
  static const TTypeInfo* info = detail::NamedIntegerTypeInfo<kCursors>("TCursor");
  return info;
}

bool CursorToIdent(TCursor Cursor, String& Ident) { return detail::ConstToIdent(kCursors, Cursor, Ident); }

bool IdentToCursor(const String& Ident, TCursor& Cursor) { return detail::IdentToConst(kCursors, Ident, Cursor); }

}  // namespace vcl
