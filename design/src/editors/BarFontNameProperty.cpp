/*
 * Hands each screen font name to the designer's callback in the order of the list; paSortList
 * leaves sorting to the designer.
 */
#include <XEVMenuEditors.h>

#include <vcl/Forms.h>

using designer::TPropertyAttributes;

TPropertyAttributes TXEVBarFontNameProperty::GetAttributes() {
  return {designer::paValueList, designer::paMultiSelect, designer::paSortList, designer::paRevertable};
}

void TXEVBarFontNameProperty::GetValues(designer::TGetStrProc Proc) {
  vcl::TStrings* fonts = vcl::Screen->Fonts();
  for (int i = 0; i < fonts->Count(); ++i) Proc(fonts->Strings(i));
}
