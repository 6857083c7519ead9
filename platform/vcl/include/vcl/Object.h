#pragma once
// TObject and class references.
//
// Every class of the library names itself and its parent with XEV_CLASS, the first line of its body:
//
//   class TMyButton : public TComponent {
//     XEV_CLASS(TMyButton, TComponent)
//    public:
//     explicit TMyButton(TComponent* AOwner);
//   };
//
// That line gives the class its metaclass (a TClass, the class reference through which the class is
// named, compared, and created by name) and makes every instance know its most derived class from
// the moment it is allocated until it is freed. So, as in the class library, a base constructor or
// destructor that asks ClassName(), InheritsFrom() or Is<T>() sees the class actually being built or
// destroyed, not the base. Only the identity is complete then: a base must not use the members of
// the derived class it detects.
//
// Class references are TClass (any class) and TClassOf<T> (T or a descendant, such as
// TComponentClass). A class whose constructor takes the owner component, or no argument, can be
// created through its reference: virtual construction, which form files and the designer rely on.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include <vcl/Closure.h>
#include <vcl/System.h>

namespace vcl {

class TObject;
class TComponent;
class TMetaClass;
class TPropInfo;
class TPropertyListBuilder;
struct TPublishedMethod;
using TClass = const TMetaClass*;

class TMetaClass {
 public:
  using TFactory = TObject* (*)(TComponent* Owner);
  using TDescribe = void (*)(TPropertyListBuilder& Builder);

  TMetaClass(const char* Name, TClass Parent, std::size_t InstanceSize, TFactory Factory, TDescribe Describe)
      : FName(Name), FParent(Parent), FInstanceSize(InstanceSize), FFactory(Factory), FDescribe(Describe) {}
  TMetaClass(const TMetaClass&) = delete;
  TMetaClass& operator=(const TMetaClass&) = delete;

  const String& ClassName() const { return FName; }
  TClass ClassParent() const { return FParent; }
  std::size_t InstanceSize() const { return FInstanceSize; }
  bool InheritsFrom(TClass Ancestor) const;
  // Whether instances can be created through this reference (the class is not abstract and has a
  // constructor taking the owner, or none).
  bool CanCreate() const { return FFactory != nullptr; }
  // Virtual construction; raises EInvalidOperation for a class that cannot be created so.
  TObject* Create(TComponent* Owner = nullptr) const;

  // Published properties, base first and in declaration order (see TypInfo.h).
  const std::vector<const TPropInfo*>& Properties() const;
  const std::vector<const TPublishedMethod*>& Methods() const;

 private:
  struct TTables;
  const TTables& Tables() const;

  String FName;
  TClass FParent;
  std::size_t FInstanceSize;
  TFactory FFactory;
  TDescribe FDescribe;
  mutable std::shared_ptr<const TTables> FTables;
};

class TObject {
 public:
  using ClassSelf = TObject;
  static TClass ClassInfo();
  static void DescribeProperties(TPropertyListBuilder&) {}

  TObject();
  // A copy is an object of its own static class, not of the class it was copied from.
  TObject(const TObject&) : TObject() {}
  TObject& operator=(const TObject&) { return *this; }
  virtual ~TObject() = default;

  TClass ClassType() const { return FClass ? FClass : DeclaredClass(); }
  const String& ClassName() const { return ClassType()->ClassName(); }
  TClass ClassParent() const { return ClassType()->ClassParent(); }
  bool InheritsFrom(TClass Ancestor) const { return ClassType()->InheritsFrom(Ancestor); }

  // Runs on `delete` before the first destructor, while the object is still whole.
  virtual void BeforeDestruction() {}

  // The published method Name bound to this object; empty when the class publishes none so named.
  TMethod MethodAddress(const String& Name) const;
  // The name under which the class publishes the method with this code; empty when it does not.
  String MethodName(const TClosureCode& Code) const;

  static void* operator new(std::size_t Size) { return NewInstance(Size, ClassInfo()); }
  static void operator delete(TObject* Object, std::destroying_delete_t);
  static void operator delete(void* Memory);  // a constructor failed

  // Allocation that records the class being created, for the constructors to come.
  static void* NewInstance(std::size_t Size, TClass Class);
  // Frees what NewInstance gave when the constructor failed. A plain function, not an operator
  // delete: each class's operator delete calls it, so that GCC, inlining it into a program's
  // `new`, does not take the class's allocation and the base's deallocation for a mismatch.
  static void FreeInstance(void* Memory);

