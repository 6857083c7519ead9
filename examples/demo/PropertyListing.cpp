// The published properties of a form's components, read through reflection alone and listed
// as a form file would store them: what is stored and differs from its default.
#include "PropertyListing.h"

#include <fstream>
#include <stdexcept>

#include <vcl/ShortCuts.h>
#include <vcl/SysUtils.h>
#include <vcl/TypInfo.h>

using namespace vcl;

namespace {

// Formats one value by its kind. Instance must be a component when the property is a method,
// because that branch casts it to reach its owner.
String ValueText(TObject* Instance, const TPropInfo& Prop) {
  switch (Prop.Kind()) {
    case tkString:
      return String("'").append(Prop.GetStr(Instance)).append("'");
    case tkEnumeration:
      return GetEnumName(Prop.PropType(), Prop.GetOrd(Instance));
    case tkSet:
      return SetToString(Prop.PropType(), Prop.GetOrd(Instance), true);
    // An object is shown by its class name alone; its own properties are not expanded.
    case tkClass: {
      TObject* object = Prop.GetObj(Instance);
      return object ? object->ClassName() : "nil";
    }
    case tkMethod: {
      TMethod method = Prop.GetMethod(Instance);
      if (!method) return "nil";
      // A handler's name is looked up in the component's owner, where a form's published methods
      // live. Without an owner or a matching name, the text falls back to (handler).
      auto* owner = static_cast<TComponent*>(Instance)->Owner();
      String name = owner ? owner->MethodName(method.Code) : String();
      return name.empty() ? "(handler)" : name;
    }
    default:
      return IntToStr(Prop.GetOrd(Instance));
  }
}

// Prints a component and then recurses into those it owns. Nesting therefore follows ownership,
// not the menu structure: an entry owned by a form is listed under the form. At depth 2 the
// heading is indented by 4 spaces and its properties by 6.
void Print(std::ostream& Out, TComponent* Component, int Depth) {
  String indent(static_cast<std::size_t>(Depth) * 2, ' ');
  Out << indent << Component->Name() << ": " << Component->ClassName() << "\n";
  for (const TPropInfo* prop : GetPropList(Component)) {
    // As a form file would: what is stored and differs from its default.
    if (!prop->IsStored(Component)) continue;
    // Unassigned events are dropped here, so the nil text for methods is not reached from this
    // listing.
    if (prop->Kind() == tkMethod && !prop->GetMethod(Component)) continue;
    // Defaults are compared for these three kinds only; a stored string or object is listed
    // whatever its value.
    bool ordinal = prop->Kind() == tkInteger || prop->Kind() == tkEnumeration || prop->Kind() == tkSet;
    if (ordinal && prop->HasDefault() && prop->GetOrd(Component) == prop->Default()) continue;
    String value = ValueText(Component, *prop);
    // The raw number stays in the listing and the readable key is added in brackets; a zero
    // shortcut gets no suffix.
    if (prop->Name() == "ShortCut" && prop->GetOrd(Component))
      value += " (" + ShortCutToText(static_cast<TShortCut>(prop->GetOrd(Component))) + ")";
    Out << indent << "  " << prop->Name() << " = " << value << "\n";
  }
  for (int i = 0; i < Component->ComponentCount(); ++i) Print(Out, Component->Components(i), Depth + 1);
}

}  // namespace

TGalleryEntry WritePropertyListing(const std::filesystem::path& Out, TComponent* Root) {
  const std::filesystem::path file = Out / "properties.txt";
  std::ofstream text(file);
  Print(text, Root, 0);
  if (!text) throw std::runtime_error("cannot write " + file.string());
  return {file.filename().string(),
          "The published properties of the main form's components, menus and items, read through reflection."};
}
