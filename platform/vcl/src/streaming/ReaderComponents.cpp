// Reading components: creation by class name, properties through reflection, children below
// their parent, references resolved at the end, Loaded last.
#include <memory>
#include <utility>

#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

#include "ReaderNesting.h"

namespace vcl {

// A component reference waiting for the whole file: Instance's property Info names Name.
struct TReader::TFixup {
  // Component, Property and Offset repeat the place where the reference was read, because the
  // reader has moved on by the time it is resolved.
  TPersistent* Instance;
  const TPropInfo* Info;
  String Name;
  String Component;
  String Property;
  Int64 Offset;
};

namespace {

// A property problem that the error handler may let the reader skip.
class EPropertyValueError : public EReadError {
 public:
  using EReadError::EReadError;
};

[[noreturn]] void InvalidValue(const String& What) { throw EPropertyValueError(What); }

// Keeps a place of the reader (the component or property being read) for one scope.
class TPlaceScope {
 public:
  // The old place is put back when the scope ends, also by an exception. An error already raised
  // is not affected, since it carries its own copy of the place.
  TPlaceScope(String& Place, String Value) : FPlace(Place), FSaved(std::exchange(Place, std::move(Value))) {}
  ~TPlaceScope() { FPlace = std::move(FSaved); }
  TPlaceScope(const TPlaceScope&) = delete;
  TPlaceScope& operator=(const TPlaceScope&) = delete;

