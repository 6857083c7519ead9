#pragma once
// Published-property reflection: the type information on which form files and the object inspector
// are built.
//
// A class publishes its properties, in declaration order, in a static DescribeProperties; its
// metaclass lists them after those of its ancestors, and a property published again under an
// inherited name keeps the inherited place (with the new accessors and clauses):
//
//   static void DescribeProperties(TPropertyListBuilder& B) {
//     B.Property("Caption", &TMyItem::Caption, &TMyItem::SetCaption).Stored(&TMyItem::IsCaptionStored);
//     B.Property("Checked", &TMyItem::Checked, &TMyItem::SetChecked).Default(false);
//     B.Property("Break", &TMyItem::Break, &TMyItem::SetBreak).Default(mbNone);
//     B.Property("Color", &TMyItem::Color, &TMyItem::SetColor).OfType(IntegerTypeInfo("TColor"));
//     B.Property("Items", &TMyItem::Items);        // a getter alone: read only
//     B.Property("OnClick", &TMyItem::OnClick);    // a field: read and written directly
//     B.Method("ItemClick", &TMyItem::ItemClick);  // a published method, found by name
//   }
//
// The kind of a property follows from the type its getter gives: bool is a Boolean enumeration,
// integers are integers, an enumeration is described once with XEV_ENUM_TYPEINFO, a TSet<E> is a
// set of E, String a string, a pointer to a TObject descendant a class (a nested persistent object,
// or a reference when the class is a component), a TClosure a method. An integer type with names
// for some of its values (TColor's clNavy, clMenu ...) is an IntegerTypeInfo given its converters
// with RegisterIntegerConsts by the unit that defines the names.
//
// Clauses: Default(v) is the value a form file leaves out; without one (or with NoDefault) an
// ordinal property is always written. A string property leaves out the empty string, unless it
// is declared NoDefault (for a property whose empty value is not what a reader starts from). Stored(false), Stored(true) or Stored(&T::IsPStored) decide
// whether it is written at all.
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <vcl/Closure.h>
#include <vcl/Object.h>
#include <vcl/Sets.h>
#include <vcl/System.h>

