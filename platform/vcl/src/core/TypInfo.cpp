/*
 * Holds run-time type descriptions and gives access to properties and methods by name.
 * Descriptions are created on first request and kept in static tables, so a pointer to one can
 * serve as the type's identity. A metaclass merges its parent's tables with its own once, and the
 * lookups by name walk the result. The functions that take a property name find its TPropInfo
 * through Require and call the accessor bound to it; enumerations and sets become text on top of
 * the ordinal accessors.
 */
#include <vcl/TypInfo.h>

#include <map>
#include <memory>
#include <mutex>

#include <vcl/SysUtils.h>

namespace vcl {
namespace {

// The descriptions are held by pointer, so their addresses stay the same as the maps grow; callers
// keep those addresses and IntegerConsts uses them as keys.
struct TTypeTables {
  std::map<String, std::unique_ptr<TTypeInfo>> Named;
  // Keyed by the address of a set's element type, a metaclass or a method signature; these are
  // distinct objects, so one map serves all three.
  std::map<const void*, std::unique_ptr<TTypeInfo>> Keyed;
  std::map<const TTypeInfo*, std::pair<TIdentToInt, TIntToIdent>> IntegerConsts;
};

// A function-local static is built on first use, so types can also be requested while other static
// objects are being initialised.
TTypeTables& Types() {
  static TTypeTables tables;
  return tables;
}

std::unique_ptr<TTypeInfo> NewType(TTypeKind Kind, const String& Name) {
  auto info = std::make_unique<TTypeInfo>();
  info->Kind = Kind;
  info->Name = Name;
  return info;
}

// The first request for a name fixes its kind; a later one gets the existing entry and its Kind
// argument has no effect.
TTypeInfo* Named(const String& Name, TTypeKind Kind) {
  auto& slot = Types().Named[Name];
  if (!slot) slot = NewType(Kind, Name);
  return slot.get();
}

[[noreturn]] void UnknownProperty(std::string_view Name) {
  throw EPropertyError(Format("Property %s does not exist", Name));
}

// Turns a failed lookup into EPropertyError, so callers can use the reference without a check.
const TPropInfo& Require(const TObject* Instance, std::string_view Name) {
  const TPropInfo* info = GetPropInfo(Instance, Name);
  if (!info) UnknownProperty(Name);
  return *info;
}

}  // namespace

const TTypeInfo* IntegerTypeInfo(const String& Name, Int64 MinValue, Int64 MaxValue) {
  TTypeInfo* info = Named(Name, tkInteger);
  // Bounds that are both 0 count as not yet set. Once set, a later call with the same name does
  // not change them.
  if (info->MinValue == 0 && info->MaxValue == 0) info->MinValue = MinValue, info->MaxValue = MaxValue;
  return info;
}

const TTypeInfo* BooleanTypeInfo() {
  static const TTypeInfo* info = EnumTypeInfo("Boolean", "False, True");
  return info;
}

const TTypeInfo* StringTypeInfo() { return Named("String", tkString); }

const TTypeInfo* EnumTypeInfo(const String& Name, std::string_view Names) {
  TTypeInfo* info = Named(Name, tkEnumeration);
  if (info->Names.empty()) {
    // For "False, True" the first comma is at 5 and start becomes 6; the next search finds none,
    // so the size 11 is used, and start becomes 12 and ends the loop. The blank before True is
    // trimmed, and MaxValue becomes 1. Names from a later call are ignored.
    for (std::size_t start = 0; start <= Names.size();) {
      std::size_t comma = std::min(Names.find(',', start), Names.size());
      info->Names.push_back(Trim(Names.substr(start, comma - start)));
      start = comma + 1;
    }
    info->MaxValue = static_cast<Int64>(info->Names.size()) - 1;
  }
  return info;
}

const TTypeInfo* SetTypeInfo(const TTypeInfo* ElementType) {
  auto& slot = Types().Keyed[ElementType];
  if (!slot) slot = NewType(tkSet, "set of " + ElementType->Name);
  slot->CompType = ElementType;
  return slot.get();
}

const TTypeInfo* ClassTypeInfo(TClass Class) {
  auto& slot = Types().Keyed[Class];
  if (!slot) slot = NewType(tkClass, Class->ClassName());
  slot->ClassType = Class;
  return slot.get();
}

const TTypeInfo* MethodTypeInfo(const std::type_info& Signature) {
  auto& slot = Types().Keyed[&Signature];
  if (!slot) slot = NewType(tkMethod, "method");
  slot->Signature = &Signature;
  return slot.get();
}

String GetEnumName(const TTypeInfo* TypeInfo, Int64 Value) {
  // An ordinal without a name gives an empty string, not an error.
  if (Value < 0 || Value >= static_cast<Int64>(TypeInfo->Names.size())) return String();
  return TypeInfo->Names[static_cast<std::size_t>(Value)];
}

int GetEnumValue(const TTypeInfo* TypeInfo, std::string_view Name) {
  for (std::size_t i = 0; i < TypeInfo->Names.size(); ++i)
    if (SameText(TypeInfo->Names[i], Name)) return static_cast<int>(i);
  return -1;
}

// Bit i stands for the element with ordinal i, up to bit 31. With the element names a, b and c,
// the value 5 has bits 0 and 2 set and gives [a,c].
String SetToString(const TTypeInfo* SetType, Int64 Value, bool Brackets) {
  String text;
  const auto& names = SetType->CompType->Names;
  for (std::size_t i = 0; i < names.size() && i < 32; ++i) {
    if (!(Value & (Int64{1} << i))) continue;
    if (!text.empty()) text += ',';
    text += names[i];
  }
  return Brackets ? "[" + text + "]" : text;
}

// Reverses SetToString, with the brackets optional and names matched regardless of case: [a, c]
// gives 1 | 4 = 5. An empty text or [] gives 0, and an unknown name raises EPropertyError.
Int64 StringToSet(const TTypeInfo* SetType, std::string_view Value) {
  String text = Trim(Value);
  // A view into text, which therefore has to outlive the loop.
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '[') {
    if (rest.back() != ']') throw EPropertyError(Format("Invalid property element: %s", Value));
    rest = rest.substr(1, rest.size() - 2);
  }
  Int64 result = 0;
  while (!Trim(rest).empty()) {
    std::size_t comma = std::min(rest.find(','), rest.size());
    String name = Trim(rest.substr(0, comma));
    int element = GetEnumValue(SetType->CompType, name);
    if (element < 0) throw EPropertyError(Format("Invalid property element: %s", name));
    result |= Int64{1} << element;
    // After the last name the rest becomes empty and ends the loop, so a comma after the last name
    // is accepted; an empty name between two commas is not.
    rest = comma < rest.size() ? rest.substr(comma + 1) : std::string_view();
  }
  return result;
}

