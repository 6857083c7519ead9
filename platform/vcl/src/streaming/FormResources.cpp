// Form resources: the designed forms a program carries, found by the name of their class.
#include <map>

#include <vcl/Filer.h>
#include <vcl/Forms.h>
#include <vcl/SysUtils.h>

namespace vcl {
namespace {

// The map is a function-local static, built on the first call, so a form can be registered while
// other files' globals are still being constructed, whatever order they are built in.
std::map<String, std::vector<Byte>>& FormResources() {
  static std::map<String, std::vector<Byte>> resources;
  return resources;
}

}  // namespace

// Data already registered under the name is replaced. Upper-casing makes "TMainForm" and
// "tmainform" one key, and the lookups below convert names the same way.
void RegisterFormResource(const String& Name, std::vector<Byte> Data) {
  FormResources()[UpperCase(Name)] = std::move(Data);
}

void RegisterFormFile(const String& Name, const String& FileName) {
  TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
  RegisterFormResource(Name, file.ReadRest());
}

void UnregisterFormResource(const String& Name) { FormResources().erase(UpperCase(Name)); }

bool FormResourceExists(const String& Name) { return FormResources().contains(UpperCase(Name)); }

bool ReadComponentRes(const String& Name, TComponent* Instance) {
  auto it = FormResources().find(UpperCase(Name));
  if (it == FormResources().end()) return false;
  // A copy: reading may run code that registers or drops resources.
  std::vector<Byte> data = it->second;
  TMemoryStream stream;
  stream.WriteBuffer(data.data(), static_cast<Longint>(data.size()));
  stream.SetPosition(0);
  ReadComponentStream(stream, Instance);
  return true;
}

// The chain is collected from the instance's own class upwards, without RootAncestor, and read
// backwards. An ancestor's form is therefore applied first, and a descendant's can then change
// what it set.
bool InitInheritedComponent(TComponent* Instance, TClass RootAncestor) {
  std::vector<TClass> chain;
  for (TClass c = Instance->ClassType(); c && c != RootAncestor; c = c->ClassParent()) chain.push_back(c);
  bool found = false;
  // The read stands left of ||, so a form found earlier does not stop the later ones from being
  // read.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    found = ReadComponentRes((*it)->ClassName(), Instance) || found;
  return found;
}

void ReadFormResource(TComponent* Form) {
  if (!InitInheritedComponent(Form, TForm::ClassInfo()))
    throw EResNotFound(Format("Resource %s not found", Form->ClassName()));
}

}  // namespace vcl