 protected:
  virtual TClass DeclaredClass() const { return ClassInfo(); }

 private:
  TClass FClass = nullptr;
};

namespace detail {
template <class T>
TObject* CreateInstance(TComponent* Owner) {
  if constexpr (std::is_constructible_v<T, TComponent*>)
    return new T(Owner);
  else
    return new T();
}

template <class T, class Parent>
TMetaClass::TFactory FactoryOf() {
  if constexpr (!std::is_abstract_v<T> &&
                (std::is_constructible_v<T, TComponent*> || std::is_default_constructible_v<T>))
    return &CreateInstance<T>;
  else
    return nullptr;
}

template <class T, class Parent>
TMetaClass::TDescribe DescribeOf() {
  // A class that declares no DescribeProperties of its own inherits its parent's, which already
  // contributes its properties through the parent's metaclass.
  TMetaClass::TDescribe own = &T::DescribeProperties;
  TMetaClass::TDescribe inherited = &Parent::DescribeProperties;
  return own == inherited ? nullptr : own;
}

[[noreturn]] void RaiseInvalidCast();
}  // namespace detail

#define XEV_CLASS(Self, Parent)                                                                          \
 public:                                                                                                 \
  using inherited = Parent;                                                                              \
  using ClassSelf = Self;                                                                                \
  static ::vcl::TClass ClassInfo() {                                                                     \
    static_assert(std::is_same_v<typename Parent::ClassSelf, Parent>, #Parent " lacks XEV_CLASS");       \
    static const ::vcl::TMetaClass meta(#Self, Parent::ClassInfo(), sizeof(Self),                        \
                                        ::vcl::detail::FactoryOf<Self, Parent>(),                        \
                                        ::vcl::detail::DescribeOf<Self, Parent>());                      \
    return &meta;                                                                                        \
  }                                                                                                      \
  static void* operator new(std::size_t Size) { return ::vcl::TObject::NewInstance(Size, ClassInfo()); } \
  /* Each allocation function comes with its own deallocation pair. */                                   \
  static void operator delete(Self* Object, std::destroying_delete_t Tag) {                              \
    ::vcl::TObject::operator delete(Object, Tag);                                                        \
  }                                                                                                      \
  static void operator delete(void* Memory) { ::vcl::TObject::FreeInstance(Memory); }                    \
                                                                                                         \
 protected:                                                                                              \
  ::vcl::TClass DeclaredClass() const override { return ClassInfo(); }                                   \
                                                                                                         \
 public:

template <class T>
concept ObjectClass = std::is_base_of_v<TObject, T> && std::is_same_v<typename T::ClassSelf, T>;

template <ObjectClass T>
bool Is(const TObject* Object) {
  return Object && Object->InheritsFrom(T::ClassInfo());
}

// The checked cast: nullptr stays nullptr, an object of another class raises EInvalidCast.
template <ObjectClass T>
T* As(TObject* Object) {
  if (Object && !Object->InheritsFrom(T::ClassInfo())) detail::RaiseInvalidCast();
  return static_cast<T*>(Object);
}
template <ObjectClass T>
const T* As(const TObject* Object) {
  if (Object && !Object->InheritsFrom(T::ClassInfo())) detail::RaiseInvalidCast();
  return static_cast<const T*>(Object);
}

// A reference to T or one of its descendants ("class of T").
template <ObjectClass T>
class TClassOf {
 public:
  TClassOf() = default;
  TClassOf(std::nullptr_t) {}
  // Raises EInvalidCast for a class that does not descend from T.
  TClassOf(TClass Class) : FClass(Class) {
    if (Class && !Class->InheritsFrom(T::ClassInfo())) detail::RaiseInvalidCast();
  }
  T* Create(TComponent* Owner = nullptr) const { return static_cast<T*>(Get()->Create(Owner)); }
  TClass Get() const {
    if (!FClass) detail::RaiseInvalidCast();
    return FClass;
  }
  operator TClass() const { return FClass; }
  const TMetaClass* operator->() const { return Get(); }
  explicit operator bool() const { return FClass != nullptr; }

 private:
  TClass FClass = nullptr;
};

}  // namespace vcl
