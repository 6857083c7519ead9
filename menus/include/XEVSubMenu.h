#pragma once
// TXEVSubMenu: the look of one submenu (the children of one item): side bar, background colour
// and background bitmap.
//
// Changes are signalled through OnChange unless the kept menu item is being loaded. Every
// setting that changes how the rendered side bar looks goes through SubMenuChange, which first
// drops the side-bar cache (BarBitmapOwner); BarEnabled, Color, TransparentColor and
// BackgroundType do not change the rendered bar and only signal.
//
// The two bitmaps and the gradient are made when first asked for, empty and inactive as new
// ones are: most submenus show neither.
#include <memory>

#include <vcl/Classes.h>
#include <vcl/Graphics.h>

#include <XEVMenuGradient.h>
#include <XEVMenuTypes.h>

class TXEVMenuItem;

class TXEVSubMenu : public vcl::TGraphicsObject {
  XEV_CLASS(TXEVSubMenu, vcl::TGraphicsObject)
  static void DescribeProperties(vcl::TPropertyListBuilder& Builder);

  // The owner plays no further part; MenuItem's component state decides whether changes are
  // signalled (it may be null: then they always are).
  TXEVSubMenu(vcl::TComponent* Owner, TXEVMenuItem* MenuItem);
  ~TXEVSubMenu() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  bool BarEnabled() const { return FBarEnabled; }
  void SetBarEnabled(bool Value);
  TXEVBarWidth BarWidth() const { return FBarWidth; }
  void SetBarWidth(TXEVBarWidth Value);
  vcl::TColor BarColor() const { return FBarColor; }
  void SetBarColor(vcl::TColor Value);
  vcl::TBitmap* BarBackground() const;
  void SetBarBackground(vcl::TBitmap* Value);
  TXEVMenuGradient* BarAsGradient() const;
  void SetBarAsGradient(TXEVMenuGradient* Value);
  const vcl::String& BarCaption() const { return FBarCaption; }
  void SetBarCaption(const vcl::String& Value);
  const vcl::String& BarFontname() const { return FBarFontname; }
  void SetBarFontname(const vcl::String& Value);
  vcl::Byte BarFontSize() const { return FBarFontSize; }
  void SetBarFontSize(vcl::Byte Value);
  vcl::TColor BarFontColor() const { return FBarFontColor; }
  void SetBarFontColor(vcl::TColor Value);
  vcl::TColor Color() const { return FColor; }
  void SetColor(vcl::TColor Value);
  vcl::TBitmap* Background() const;
  void SetBackground(vcl::TBitmap* Value);
  TXEVBackgroundType BackgroundType() const { return FBackgroundType; }
  void SetBackgroundType(TXEVBackgroundType Value);
  vcl::TColor TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(vcl::TColor Value);

  TXEVMenuItem* MenuItem() const { return FMenuItem; }

  // Drops the side-bar cache, then signals unless the menu item is loading. Also the OnChange
  // handler of the two bitmaps and the gradient.
  void SubMenuChange(vcl::TObject* Sender);

 private:
  bool Loading() const;
  // Stores Value when it differs and then, unless loading, calls Signal.
  template <class T>
  void Update(T& Field, const T& Value, void (TXEVSubMenu::*Signal)());
  void SignalSubMenuChange() { SubMenuChange(this); }

  bool FEnabled = false;
  bool FBarEnabled = false;
  TXEVBarWidth FBarWidth = 15;
  vcl::TColor FBarColor = vcl::clNavy;
  vcl::String FBarCaption;
  vcl::String FBarFontname = "Arial";
  vcl::Byte FBarFontSize = 8;
  vcl::TColor FBarFontColor = vcl::clWindowText;
  vcl::TColor FColor = vcl::clMenu;
  TXEVBackgroundType FBackgroundType = btTiled;
  vcl::TColor FTransparentColor = vcl::clNone;
  TXEVMenuItem* FMenuItem = nullptr;
  // Made on first use, with SubMenuChange as their OnChange.
  mutable std::unique_ptr<TXEVMenuGradient> FBarAsGradient;
  mutable std::unique_ptr<vcl::TBitmap> FBackground;
  mutable std::unique_ptr<vcl::TBitmap> FBarBackground;
};