// A second registration for the same type replaces the first pair.
void RegisterIntegerConsts(const TTypeInfo* IntegerType, TIdentToInt IdentToInt, TIntToIdent IntToIdent) {
  Types().IntegerConsts[IntegerType] = {IdentToInt, IntToIdent};
}

// Returns null for a type without registered names, so callers have to test the result.
TIdentToInt FindIdentToInt(const TTypeInfo* IntegerType) {
  auto it = Types().IntegerConsts.find(IntegerType);
  return it == Types().IntegerConsts.end() ? nullptr : it->second.first;
}

TIntToIdent FindIntToIdent(const TTypeInfo* IntegerType) {
  auto it = Types().IntegerConsts.find(IntegerType);
  return it == Types().IntegerConsts.end() ? nullptr : it->second.second;
}

// ---- TPropInfo

void TPropInfo::RaiseInvalidCast() { throw EInvalidCast("Invalid class typecast"); }

// Called when the accessor asked for is not bound: the property is either read-only or of a kind
// that the accessor does not serve, and the message tells which.
void TPropInfo::RaiseKind() const {
  throw EPropertyError(ReadOnly() ? Format("Property %s is read-only", FName)
                                  : Format("Invalid property type: %s", FType->Name));
}

// The accessors from here on share one pattern: an unbound function raises an error before the
// instance is touched.
Int64 TPropInfo::GetOrd(TObject* Instance) const {
  if (!FGetOrd) RaiseKind();
  return FGetOrd(Instance);
}
void TPropInfo::SetOrd(TObject* Instance, Int64 Value) const {
  if (!FSetOrd) RaiseKind();
  FSetOrd(Instance, Value);
}
String TPropInfo::GetStr(TObject* Instance) const {
  if (!FGetStr) RaiseKind();
  return FGetStr(Instance);
}
void TPropInfo::SetStr(TObject* Instance, const String& Value) const {
  if (!FSetStr) RaiseKind();
  FSetStr(Instance, Value);
}
TObject* TPropInfo::GetObj(TObject* Instance) const {
  if (!FGetObj) RaiseKind();
  return FGetObj(Instance);
}
void TPropInfo::SetObj(TObject* Instance, TObject* Value) const {
  if (!FSetObj) RaiseKind();
  FSetObj(Instance, Value);
}
TMethod TPropInfo::GetMethod(TObject* Instance) const {
  if (!FGetMethod) RaiseKind();
  return FGetMethod(Instance);
}
void TPropInfo::SetMethod(TObject* Instance, const TMethod& Value) const {
  if (!FSetMethod) RaiseKind();
  FSetMethod(Instance, Value);
}

