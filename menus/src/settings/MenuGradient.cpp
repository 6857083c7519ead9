/*
 * Stores a gradient's switch, end colour and colour count for a submenu. Setters report through
 * Changed even when the value is the same.
 */
#include <XEVMenuGradient.h>
#include <XEVSubMenu.h>
#include <vcl/TypInfo.h>

TXEVMenuGradient::TXEVMenuGradient(TXEVSubMenu* SubMenu) : FSubMenu(SubMenu) {}

void TXEVMenuGradient::SetActive(bool Value) {
  FActive = Value;
  Changed();
}

void TXEVMenuGradient::SetFadeToColor(vcl::TColor Value) {
  FFadeToColor = Value;
  Changed();
}

void TXEVMenuGradient::SetColorCount(vcl::Byte Value) {
  FColorCount = Value;
  Changed();
}

void TXEVMenuGradient::DescribeProperties(vcl::TPropertyListBuilder& B) {
  // Default only names the value a form file may leave out; it sets nothing, so it must equal the
  // field's initial value.
  B.Property("Active", &TXEVMenuGradient::Active, &TXEVMenuGradient::SetActive).Default(false);
  B.Property("FadeToColor", &TXEVMenuGradient::FadeToColor, &TXEVMenuGradient::SetFadeToColor)
      .OfType(vcl::IntegerTypeInfo("TColor"))
      .Default(vcl::clBlack);
  B.Property("ColorCount", &TXEVMenuGradient::ColorCount, &TXEVMenuGradient::SetColorCount).Default(32);
}