namespace vcl {

enum TTypeKind { tkUnknown, tkInteger, tkEnumeration, tkSet, tkString, tkClass, tkMethod };

struct TTypeInfo {
  TTypeKind Kind = tkUnknown;
  String Name;
  Int64 MinValue = 0;  // integer range; an enumeration's is 0 .. value count - 1
  Int64 MaxValue = 0;
  std::vector<String> Names;                  // enumeration: the value names in value order
  const TTypeInfo* CompType = nullptr;        // set: the element enumeration
  TClass ClassType = nullptr;                 // class: the declared class
  const std::type_info* Signature = nullptr;  // method: the closure's signature
};

// Process-wide type information, one object per name or class: a unit that names values of an
// integer type and a class that publishes a property of it meet on the same object.
const TTypeInfo* IntegerTypeInfo(const String& Name, Int64 MinValue = std::numeric_limits<Integer>::min(),
                                 Int64 MaxValue = std::numeric_limits<Integer>::max());
const TTypeInfo* BooleanTypeInfo();
const TTypeInfo* StringTypeInfo();
// Names is the comma-separated list of the value names, in value order from 0.
const TTypeInfo* EnumTypeInfo(const String& Name, std::string_view Names);
const TTypeInfo* SetTypeInfo(const TTypeInfo* ElementType);
const TTypeInfo* ClassTypeInfo(TClass Class);
const TTypeInfo* MethodTypeInfo(const std::type_info& Signature);

// The name of an enumeration value ("" outside its range) and the value of a name (-1 when
// unknown; names compare regardless of case).
String GetEnumName(const TTypeInfo* TypeInfo, Int64 Value);
int GetEnumValue(const TTypeInfo* TypeInfo, std::string_view Name);
// A set as "a,b" ("[a,b]" with Brackets) and back; an unknown element raises EPropertyError
// "Invalid property element: x".
String SetToString(const TTypeInfo* SetType, Int64 Value, bool Brackets = false);
Int64 StringToSet(const TTypeInfo* SetType, std::string_view Value);

// Names for some values of an integer type.
using TIdentToInt = bool (*)(const String& Ident, Longint& Int);
using TIntToIdent = bool (*)(Longint Int, String& Ident);
void RegisterIntegerConsts(const TTypeInfo* IntegerType, TIdentToInt IdentToInt, TIntToIdent IntToIdent);
TIdentToInt FindIdentToInt(const TTypeInfo* IntegerType);
TIntToIdent FindIntToIdent(const TTypeInfo* IntegerType);

// Describes an enumeration (a plain enum with the values 0, 1, 2 ...) for reflection; written once
// in the enumeration's namespace: XEV_ENUM_TYPEINFO(TXEVMenuBreak, mbNone, mbBreak, mbBarBreak)
#define XEV_ENUM_TYPEINFO(Enum, ...)                                                                        \
  inline const ::vcl::TTypeInfo* TypeInfoOf(std::type_identity<Enum>) {                                     \
    static_assert(::vcl::detail::IsEnumSequence<Enum>({__VA_ARGS__}), #Enum " values must be 0, 1, 2 ..."); \
    static const ::vcl::TTypeInfo* info = ::vcl::EnumTypeInfo(#Enum, #__VA_ARGS__);                         \
    return info;                                                                                            \
  }

namespace detail {
template <class E>
constexpr bool IsEnumSequence(std::initializer_list<E> Values) {
  int i = 0;
  for (E value : Values)
    if (static_cast<int>(value) != i++) return false;
  return true;
}

template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {
  using Element = E;
};
template <class T>
struct IsClosure : std::false_type {};
template <class Sig>
struct IsClosure<TClosure<Sig>> : std::true_type {
  using Signature = Sig;
};

template <class M>
struct MemberOf;
template <class R, class C>
struct MemberOf<R C::*> {
  using Class = C;
};
// The class a setter belongs to: its own for a member function, else the getter's.
template <class S, class Fallback>
struct SetterClass {
  using Class = Fallback;
};
template <class R, class C, class Fallback>
struct SetterClass<R C::*, Fallback> {
  using Class = C;
};
}  // namespace detail

// The type information of T, as DescribeProperties deduces it.
template <class T>
const TTypeInfo* TypeInfoFor() {
  if constexpr (std::is_same_v<T, bool>) {
    return BooleanTypeInfo();
  } else if constexpr (std::is_enum_v<T>) {
    return TypeInfoOf(std::type_identity<T>{});
  } else if constexpr (std::is_integral_v<T>) {
    return IntegerTypeInfo(std::is_same_v<T, Byte>       ? "Byte"
                           : std::is_same_v<T, Word>     ? "Word"
                           : std::is_same_v<T, Smallint> ? "Smallint"
                           : std::is_same_v<T, Cardinal> ? "Cardinal"
                           : sizeof(T) > 4               ? "Int64"
                                                         : "Integer",
                           static_cast<Int64>(std::numeric_limits<T>::min()),
                           static_cast<Int64>(std::numeric_limits<T>::max()));
  } else if constexpr (detail::IsSet<T>::value) {
    return SetTypeInfo(TypeInfoFor<typename detail::IsSet<T>::Element>());
  } else if constexpr (std::is_same_v<T, String>) {
    return StringTypeInfo();
  } else if constexpr (detail::IsClosure<T>::value) {
    return MethodTypeInfo(typeid(typename detail::IsClosure<T>::Signature));
  } else {
    static_assert(std::is_pointer_v<T> && ObjectClass<std::remove_cv_t<std::remove_pointer_t<T>>>,
                  "no published property kind for this type");
    return ClassTypeInfo(std::remove_cv_t<std::remove_pointer_t<T>>::ClassInfo());
  }
}

// One published property.
class TPropInfo {
 public:
  const String& Name() const { return FName; }
  const TTypeInfo* PropType() const { return FType; }
  TTypeKind Kind() const { return FType->Kind; }
  bool ReadOnly() const { return !FSetOrd && !FSetStr && !FSetObj && !FSetMethod; }
  bool HasDefault() const { return FHasDefault; }
  Int64 Default() const { return FDefault; }
  bool DeclaredNoDefault() const { return FDeclaredNoDefault; }
  // The stored rule for Instance.
  bool IsStored(TObject* Instance) const { return FStored ? FStored(Instance) : FStoredValue; }

  // Values by kind: ordinal for integers, enumerations and sets (the bit mask), string, object,
  // method. The wrong kind, or writing a read-only property, raises EPropertyError.
  Int64 GetOrd(TObject* Instance) const;
  void SetOrd(TObject* Instance, Int64 Value) const;
  String GetStr(TObject* Instance) const;
  void SetStr(TObject* Instance, const String& Value) const;
  TObject* GetObj(TObject* Instance) const;
  // Raises EInvalidCast when Value is not of the property's class.
  void SetObj(TObject* Instance, TObject* Value) const;
  TMethod GetMethod(TObject* Instance) const;
  void SetMethod(TObject* Instance, const TMethod& Value) const;

  // Clauses, set while the class describes the property.
  template <class T>
  TPropInfo& Default(T Value) {
    FHasDefault = true;
    if constexpr (detail::IsSet<T>::value)
      FDefault = Value.Mask();
    else
      FDefault = static_cast<Int64>(Value);
    return *this;
  }
  TPropInfo& NoDefault() {
    FHasDefault = false;
    FDeclaredNoDefault = true;
    return *this;
  }
  TPropInfo& Stored(bool Value) {
    FStored = nullptr;
    FStoredValue = Value;
    return *this;
  }
  template <class C>
  TPropInfo& Stored(bool (C::*Predicate)() const) {
    FStored = [Predicate](TObject* Instance) { return (Cast<C>(Instance)->*Predicate)(); };
    return *this;
  }
  TPropInfo& OfType(const TTypeInfo* Type);

 private:
  friend class TPropertyListBuilder;
  template <class C>
  static C* Cast(TObject* Instance) {
    C* object = dynamic_cast<C*>(Instance);
    if (!object) RaiseInvalidCast();
    return object;
  }
  [[noreturn]] static void RaiseInvalidCast();
  [[noreturn]] void RaiseKind() const;

  String FName;
  const TTypeInfo* FType = nullptr;
  bool FHasDefault = false;
  bool FDeclaredNoDefault = false;
  Int64 FDefault = 0;
  bool FStoredValue = true;
  std::function<bool(TObject*)> FStored;
  std::function<Int64(TObject*)> FGetOrd;
  std::function<void(TObject*, Int64)> FSetOrd;
  std::function<String(TObject*)> FGetStr;
  std::function<void(TObject*, const String&)> FSetStr;
  std::function<TObject*(TObject*)> FGetObj;
  std::function<void(TObject*, TObject*)> FSetObj;
  std::function<TMethod(TObject*)> FGetMethod;
  std::function<void(TObject*, const TMethod&)> FSetMethod;
};

// A published method: a member function that form files name as an event handler.
struct TPublishedMethod {
  String Name;
  TClosureCode Code;
  const std::type_info* Signature = nullptr;
  void* (*Bind)(TObject* Instance) = nullptr;  // the object part for Instance
};

class TPropertyListBuilder {
 public:
  // A getter alone is read only; a data member is read and written directly.
  template <class G>
  TPropInfo& Property(const char* Name, G Getter) {
    using C = typename detail::MemberOf<G>::Class;
    if constexpr (std::is_member_object_pointer_v<G>)
      return Property(Name, Getter, [Getter](C& Object, auto Value) { Object.*Getter = std::move(Value); });
    else
      return Add<C, G, std::nullptr_t>(Name, Getter, nullptr);
  }
  template <class G, class S>
  TPropInfo& Property(const char* Name, G Getter, S Setter) {
    return Add<typename detail::MemberOf<G>::Class, G, S>(Name, Getter, Setter);
  }

  template <class C, class R, class... A>
  void Method(const char* Name, R (C::*Member)(A...)) {
    FMethods.push_back(TPublishedMethod{Name, TClosure<R(A...)>::CodeOf(Member), &typeid(R(A...)),
                                        [](TObject* Instance) -> void* { return TPropInfo::Cast<C>(Instance); }});
  }

  std::vector<TPropInfo>& Properties() { return FProperties; }
  std::vector<TPublishedMethod>& Methods() { return FMethods; }

 private:
  template <class C, class G, class S>
  TPropInfo& Add(const char* Name, G Getter, S Setter);

  std::vector<TPropInfo> FProperties;
  std::vector<TPublishedMethod> FMethods;
};

template <class C, class G, class S>
TPropInfo& TPropertyListBuilder::Add(const char* Name, G Getter, S Setter) {
  using V = std::remove_cvref_t<std::invoke_result_t<G, C&>>;
  constexpr bool writable = !std::is_same_v<S, std::nullptr_t>;
  TPropInfo& info = FProperties.emplace_back();
  info.FName = Name;
  info.FType = TypeInfoFor<V>();
  auto get = [Getter](TObject* Instance) -> V { return std::invoke(Getter, *TPropInfo::Cast<C>(Instance)); };
  // Captured by default: a read-only property never uses its (null) setter.
  [[maybe_unused]] auto set = [=](TObject* Instance, V Value) {
    using CS = typename detail::SetterClass<S, C>::Class;
    if constexpr (writable) std::invoke(Setter, *TPropInfo::Cast<CS>(Instance), std::move(Value));
  };
  if constexpr (std::is_same_v<V, String>) {
    info.FGetStr = get;
    if constexpr (writable) info.FSetStr = set;
  } else if constexpr (detail::IsClosure<V>::value) {
    info.FGetMethod = [get](TObject* Instance) { return get(Instance).Method(); };
    if constexpr (writable) info.FSetMethod = [set](TObject* Instance, const TMethod& M) { set(Instance, V(M)); };
  } else if constexpr (std::is_pointer_v<V>) {
    using P = std::remove_cv_t<std::remove_pointer_t<V>>;
    info.FGetObj = [get](TObject* Instance) -> TObject* { return const_cast<P*>(get(Instance)); };
    if constexpr (writable) info.FSetObj = [set](TObject* Instance, TObject* Value) { set(Instance, As<P>(Value)); };
  } else if constexpr (detail::IsSet<V>::value) {
    info.FGetOrd = [get](TObject* Instance) -> Int64 { return get(Instance).Mask(); };
    if constexpr (writable)
      info.FSetOrd = [set](TObject* Instance, Int64 Value) {
        set(Instance, V::FromMask(static_cast<std::uint32_t>(Value)));
      };
  } else {
    info.FGetOrd = [get](TObject* Instance) -> Int64 { return static_cast<Int64>(get(Instance)); };
    if constexpr (writable)
      info.FSetOrd = [set](TObject* Instance, Int64 Value) { set(Instance, static_cast<V>(Value)); };
  }
  return info;
}

// Lookups and values by property name. An unknown name raises EPropertyError "Property X does not
// exist" (GetPropInfo gives nullptr instead).
const std::vector<const TPropInfo*>& GetPropList(const TObject* Instance);
const TPropInfo* GetPropInfo(TClass Class, std::string_view Name);
const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view Name);
Int64 GetOrdProp(TObject* Instance, std::string_view Name);
void SetOrdProp(TObject* Instance, std::string_view Name, Int64 Value);
String GetStrProp(TObject* Instance, std::string_view Name);
void SetStrProp(TObject* Instance, std::string_view Name, const String& Value);
TObject* GetObjectProp(TObject* Instance, std::string_view Name);
void SetObjectProp(TObject* Instance, std::string_view Name, TObject* Value);
TMethod GetMethodProp(TObject* Instance, std::string_view Name);
void SetMethodProp(TObject* Instance, std::string_view Name, const TMethod& Value);
// Enumerations and sets by value names.
String GetEnumProp(TObject* Instance, std::string_view Name);
void SetEnumProp(TObject* Instance, std::string_view Name, std::string_view Value);
String GetSetProp(TObject* Instance, std::string_view Name, bool Brackets = false);
void SetSetProp(TObject* Instance, std::string_view Name, std::string_view Value);

}  // namespace vcl
