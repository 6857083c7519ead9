// Writing components: the header, the published properties in declaration order, the defined
// values, then the children.
#include <algorithm>
#include <limits>

#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

namespace vcl {

// The name goes out first and WriteData must follow it with a value, or the reader would take the
// next name for one. The reading callback plays no part when writing.
void TWriter::DefineProperty(const String& Name, const TReaderProc&, const TWriterProc& WriteData, bool HasData) {
  if (!HasData || !WriteData) return;
  WritePropName(Name);
  WriteData(this);
}

void TWriter::DefineBinaryProperty(const String& Name, const TStreamProc&, const TStreamProc& WriteData, bool HasData) {
  if (!HasData || !WriteData) return;
  // The data is gathered in memory because WriteBinary puts the byte count before the bytes. The
  // name is written after WriteData returns, so an exception there leaves no name without a value.
  TMemoryStream data;
  WriteData(data);
  WritePropName(Name);
  WriteBinary(data.Memory(), static_cast<Longint>(data.Size()));
}

void TWriter::WriteRootComponent(TComponent* ARoot) {
  // Set before WriteComponent runs, which compares components with FRoot to recognise the root.
  FRoot = FLookupRoot = ARoot;
  WriteSignature();
  WriteComponent(ARoot);
}

// Recursive: children are written by the same method between the end of the property list and the
// end of the child list.
void TWriter::WriteComponent(TComponent* Component) {
  struct TWriting {
    TComponent* Component;
    // Clears the writing state on every way out, including an exception from a property or child.
    ~TWriting() { Component->SetWriting(false); }
  } writing{Component};
  Component->SetWriting(true);
  TFilerFlags flags;
  // The root never gets the inline flag, even when its state has csInline. With no flags
  // WritePrefix writes nothing, and the position 0 is unused because ffChildPos is not set here.
  if (Component->ComponentState().Contains(csInline) && Component != FRoot) flags.Include(ffInline);
  WritePrefix(flags, 0);
  WriteStr(Component->ClassName());
  WriteStr(Component->Name());
  WriteProperties(Component);
  WriteListEnd();

  std::vector<TComponent*> children;
  if (!FIgnoreChildren) {
    Component->GetChildren([&children](TComponent* Child) { children.push_back(Child); }, FRoot);
    // The root lists the components it owns that no other component holds, as forms do.
    if (Component == FRoot)
      for (int i = 0; i < Component->ComponentCount(); ++i) {
        TComponent* owned = Component->Components(i);
        // The search keeps a component that GetChildren already reported from being written twice.
        if (!owned->HasParent() && std::find(children.begin(), children.end(), owned) == children.end())
          children.push_back(owned);
      }
  }
  // An inline frame names its own components and handlers.
  TComponent* old_root = FRoot;
  TComponent* old_lookup = FLookupRoot;
  // The switch comes after the frame's own properties, which are therefore still named relative to
  // the outer root. Both roots are put back so that the frame's siblings see the outer ones again.
  if (flags.Contains(ffInline)) FRoot = FLookupRoot = Component;
  for (TComponent* child : children) WriteComponent(child);
  FRoot = old_root;
  FLookupRoot = old_lookup;
  WriteListEnd();
}

// Also called for nested persistent objects, whose names then carry the FPropPath prefix.
void TWriter::WriteProperties(TPersistent* Instance) {
  for (const TPropInfo* info : GetPropList(Instance))
    if (!info->ReadOnly() && info->IsStored(Instance)) WriteProperty(Instance, info);
  DefinePropertiesOf(Instance, this);
}

// Gives the name by which a reference is stored, or an empty string when there is none. A
// component of the lookup root is named alone, as "Button1"; one owned elsewhere gets its owner's
// name, as "Module1.Query1", provided both have names.
String TWriter::ReferenceName(TComponent* Component) const {
  if (Component == FLookupRoot || Component->Owner() == FLookupRoot) return Component->Name();
  TComponent* owner = Component->Owner();
  if (owner && !owner->Name().empty() && !Component->Name().empty()) return owner->Name() + "." + Component->Name();
  return String();
}

// Each case decides whether to leave the property out before it calls WritePropName, because a
// value must follow once the name is written.
void TWriter::WriteProperty(TPersistent* Instance, const TPropInfo* Info) {
  const TTypeInfo* type = Info->PropType();
  switch (Info->Kind()) {
    case tkInteger: {
      Int64 value = Info->GetOrd(Instance);
      if (Info->HasDefault() && value == Info->Default()) return;
      WritePropName(Info->Name());
      // A registered identifier is preferred to the number. Failing that, a value above the
      // Integer maximum of a type no wider than 32 bits is written as the signed number with the
      // same bits: 0xFF000000 becomes -16777216.
      String ident;
      if (TIntToIdent convert = FindIntToIdent(type); convert && convert(static_cast<Longint>(value), ident))
        WriteIdent(ident);
      else if (value > std::numeric_limits<Integer>::max() && type->MaxValue <= 0xFFFFFFFF)
        WriteInteger(static_cast<Integer>(static_cast<std::uint32_t>(value)));  // stored as a Longint
      else
        WriteInteger(value);
      break;
    }
    case tkEnumeration: {
      Int64 value = Info->GetOrd(Instance);
      if (Info->HasDefault() && value == Info->Default()) return;
      WritePropName(Info->Name());
      if (type == BooleanTypeInfo())
        WriteBoolean(value != 0);
      else
        WriteIdent(GetEnumName(type, value));
      break;
    }
    case tkSet: {
      Int64 value = Info->GetOrd(Instance);
      if (Info->HasDefault() && value == Info->Default()) return;
      WritePropName(Info->Name());
      std::vector<String> elements;
      // Bit i stands for name i of the element type, so the value 5 writes the names 0 and 2. At
      // most 32 bits are looked at.
      for (std::size_t i = 0; i < type->CompType->Names.size() && i < 32; ++i)
        if (value & (Int64{1} << i)) elements.push_back(type->CompType->Names[i]);
      WriteSet(elements);
      break;
    }
    case tkString: {
      String value = Info->GetStr(Instance);
      // An empty string counts as the default and is left out unless the property is declared
      // without one.
      if (value.empty() && !Info->DeclaredNoDefault()) return;
      WritePropName(Info->Name());
      WriteString(value);
      break;
    }
    case tkClass: {
      TObject* value = Info->GetObj(Instance);
      // A null reference is left out, not written as nil.
      if (!value) return;
      if (auto* component = dynamic_cast<TComponent*>(value)) {
        String name = ReferenceName(component);
        if (name.empty()) return;  // a component without a name cannot be referred to
        WritePropName(Info->Name());
        WriteIdent(name);
      } else if (auto* nested = dynamic_cast<TPersistent*>(value)) {
        // The nested object gets no header of its own. Its properties are written into the same
        // list under a longer path, such as "Font.Size", and the old path is restored even after
        // an exception.
        String old_path = FPropPath;
        FPropPath += Info->Name() + ".";
        try {
          WriteProperties(nested);
        } catch (...) {
          FPropPath = old_path;
          throw;
        }
        FPropPath = old_path;
      }
      break;
    }
    case tkMethod: {
      // While the children of an inline frame are written, FLookupRoot is that frame, so their
      // handlers are looked up there.
      TMethod value = Info->GetMethod(Instance);
      if (!value) return;
      // Only a handler the root publishes has a name to store; others are left out.
      String name = FLookupRoot ? FLookupRoot->MethodName(value.Code) : String();
      if (name.empty()) return;
      WritePropName(Info->Name());
      WriteIdent(name);
      break;
    }
    case tkUnknown:
      break;
  }
}

}  // namespace vcl
