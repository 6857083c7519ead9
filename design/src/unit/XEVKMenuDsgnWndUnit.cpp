#include <XEVKMenuDsgnWnd.h>

#include <vcl/Filer.h>
#include <vcl/Streams.h>

#include "resources/XEVResourceTable.h"

namespace {
const char* const kFormResource = "TXEVMenuDsgnWnd";
}

TXEVMenuDsgnWnd::TXEVMenuDsgnWnd(vcl::TComponent* AOwner) : TDesignWindow(AOwner) { vcl::ReadFormResource(this); }

// The form is kept in its text form in resources/ and registered in its binary form, as a
// module's RCDATA resource holds it.
void XEVKMenuDsgnWndInitialization() {
  const TXEVResource* text = FindXEVResource("TXEVMENUDSGNWND");
  if (!text) throw vcl::EResNotFound("Resource TXEVMENUDSGNWND not found");
  vcl::TMemoryStream input;
  input.WriteBuffer(text->Data, static_cast<vcl::Longint>(text->Size));
  input.SetPosition(0);
  vcl::TMemoryStream output;
  vcl::ObjectTextToBinary(input, output);
  output.SetPosition(0);
  vcl::RegisterFormResource(kFormResource, output.ReadRest());
}

void XEVKMenuDsgnWndFinalization() { vcl::UnregisterFormResource(kFormResource); }
