#include "ClassRegistry.h"

#include <algorithm>
#include <vector>

#include <vcl/Classes.h>
#include <vcl/SysUtils.h>

namespace vcl {
namespace {

struct TRegisteredClass {
  TClass Class;
  win::HMODULE Module;
};

std::vector<TRegisteredClass>& Registry() {
  static std::vector<TRegisteredClass> registry;
  return registry;
}

// A form file names the same few classes again and again, so the place of the last class found
// is tried first. Names are unique in the registry: whatever sits there under the name asked for
// is the answer, also after the registry changed.
const TRegisteredClass* Find(const String& ClassName) {
  static std::size_t last = 0;
  const std::vector<TRegisteredClass>& registry = Registry();
  if (last < registry.size() && SameText(registry[last].Class->ClassName(), ClassName)) return &registry[last];
  for (std::size_t i = 0; i < registry.size(); ++i)
    if (SameText(registry[i].Class->ClassName(), ClassName)) {
      last = i;
      return &registry[i];
    }
  return nullptr;
}

}  // namespace

void RegisterClass(TPersistentClass AClass) {
  TClass cls = AClass.Get();
  if (const TRegisteredClass* found = Find(cls->ClassName())) {
    if (found->Class == cls) return;
    throw EFilerError(Format("A class named %s already exists", cls->ClassName()));
  }
  Registry().push_back({cls, detail::InitializingPackage()});
}

void RegisterClasses(std::initializer_list<TPersistentClass> AClasses) {
  for (TPersistentClass c : AClasses) RegisterClass(c);
}

void UnRegisterClass(TPersistentClass AClass) {
  std::erase_if(Registry(), [&](const TRegisteredClass& r) { return r.Class == static_cast<TClass>(AClass); });
}

TPersistentClass GetClass(const String& ClassName) {
  const TRegisteredClass* found = Find(ClassName);
  return found ? TPersistentClass(found->Class) : TPersistentClass();
}

TPersistentClass FindClass(const String& ClassName) {
  TPersistentClass found = GetClass(ClassName);
  if (!found) throw EClassNotFound(Format("Class %s not found", ClassName));
  return found;
}

void detail::UnRegisterModuleClasses(win::HMODULE Module) {
  std::erase_if(Registry(), [Module](const TRegisteredClass& r) { return r.Module == Module; });
}

}  // namespace vcl