// Replaces the type by another of the same kind, such as an integer type with named values. The
// kind has to stay, because the bound accessors were chosen for it. Returns the property itself so
// that calls can be chained.
TPropInfo& TPropInfo::OfType(const TTypeInfo* Type) {
  if (!Type || Type->Kind != FType->Kind)
    throw EPropertyError(Format("Property %s cannot be of type %s", FName, Type ? Type->Name : String("nil")));
  FType = Type;
  return *this;
}

// ---- the metaclass's tables

struct TMetaClass::TTables {
  // Owns this class's entries, to which the pointers in the two vectors lead; inherited pointers
  // lead into the tables of the ancestors.
  TPropertyListBuilder Own;
  std::vector<const TPropInfo*> Properties;
  std::vector<const TPublishedMethod*> Methods;
};

// Builds the tables on first use and then returns the stored ones. One mutex serves all classes,
// and it is recursive because asking the parent for its lists comes back here on the same thread.
const TMetaClass::TTables& TMetaClass::Tables() const {
  static std::recursive_mutex building;
  std::lock_guard lock(building);
  if (FTables) return *FTables;
  auto tables = std::make_shared<TTables>();
  if (FParent) {
    tables->Properties = FParent->Properties();
    tables->Methods = FParent->Methods();
  }
  if (FDescribe) FDescribe(tables->Own);
  // A property declared again takes the place of the inherited one, so it keeps the ancestor's
  // position in the list; a new one goes to the end.
  for (const TPropInfo& p : tables->Own.Properties()) {
    auto same = [&](const TPropInfo* q) { return SameText(q->Name(), p.Name()); };
    auto it = std::find_if(tables->Properties.begin(), tables->Properties.end(), same);
    if (it != tables->Properties.end())
      *it = &p;
    else
      tables->Properties.push_back(&p);
  }
  // Methods are appended even when an ancestor has the same name, which is why the lookups search
  // from the end.
  for (const TPublishedMethod& m : tables->Own.Methods()) tables->Methods.push_back(&m);
  // Stored only when complete: if FDescribe throws, FTables stays empty and the next call builds
  // anew.
  FTables = std::move(tables);
  return *FTables;
}

const std::vector<const TPropInfo*>& TMetaClass::Properties() const { return Tables().Properties; }
const std::vector<const TPublishedMethod*>& TMetaClass::Methods() const { return Tables().Methods; }

