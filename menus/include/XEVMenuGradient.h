#pragma once
// TXEVMenuGradient: the colour gradient of a side bar, from its submenu's BarColor to
// FadeToColor in ColorCount bands.
#include <vcl/Graphics.h>
#include <win/WinDef.h>

class TXEVSubMenu;

class TXEVMenuGradient : public vcl::TGraphicsObject {
  XEV_CLASS(TXEVMenuGradient, vcl::TGraphicsObject)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);

  explicit TXEVMenuGradient(TXEVSubMenu* SubMenu);

  // The setters store the value even when it is unchanged, and always signal.
  bool Active() const { return FActive; }
  void SetActive(bool Value);
  vcl::TColor FadeToColor() const { return FFadeToColor; }
  void SetFadeToColor(vcl::TColor Value);
  vcl::Byte ColorCount() const { return FColorCount; }
  void SetColorCount(vcl::Byte Value);

  // Paints the gradient over (0, 0, Width, Height) of DC: ColorCount bands from the submenu's
  // BarColor to FadeToColor, or plain BarColor with fewer than two bands.
  void Draw(win::HDC DC, vcl::Integer Width, vcl::Integer Height);

  // The submenu whose BarColor starts the gradient.
  TXEVSubMenu* SubMenu() const { return FSubMenu; }

 private:
  TXEVSubMenu* FSubMenu;
  bool FActive = false;
  vcl::TColor FFadeToColor = vcl::clBlack;
  vcl::Byte FColorCount = 32;
};
