// The editors of plain values: integers, enumerations, sets, strings and nested objects.
#include <vcl/SysUtils.h>

#include <designer/PropertyEditors.h>

namespace designer {

using namespace vcl;

namespace {
[[noreturn]] void RaiseInvalidValue(const String& Value) {
  throw EPropertyError(Format("Invalid property value: %s", Value));
}
}  // namespace

// ---- Integers ------------------------------------------------------------------------------

String TIntegerProperty::GetValue() {
  Int64 value = GetOrdValue();
  String ident;
  if (TIntToIdent toIdent = FindIntToIdent(GetPropType()); toIdent && toIdent(static_cast<Longint>(value), ident))
    return ident;
  return IntToStr(value);
}

void TIntegerProperty::SetValue(const String& Value) {
  Longint named = 0;
  TIdentToInt fromIdent = FindIdentToInt(GetPropType());
  Int64 value = 0;
  if (fromIdent && fromIdent(Trim(Value), named)) {
    value = named;
  } else {
    try {
      value = StrToInt(Value);
    } catch (const EConvertError&) {
      RaiseInvalidValue(Value);
    }
  }
  if (value < GetPropType()->MinValue || value > GetPropType()->MaxValue)
    throw EPropertyError(Format("Value must be between %d and %d", GetPropType()->MinValue, GetPropType()->MaxValue));
  SetOrdValue(value);
}

// ---- Enumerations --------------------------------------------------------------------------

TPropertyAttributes TEnumProperty::GetAttributes() { return {paMultiSelect, paValueList, paSortList, paRevertable}; }

String TEnumProperty::GetValue() { return GetEnumName(GetPropType(), GetOrdValue()); }

void TEnumProperty::SetValue(const String& Value) {
  int value = GetEnumValue(GetPropType(), Trim(Value));
  if (value < 0) RaiseInvalidValue(Value);
  SetOrdValue(value);
}

void TEnumProperty::GetValues(TGetStrProc Proc) {
  for (const String& name : GetPropType()->Names) Proc(name);
}

// ---- Sets, strings, objects ----------------------------------------------------------------

String TSetProperty::GetValue() { return SetToString(GetPropType(), GetOrdValue(), true); }

void TSetProperty::SetValue(const String& Value) {
  String text = Trim(Value);
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  SetOrdValue(StringToSet(GetPropType(), text));
}

String TStringProperty::GetValue() { return GetStrValue(); }

void TStringProperty::SetValue(const String& Value) { SetStrValue(Value); }

TPropertyAttributes TClassProperty::GetAttributes() { return {paMultiSelect, paSubProperties, paReadOnly}; }

String TClassProperty::GetValue() { return "(" + GetPropType()->ClassType->ClassName() + ")"; }

}  // namespace designer
