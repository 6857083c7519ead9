// The published properties of a form, in the order form files write them.
#include <vcl/Forms.h>

namespace vcl {

void TForm::DescribeProperties(TPropertyListBuilder& B) {
  // The defaults repeat the state of a fresh form, so a file that leaves a property out still
  // describes the same form.
  B.Property("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons)
      .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
  B.Property("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle).Default(bsSizeable);
  B.Property("Caption", &TForm::Caption, &TForm::SetCaption);
  // During reading, both client sizes are only noted and applied in Loaded, when the border and
  // form style that decide the frame are known.
  B.Property("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight);
  B.Property("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth);
  B.Property("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle).Default(fsNormal);
  B.Property("Menu", &TForm::Menu, &TForm::SetMenu);
  B.Property("Position", &TForm::Position, &TForm::SetPosition).Default(poDesigned);
  B.Property("Visible", &TForm::Visible, &TForm::SetVisible).Default(false);
  // Events are given by their member alone, without a setter, since assigning a handler has no
  // side effect on the window.
  B.Property("OnActivate", &TForm::OnActivate);
  B.Property("OnClose", &TForm::OnClose);
  B.Property("OnCloseQuery", &TForm::OnCloseQuery);
  B.Property("OnCreate", &TForm::OnCreate);
  B.Property("OnDeactivate", &TForm::OnDeactivate);
  B.Property("OnDestroy", &TForm::OnDestroy);
  B.Property("OnHide", &TForm::OnHide);
  B.Property("OnShow", &TForm::OnShow);
}

}  // namespace vcl
