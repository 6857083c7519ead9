#include <algorithm>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/Object.h>
#include <vcl/SysUtils.h>

namespace vcl {
namespace {

// Allocations whose constructors have not reached TObject yet. A new-expression allocates before it
// evaluates its arguments, so another object may be allocated and built in between: the entries are
// matched by address, not by order.
struct TPendingInstance {
  const char* Begin;
  std::size_t Size;
  TClass Class;
};
thread_local std::vector<TPendingInstance> PendingInstances;

}  // namespace

TClass TObject::ClassInfo() {
  static const TMetaClass meta("TObject", nullptr, sizeof(TObject), nullptr, nullptr);
  return &meta;
}

TObject::TObject() {
  const char* self = reinterpret_cast<const char*>(this);
  for (auto it = PendingInstances.rbegin(); it != PendingInstances.rend(); ++it) {
    if (self >= it->Begin && self < it->Begin + it->Size) {
      FClass = it->Class;
      PendingInstances.erase(std::next(it).base());
      return;
    }
  }
}

void* TObject::NewInstance(std::size_t Size, TClass Class) {
  // A class that forgot XEV_CLASS would be allocated as its parent and misreport its identity.
  if (Size != Class->InstanceSize())
    throw EInvalidOperation(Format("A class derived from %s lacks its class declaration", Class->ClassName()));
  void* memory = ::operator new(Size);
  PendingInstances.push_back({static_cast<const char*>(memory), Size, Class});
  return memory;
}

void TObject::operator delete(TObject* Object, std::destroying_delete_t) {
  Object->BeforeDestruction();
  void* memory = dynamic_cast<void*>(Object);
  Object->~TObject();
  ::operator delete(memory);
}

void TObject::operator delete(void* Memory) { FreeInstance(Memory); }

void TObject::FreeInstance(void* Memory) {
  std::erase_if(PendingInstances, [Memory](const TPendingInstance& p) { return p.Begin == Memory; });
  ::operator delete(Memory);
}

bool TMetaClass::InheritsFrom(TClass Ancestor) const {
  for (TClass c = this; c; c = c->FParent)
    if (c == Ancestor) return true;
  return false;
}

TObject* TMetaClass::Create(TComponent* Owner) const {
  if (!FFactory) throw EInvalidOperation(Format("Cannot create an instance of %s", FName));
  return FFactory(Owner);
}

namespace detail {
void RaiseInvalidCast() { throw EInvalidCast("Invalid class typecast"); }
void RaiseEmptyClosure() { throw EInvalidOperation("An empty closure was called"); }
void RaiseIncompatibleMethod() { throw EInvalidCast("Incompatible method type"); }
}  // namespace detail

}  // namespace vcl
