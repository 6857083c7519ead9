/*
 * Binds a component editor to its component and designer, and gives editing its default action.
 * Where the base runs the first verb, the default editor picks one event and passes it to that
 * event's property editor.
 */
#include <designer/ComponentEditors.h>

#include <vcl/SysUtils.h>
#include <vcl/TypInfo.h>

#include <designer/PropertyEditors.h>
#include <designer/Registry.h>

namespace designer {

using namespace vcl;

void TComponentEditor::Initialize(TComponent* AComponent, IFormDesigner* ADesigner) {
  FComponent = AComponent;
  FDesigner = ADesigner;
}

void TComponentEditor::Edit() {
  if (GetVerbCount() > 0) ExecuteVerb(0);
}

void TDefaultEditor::Edit() {
  const std::vector<const TPropInfo*>& properties = GetPropList(Component());
  const TPropInfo* chosen = nullptr;
  for (const char* preferred : {"OnCreate", "OnChange", "OnClick"})
    if ((chosen = GetPropInfo(Component(), preferred)) && chosen->Kind() == tkMethod) break;
  // The search above can end on null or on a property that is no event, so the kind is tested
  // again before falling back to the first event listed.
  if (!chosen || chosen->Kind() != tkMethod)
    for (const TPropInfo* info : properties)
      if (info->Kind() == tkMethod) {
        chosen = info;
        break;
      }
  if (!chosen || chosen->Kind() != tkMethod) return;
  auto editor = GetPropertyEditor({Component()}, chosen->Name(), Designer());
  if (editor) editor->Edit();
}

}  // namespace designer