 private:
  String& FPlace;
  String FSaved;
};

// The component named Name below Root, where a dotted name goes down through owned components.
TComponent* FindNested(TComponent* Root, const String& Name) {
  // "Frame1.Button1" looks up Frame1 in Root and then Button1 in Frame1. The first part that is
  // missing ends the search with null.
  TComponent* current = Root;
  std::size_t start = 0;
  while (current) {
    std::size_t dot = Name.find('.', start);
    current = current->FindComponent(Name.substr(start, dot == String::npos ? String::npos : dot - start));
    if (dot == String::npos) return current;
    start = dot + 1;
  }
  return nullptr;
}

}  // namespace

TReader::TReader(TStream& Stream) : TFiler(Stream) {
  // The class must match exactly. A descendant of TMemoryStream goes the general way through the
  // stream's own methods, because it may read differently.
  if (Stream.ClassType() == TMemoryStream::ClassInfo()) FMemory = static_cast<TMemoryStream*>(&Stream);
}
TReader::~TReader() = default;

// Without a handler the answer is false, so the problem is raised.
bool TReader::Error(const String& Message) {
  bool handled = false;
  if (OnError) OnError(this, Message, handled);
  return handled;
}

// The handler is asked even when the method was found, and may replace it or change the error
// flag. If it clears the flag without supplying a method, the result is empty.
TMethod TReader::FindMethod(TComponent* ARoot, const String& MethodName) {
  TMethod method = ARoot ? ARoot->MethodAddress(MethodName) : TMethod();
  bool error = !method;
  if (OnFindMethod) OnFindMethod(this, MethodName, method, error);
  if (error) InvalidValue(Format("Method %s not found", MethodName));
  return method;
}

// A registered class counts only if it descends from TComponent; the handler is asked when the
// registry gives none. An empty result is left to the caller to report.
TComponentClass TReader::FindComponentClass(const String& ClassName) {
  TComponentClass result;
  TPersistentClass registered = GetClass(ClassName);
  if (registered && registered->InheritsFrom(TComponent::ClassInfo())) result = TComponentClass(registered.Get());
  if (!result && OnFindComponentClass) OnFindComponentClass(this, ClassName, result);
  return result;
}

// ReadProperty sets FPropName, clears FPropFound and lets the object declare its extra properties.
// Each declaration lands here or in DefineBinaryProperty; the first with the wanted name and a
// read procedure consumes the value, and the others leave the stream untouched.
void TReader::DefineProperty(const String& Name, const TReaderProc& ReadData, const TWriterProc&, bool) {
  if (FPropFound || !ReadData || !SameText(Name, FPropName)) return;
  FPropFound = true;
  ReadData(this);
}

void TReader::DefineBinaryProperty(const String& Name, const TStreamProc& ReadData, const TStreamProc&, bool) {
  if (FPropFound || !ReadData || !SameText(Name, FPropName)) return;
  FPropFound = true;
  // The value is taken from the form data in one piece, so the position is behind it however much
  // of it ReadData uses.
  std::vector<Byte> data = ReadBinary();
  TMemoryStream stream;
  stream.WriteBuffer(data.data(), static_cast<Longint>(data.size()));
  stream.SetPosition(0);
  ReadData(stream);
}

// ---- properties

void TReader::ReadProperty(TPersistent* Instance) {
  // Two positions are kept: problems are reported at the start of the name, while skipping starts
  // again at the value.
  const Int64 name_start = FPropertyStart = FStream.Position();
  String path = ReadStr();
  TPlaceScope place(FPropertyPlace, path);
  const Int64 value_start = FStream.Position();
  try {
    TPersistent* target = Instance;
    std::size_t start = 0;
    // For "Font.Style" the loop moves target from Instance to its Font object and leaves "Style"
    // as the property to set.
    for (std::size_t dot; (dot = path.find('.', start)) != String::npos; start = dot + 1) {
      String part = path.substr(start, dot - start);
      const TPropInfo* info = GetPropInfo(target, part);
      // Stays null if the part is unknown, is no object property or holds no object. The check
      // below refuses these, and components too: a path leads only through plain persistent
      // objects.
      TObject* nested = info && info->Kind() == tkClass ? info->GetObj(target) : nullptr;
      if (!Is<TPersistent>(nested) || Is<TComponent>(nested))
        InvalidValue(Format("Property %s does not exist", path.substr(0, dot)));
      target = static_cast<TPersistent*>(nested);
    }
    FPropName = path.substr(start);
    // A property known to reflection goes first; only without one is the object asked for its
    // specially defined properties.
    if (const TPropInfo* info = GetPropInfo(target, FPropName)) {
      ReadPropValue(target, info);
    } else {
      FPropFound = false;
      DefinePropertiesOf(target, this);
      if (!FPropFound) InvalidValue(Format("Property %s does not exist", path));
    }
  } catch (const EFormReadError&) {
    throw;  // damaged data cannot be skipped
  } catch (const Exception& e) {
    // A value of the wrong kind, one a setter refused, or binary data its reader could not take.
    if (!Offer(e.Message(), name_start)) Raise(e.Message(), name_start);
    // The failure may have come before, inside or after the value. Going back to its start lets
    // SkipValue pass exactly one value, so the next property name is found.
    FStream.SetPosition(value_start);
    SkipValue();
  }
}

// Looks at the value's type before reading it. A wrong kind is then an EPropertyValueError, which
// a handler may let pass, whereas the Read methods would report it as damaged data, which ends the
// reading.
void TReader::ReadPropValue(TPersistent* Instance, const TPropInfo* Info) {
  if (Info->ReadOnly()) InvalidValue(Format("Property %s is read-only", Info->Name()));
  const TTypeInfo* type = Info->PropType();
  switch (Info->Kind()) {
    case tkInteger: {
      // A name in place of a number, such as a named constant, needs a converter registered for
      // exactly this property type.
      if (NextValue() == vaIdent) {
        String ident = ReadIdent();
        TIdentToInt convert = FindIdentToInt(type);
        Longint value = 0;
        if (!convert || !convert(ident, value)) InvalidValue(Format("Invalid property value %s", ident));
        Info->SetOrd(Instance, value);
      } else {
        TValueType next = NextValue();
        // The three smaller integer types are neighbours in the enumeration, but vaInt64 comes
        // later and has to be named separately.
        if (next < vaInt8 || (next > vaInt32 && next != vaInt64)) InvalidValue("Invalid property value");
        Int64 value = ReadInt64();
        // For a range of 0 to 4294967295, a stored -1 becomes 4294967295. Types whose maximum fits
        // in 31 bits are left out, so a negative value there is out of range.
        if (value < type->MinValue && value >= type->MinValue - (Int64{1} << 32) && type->MaxValue > 0x7FFFFFFF)
          value += Int64{1} << 32;  // an unsigned 32-bit value stored as a negative Longint
        if (value < type->MinValue || value > type->MaxValue) InvalidValue("Property value out of range");
        Info->SetOrd(Instance, value);
      }
      break;
    }
    case tkEnumeration: {
      TValueType next = NextValue();
      // Booleans are stored as a bare type byte. ReadIdent turns it into "False" or "True", which
      // are then looked up like other enumeration names.
      if (next != vaIdent && next != vaFalse && next != vaTrue) InvalidValue("Invalid property value");
      String ident = ReadIdent();
      int value = GetEnumValue(type, ident);
      if (value < 0) InvalidValue(Format("Invalid property value %s", ident));
      Info->SetOrd(Instance, value);
      break;
    }
    case tkSet: {
      if (NextValue() != vaSet) InvalidValue("Invalid property value");
      Int64 mask = 0;
      // Each element sets the bit of its ordinal: ordinals 0 and 2 give the mask 5, and an empty
      // set gives 0. An ordinal above 31 is refused.
      for (const String& element : ReadSet()) {
        int value = GetEnumValue(type->CompType, element);
        if (value < 0 || value > 31) InvalidValue(Format("Invalid property element: %s", element));
        mask |= Int64{1} << value;
      }
      Info->SetOrd(Instance, mask);
      break;
    }
    case tkString: {
      TValueType next = NextValue();
      if (next != vaString && next != vaLString && next != vaWString && next != vaUTF8String)
        InvalidValue("Invalid property value");
      Info->SetStr(Instance, ReadString());
      break;
    }
    case tkClass: {
      // Only references to components are stored as a value of their own. Other objects are filled
      // through dotted names such as "Font.Size".
      if (!type->ClassType->InheritsFrom(TComponent::ClassInfo())) InvalidValue("Invalid property value");
      TValueType next = NextValue();
      if (next == vaNil) {
        ReadValue();
        Info->SetObj(Instance, nullptr);
      } else if (next == vaIdent) {
        // The component named may come later in the file, so the reference waits for
        // FixupReferences.
        FFixups.push_back({Instance, Info, ReadIdent(), FComponentPlace, FPropertyPlace, FPropertyStart});
      } else {
        InvalidValue("Invalid property value");
      }
      break;
    }
    case tkMethod: {
      TValueType next = NextValue();
      if (next == vaNil) {
        ReadValue();
        Info->SetMethod(Instance, TMethod());
      } else if (next == vaIdent) {
        TMethod method = FindMethod(FLookupRoot, ReadIdent());
        // An empty method, which a handler may have let through, has no signature to compare and
        // clears the property.
        if (method && method.Signature != type->Signature) InvalidValue("Incompatible method type");
        Info->SetMethod(Instance, method);
      } else {
        InvalidValue("Invalid property value");
      }
      break;
    }
    case tkUnknown:
      InvalidValue("Invalid property type");
  }
}

// ---- components

void TReader::ReadData(TComponent* Instance) {
  while (!EndOfList()) ReadProperty(Instance);
  // Two lists follow each other, properties and then children, each with its own end mark.
  // Properties are set before any child is read.
  ReadListEnd();
  TComponent* old_parent = FParent;
  TComponent* old_owner = FOwner;
  // Children take Instance as their parent but keep the current owner, except in a frame. Both
  // fields are put back afterwards, also on failure, so the siblings that follow are read under
  // the right parent.
  FParent = Instance;
  // The components of an inline frame belong to the frame.
  if (Instance->ComponentState().Contains(csInline)) FOwner = Instance;
  try {
    while (!EndOfList()) ReadComponent(nullptr);
    ReadListEnd();
  } catch (...) {
    FParent = old_parent;
    FOwner = old_owner;
    throw;
  }
  FParent = old_parent;
  FOwner = old_owner;
}

// Passes a component with all its children without creating anything. SkipHeader is false when
// ReadComponent has already read the prefix and both names; the position is then at the property
// list.
void TReader::SkipComponent(bool SkipHeader) {
  TNesting nesting(*this);
  TPlaceScope place(FComponentPlace, FComponentPlace);
  if (SkipHeader) {
    TFilerFlags flags;
    int position = 0;
    ReadPrefix(flags, position);
    String class_name = ReadStr();
    String name = ReadStr();
    FComponentPlace = name.empty() ? class_name : name;
  }
  while (!EndOfList()) {
    ReadStr();
    SkipValue();
  }
  ReadListEnd();
  while (!EndOfList()) SkipComponent(true);
  ReadListEnd();
}

// Returns null for a component that the handler chose to skip; the stream then stands at the next
// sibling. A component that is passed in is filled instead of creating one.
TComponent* TReader::ReadComponent(TComponent* Component) {
  TNesting nesting(*this);
  // Until the header is read, a problem is one of the parent's children.
  TPlaceScope place(FComponentPlace, FComponentPlace);
  const Int64 start = FStream.Position();
  TFilerFlags flags;
  int position = 0;
  ReadPrefix(flags, position);
  String class_name = ReadStr();
  String name = ReadStr();
  FComponentPlace = name.empty() ? class_name : name;
  TComponent* result = Component;
  std::unique_ptr<TComponent> created;
  // An inherited component was created by an ancestor's form, so it is looked up by name in the
  // current owner and only changed. Its created pointer stays empty, and a failure does not delete
  // it.
  if (!result && flags.Contains(ffInherited)) {
    result = FOwner ? FOwner->FindComponent(name) : nullptr;
    if (!result) {
      String message = Format("Ancestor for '%s' not found", name);
      if (!Offer(message, start)) Raise(message, start);
      SkipComponent(false);
      return nullptr;
    }
  }
  if (!result) {
    TComponentClass component_class = FindComponentClass(class_name);
    if (!component_class) {
      String message = Format("Class %s not found", class_name);
      if (!Offer(message, start)) Raise(message, start);
      SkipComponent(false);
      return nullptr;
    }
    // Held by created until it is completely read, so an exception deletes the unfinished
    // component.
    created.reset(component_class.Create(FOwner));
    result = created.get();
  }
  // Marks where this component and its descendants begin in FLoaded, so that a failure removes
  // exactly these entries.
  const std::size_t loaded_mark = FLoaded.size();
  try {
    result->SetLoading(true);
    result->SetReading(true);
    if (flags.Contains(ffInline)) result->SetInline(true);
    // An inherited component was found by this very name and needs no new one.
    if (created) result->SetName(name);
    // An inherited component already sits below its parent, at its ancestor's place; giving it
    // the parent again would move it (a menu item to the end of its menu).
    if (result->HasParent() && result->GetParentComponent() != FParent) result->SetParentComponent(FParent);
    // Entered before its children are read, so DoLoaded calls Loaded on a parent ahead of the
    // children below it.
    FLoaded.push_back(result);
    ReadData(result);
    result->SetReading(false);
    // The place among the siblings is set once the component is complete, and only if the header
    // carried a position.
    if (flags.Contains(ffChildPos) && FParent) FParent->SetChildOrder(result, position);
  } catch (...) {
    // What was read below this component may go with it: forget it while it still exists.
    ForgetLoaded(loaded_mark);
    // ForgetLoaded clears these flags only for components already in the list. If naming or
    // setting the parent fails, this one is not there yet.
    result->SetReading(false);
    result->SetLoading(false);
    throw;
  }
  created.release();
  return result;
}

void TReader::SetRootName(TComponent* ARoot, const String& Name) {
  // A second instance of a form that its owner already holds under that name gets Name_1, ...
  String unique = Name;
  TComponent* owner = ARoot->Owner();
  // If Form1 is taken, Form1_1 is tried, then Form1_2. The loop ends at a free name or at one held
  // by ARoot itself. Without an owner, or with an empty name, the name is used as it is.
  for (int i = 1; owner && !unique.empty(); ++i) {
    TComponent* other = owner->FindComponent(unique);
    if (!other || other == ARoot) break;
    unique = Format("%s_%d", Name, i);
  }
  ARoot->SetName(unique);
}

// Fills ARoot, or creates the root from the class named in the stream when ARoot is null.
TComponent* TReader::ReadRootComponent(TComponent* ARoot) {
  ReadSignature();
  const Int64 start = FStream.Position();
  TFilerFlags flags;
  int position = 0;
  ReadPrefix(flags, position);
  String class_name = ReadStr();
  String name = ReadStr();
  FComponentPlace = name.empty() ? class_name : name;
  std::unique_ptr<TComponent> created;
  if (!ARoot) {
    TComponentClass root_class = FindComponentClass(class_name);
    // Not offered to the handler: without a root there is nothing to continue with.
    if (!root_class) Raise(Format("Class %s not found", class_name), start);
    created.reset(root_class.Create(nullptr));
    ARoot = created.get();
  }
  // The root begins as owner and parent of what follows, and it is where names of methods and
  // references are looked up.
  FRoot = FLookupRoot = FOwner = FParent = ARoot;
  try {
    // A root that is being designed keeps the name it already has.
    if (!ARoot->ComponentState().Contains(csDesigning)) SetRootName(ARoot, name);
    ARoot->SetLoading(true);
    ARoot->SetReading(true);
    FLoaded = {ARoot};
    ReadData(ARoot);
    ARoot->SetReading(false);
    // Must come after the whole tree has been read, and before Loaded, so that components see
    // their references in place when they finish loading.
    FixupReferences();
  } catch (...) {
    // Runs while a root created here still exists; created deletes it only afterwards, as the
    // exception leaves the function.
    StopLoading();
    throw;
  }
  // The root is released only after this call, so an exception from a Loaded method still deletes
  // a root created here.
  DoLoaded();
  created.release();
  return ARoot;
}

// Reads a list of components that has no root of its own: AOwner owns them, AParent receives them,
// and names are looked up in AOwner.
void TReader::ReadComponents(TComponent* AOwner, TComponent* AParent, const TReadComponentsProc& Proc) {
  FRoot = FLookupRoot = FOwner = AOwner;
  FParent = AParent;
  std::vector<TComponent*> read;
  try {
    ReadSignature();
    FLoaded.clear();
    while (!EndOfList()) {
      if (TComponent* component = ReadComponent(nullptr)) read.push_back(component);
    }
    ReadListEnd();
    FixupReferences();
  } catch (...) {
    StopLoading();
    throw;
  }
  DoLoaded();
  // Proc sees the top-level components only, after references are resolved and Loaded has run for
  // all of them. Skipped components are left out.
  if (Proc)
    for (TComponent* component : read) Proc(component);
}

void TReader::FixupReferences() {
  // The list is moved to a local variable first, since setters called in the loop may run other
  // code. The clear makes the field certainly empty, which a move alone does not promise.
  std::vector<TFixup> fixups = std::move(FFixups);
  FFixups.clear();
  for (const TFixup& fixup : fixups) {
    // The root's own name is tried first, then a component below the root; only then may the first
    // part of a dotted name mean another form.
    TComponent* target = SameText(fixup.Name, FLookupRoot->Name()) ? FLookupRoot : FindNested(FLookupRoot, fixup.Name);
    std::size_t dot = fixup.Name.find('.');
    if (!target && dot != String::npos) {
      // "Form2.Button1": a component of another form already in memory.
      String root_name = fixup.Name.substr(0, dot);
      TComponent* other = FindGlobalComponent(root_name);
      if (other) target = FindNested(other, fixup.Name.substr(dot + 1));
    }
    // The scopes that held these places have ended, so they are set again for an error report that
    // points to where the reference was read.
    FComponentPlace = fixup.Component;
    FPropertyPlace = fixup.Property;
    if (!target) {
      String message = Format("Component %s not found", fixup.Name);
      if (!Offer(message, fixup.Offset)) Raise(message, fixup.Offset);
      continue;
    }
    try {
      fixup.Info->SetObj(fixup.Instance, target);
    } catch (const Exception& e) {
      if (!Offer(e.Message(), fixup.Offset)) Raise(e.Message(), fixup.Offset);
    }
  }
}

// References still waiting are dropped as well, because they point to objects that may be deleted
// while the exception travels on.
void TReader::StopLoading() {
  FFixups.clear();
  ForgetLoaded(0);
}

// Clears the reading and loading flags from index From on and cuts the list there; 0 covers
// everything.
void TReader::ForgetLoaded(std::size_t From) {
  for (std::size_t i = From; i < FLoaded.size(); ++i) {
    FLoaded[i]->SetReading(false);
    FLoaded[i]->SetLoading(false);
  }
  FLoaded.resize(From);
}

void TReader::DoLoaded() {
  // Loops over a local list, so a Loaded method that leads back to this reader cannot change what
  // is being walked.
  std::vector<TComponent*> loaded = std::move(FLoaded);
  FLoaded.clear();
  for (TComponent* component : loaded) component->Loaded();
}

}  // namespace vcl
