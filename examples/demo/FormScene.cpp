// The demo's form scene: a form holding panels and labels, painted through the real message road
// (WM_PAINT from the desktop) and captured from the screen.
#include "FormScene.h"

#include <stdexcept>

#include <vcl/ExtCtrls.h>
#include <vcl/Forms.h>
#include <vcl/StdCtrls.h>
#include <win/Desktop.h>

using namespace vcl;

TGalleryEntry ShowFormScene(const std::filesystem::path& Out) {
  TForm* form = nullptr;
  // CreateForm stores the new form in the variable passed to it.
  Application->CreateForm(form);
  form->SetCaption("Platform controls");
  form->SetBounds(60, 60, 360, 240);

  // The constructor's argument is the owner that frees the panel; SetParent is what places it in a
  // window and lets the alignment work.
  auto* toolbar = new TPanel(form);
  toolbar->SetParent(form);
  toolbar->SetAlign(alTop);
  toolbar->SetHeight(36);
  toolbar->SetCaption("TPanel, aligned to the top");

  auto* side = new TPanel(form);
  side->SetParent(form);
  side->SetAlign(alLeft);
  side->SetWidth(90);
  side->SetBevelOuter(bvLowered);
  side->SetCaption("alLeft");

  auto* body = new TPanel(form);
  body->SetParent(form);
  // alClient takes the area that the top and left panels leave over.
  body->SetAlign(alClient);
  body->SetColor(clWindow);

  const char* lines[] = {"A TLabel on a TPanel", "Font and colour come", "from the parent."};
  for (int i = 0; i < 3; ++i) {
    auto* label = new TLabel(form);
    label->SetParent(body);
    // The tops are 12, 34 and 56, so labels 18 high stay four pixels apart.
    label->SetBounds(12, 12 + i * 22, 200, 18);
    label->SetCaption(lines[i]);
  }

  form->Show();
  // The paint messages are handled here, before the window is captured.
  Application->ProcessMessages();
  std::filesystem::path png = Out / "form-controls.png";
  if (!win::xev::SaveWindowPng(form->Handle(), png.string())) throw std::runtime_error("cannot write " + png.string());
  // Deleting the form also frees the panels and labels it owns.
  delete form;
  return {png.filename().string(), "The platform's own controls: panels aligned top, left and client, and labels."};
}
