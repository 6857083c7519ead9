#pragma once
// Closures: the class library's method pointers.
//
// A closure has a code part and an object part. Bound to a member function, the code part names
// that member function of that class and the object part is the object; bound to a callable, the
// code part names the callable's type (or the function, for a plain function pointer) and the
// object part is the closure's own copy of the callable. Two closures bound to the same member
// function therefore have equal code parts whatever their objects, which is how the library tells
// whether a handler is "the same method" as another one. An empty closure is false.
//
//   TNotifyEvent OnClick(this, &TMyForm::ItemClick);   // member function
//   TNotifyEvent OnClose = [](TObject*) { ... };        // callable
//
// Copies of a closure bound to a callable share that callable.
#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <vcl/System.h>

namespace vcl {

class TObject;

// The code part: the entry that calls one kind of target, and which target of that kind.
struct TClosureCode {
  using TEntry = void (*)();
  TEntry Entry = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> Target{};

  explicit operator bool() const { return Entry != nullptr; }
  bool operator==(const TClosureCode&) const = default;
};

// A closure of any signature, as reflection and form files pass events around.
struct TMethod {
  TClosureCode Code;
  void* Data = nullptr;
  std::shared_ptr<void> Holder;  // keeps a callable alive
  const std::type_info* Signature = nullptr;

  explicit operator bool() const { return static_cast<bool>(Code); }
};

namespace detail {
[[noreturn]] void RaiseEmptyClosure();
[[noreturn]] void RaiseIncompatibleMethod();
}  // namespace detail

template <class Sig>
class TClosure;

template <class R, class... A>
class TClosure<R(A...)> {
  using TInvoke = R (*)(void* Data, const TClosureCode& Code, A... Args);

 public:
  TClosure() = default;
  TClosure(std::nullptr_t) {}

  template <class C, class M>
  requires std::is_base_of_v<M, C> TClosure(C* Object, R (M::*Member)(A...))
      : FCode(CodeOf(Member)), FData(static_cast<M*>(Object)) {}

  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, TClosure> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
           !std::is_pointer_v<std::decay_t<F>> && std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
      TClosure(F&& Callable) {
    using Fn = std::decay_t<F>;
    auto held = std::make_shared<Fn>(std::forward<F>(Callable));
    FCode.Entry = reinterpret_cast<TClosureCode::TEntry>(&CallCallable<Fn>);
    FData = held.get();
    FHolder = std::move(held);
  }

  TClosure(R (*Function)(A...)) {
    if (!Function) return;
    FCode.Entry = reinterpret_cast<TClosureCode::TEntry>(&CallFunction);
    std::memcpy(FCode.Target.data(), &Function, sizeof Function);
  }

  // From the type-erased form; a closure of another signature raises EInvalidCast.
  explicit TClosure(const TMethod& Method) : FCode(Method.Code), FData(Method.Data), FHolder(Method.Holder) {
    if (Method.Code && (!Method.Signature || *Method.Signature != typeid(R(A...)))) detail::RaiseIncompatibleMethod();
  }

  // The code part a closure bound to Member has, whatever its object.
  template <class M>
  static TClosureCode CodeOf(R (M::*Member)(A...)) {
    using P = R (M::*)(A...);
    static_assert(sizeof(P) <= sizeof(TClosureCode::Target));
    TClosureCode code;
    if (!Member) return code;
    code.Entry = reinterpret_cast<TClosureCode::TEntry>(&CallMember<M, P>);
    std::memcpy(code.Target.data(), &Member, sizeof Member);
    return code;
  }

  R operator()(A... Args) const {
    if (!FCode) detail::RaiseEmptyClosure();
    return reinterpret_cast<TInvoke>(FCode.Entry)(FData, FCode, std::forward<A>(Args)...);
  }

  explicit operator bool() const { return static_cast<bool>(FCode); }
  const TClosureCode& Code() const { return FCode; }
  void* Data() const { return FData; }
  TMethod Method() const { return {FCode, FData, FHolder, FCode ? &typeid(R(A...)) : nullptr}; }

  // Same code and same object, as the library compares method pointers.
  bool operator==(const TClosure& Other) const { return FCode == Other.FCode && FData == Other.FData; }

 private:
  template <class M, class P>
  static R CallMember(void* Data, const TClosureCode& Code, A... Args) {
    P member;
    std::memcpy(&member, Code.Target.data(), sizeof member);
    return (static_cast<M*>(Data)->*member)(std::forward<A>(Args)...);
  }
  template <class F>
  static R CallCallable(void* Data, const TClosureCode&, A... Args) {
    return (*static_cast<F*>(Data))(std::forward<A>(Args)...);
  }
  static R CallFunction(void*, const TClosureCode& Code, A... Args) {
    R (*function)(A...);
    std::memcpy(&function, Code.Target.data(), sizeof function);
    return function(std::forward<A>(Args)...);
  }

  TClosureCode FCode;
  void* FData = nullptr;
  std::shared_ptr<void> FHolder;
};

using TNotifyEvent = TClosure<void(TObject* Sender)>;

}  // namespace vcl
