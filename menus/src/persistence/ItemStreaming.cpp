// How items live in form files: below their parent component, with ShortCutText as a read-only
// stream property.
#include <XEVMenuBase.h>
#include <XEVMenuItem.h>
#include <vcl/Filer.h>
#include <vcl/ShortCuts.h>

bool TXEVMenuItem::HasParent() const { return true; }

void TXEVMenuItem::GetChildren(vcl::TGetChildProc Proc, vcl::TComponent*) {
  for (int i = 0; i < Count(); ++i) Proc(Items(i));
}

void TXEVMenuItem::SetParentComponent(vcl::TComponent* Value) {
  if (FParent) FParent->Remove(this);
  if (auto* menu = dynamic_cast<TXEVMenu*>(Value))
    menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TXEVMenuItem*>(Value))
    item->Add(this);
}

void TXEVMenuItem::SetChildOrder(vcl::TComponent* Child, int Order) {
  vcl::As<TXEVMenuItem>(Child)->SetMenuIndex(Order);
}

// Files written for the platform's own items may carry the shortcut as text; it is taken in and
// never written back, ShortCut says it already.
void TXEVMenuItem::DefineProperties(vcl::TFiler* Filer) {
  inherited::DefineProperties(Filer);
  Filer->DefineProperty("ShortCutText", vcl::TReaderProc(this, &TXEVMenuItem::ReadShortCutText),
                        vcl::TWriterProc(this, &TXEVMenuItem::WriteShortCutText), false);
}

void TXEVMenuItem::ReadShortCutText(vcl::TReader* Reader) { SetShortCut(vcl::TextToShortCut(Reader->ReadString())); }

void TXEVMenuItem::WriteShortCutText(vcl::TWriter*) {}