TMethod TObject::MethodAddress(const String& Name) const {
  const auto& methods = ClassType()->Methods();
  // The most derived class's method wins over an ancestor's of the same name.
  for (auto it = methods.rbegin(); it != methods.rend(); ++it)
    if (SameText((*it)->Name, Name))
      return TMethod{(*it)->Code, (*it)->Bind(const_cast<TObject*>(this)), nullptr, (*it)->Signature};
  // An unknown name gives an empty TMethod and no exception.
  return TMethod();
}

// The reverse of MethodAddress, matching by code alone; code that no published method has gives an
// empty string.
String TObject::MethodName(const TClosureCode& Code) const {
  const auto& methods = ClassType()->Methods();
  for (auto it = methods.rbegin(); it != methods.rend(); ++it)
    if ((*it)->Code == Code) return (*it)->Name;
  return String();
}

// ---- by name

const std::vector<const TPropInfo*>& GetPropList(const TObject* Instance) {
  return Instance->ClassType()->Properties();
}

// Inherited properties are found as well, since the list already holds the merged entries. Returns
// null when there is none, where Require would throw.
const TPropInfo* GetPropInfo(TClass Class, std::string_view Name) {
  for (const TPropInfo* p : Class->Properties())
    if (SameText(p->Name(), Name)) return p;
  return nullptr;
}

const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view Name) {
  return GetPropInfo(Instance->ClassType(), Name);
}

Int64 GetOrdProp(TObject* Instance, std::string_view Name) { return Require(Instance, Name).GetOrd(Instance); }
void SetOrdProp(TObject* Instance, std::string_view Name, Int64 Value) {
  Require(Instance, Name).SetOrd(Instance, Value);
}
String GetStrProp(TObject* Instance, std::string_view Name) { return Require(Instance, Name).GetStr(Instance); }
void SetStrProp(TObject* Instance, std::string_view Name, const String& Value) {
  Require(Instance, Name).SetStr(Instance, Value);
}
TObject* GetObjectProp(TObject* Instance, std::string_view Name) { return Require(Instance, Name).GetObj(Instance); }
void SetObjectProp(TObject* Instance, std::string_view Name, TObject* Value) {
  Require(Instance, Name).SetObj(Instance, Value);
}
TMethod GetMethodProp(TObject* Instance, std::string_view Name) { return Require(Instance, Name).GetMethod(Instance); }
void SetMethodProp(TObject* Instance, std::string_view Name, const TMethod& Value) {
  Require(Instance, Name).SetMethod(Instance, Value);
}

// Checks the kind before the type's names are used: the text conversions read Names or CompType,
// which belong to enumerations and sets.
static const TPropInfo& RequireKind(TObject* Instance, std::string_view Name, TTypeKind Kind) {
  const TPropInfo& info = Require(Instance, Name);
  if (info.Kind() != Kind) throw EPropertyError(Format("Invalid property type: %s", info.PropType()->Name));
  return info;
}

String GetEnumProp(TObject* Instance, std::string_view Name) {
  const TPropInfo& info = RequireKind(Instance, Name, tkEnumeration);
  return GetEnumName(info.PropType(), info.GetOrd(Instance));
}

void SetEnumProp(TObject* Instance, std::string_view Name, std::string_view Value) {
  const TPropInfo& info = RequireKind(Instance, Name, tkEnumeration);
  int value = GetEnumValue(info.PropType(), Value);
  // An unknown name is refused before SetOrd, so -1 never reaches the property.
  if (value < 0) throw EPropertyError(Format("Invalid property element: %s", Value));
  info.SetOrd(Instance, value);
}

String GetSetProp(TObject* Instance, std::string_view Name, bool Brackets) {
  const TPropInfo& info = RequireKind(Instance, Name, tkSet);
  return SetToString(info.PropType(), info.GetOrd(Instance), Brackets);
}

void SetSetProp(TObject* Instance, std::string_view Name, std::string_view Value) {
  const TPropInfo& info = RequireKind(Instance, Name, tkSet);
  // The text is converted in full first, so a bad element name leaves the property unchanged.
  info.SetOrd(Instance, StringToSet(info.PropType(), Value));
}

}  // namespace vcl
