#include <XEVMenuBuilder.h>
#include <XEVMenuEditors.h>

#include <vcl/Resources.h>

#include <XEVMenuBase.h>
#include <XEVMenuConst.h>

void TXEVMenuComponentEditor::ExecuteVerb(int Index) {
  if (Index != 0) return;
  // Registered for TXEVMenu alone, so the component is always one.
  auto* menu = static_cast<TXEVMenu*>(Component());
  ShowMenuBuilder(menu->Items(), menu, Designer());
}

vcl::String TXEVMenuComponentEditor::GetVerb(int) { return vcl::LoadResString(&SMenuBuilderVerb); }

int TXEVMenuComponentEditor::GetVerbCount() { return 1; }
