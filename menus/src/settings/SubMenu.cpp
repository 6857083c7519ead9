/*
 * Holds how a submenu and its side bar look, and reports changes to its owner. Bitmaps and
 * gradient are made on first use, and their changes come back through SubMenuChange. Plain values
 * mostly pass through Update, which drops equal values and stays silent while the menu item is
 * loading. BarBitmapOwner, shared by all submenus, is cleared by SubMenuChange so that the common
 * bar bitmap no longer counts as anyone's.
 */
#include <XEVMenuItem.h>
#include <XEVMenuUnit.h>
#include <XEVSubMenu.h>
#include <vcl/TypInfo.h>

#include "settings/PartOnFirstUse.h"

TXEVSubMenu::TXEVSubMenu(vcl::TComponent*, TXEVMenuItem* MenuItem) : FMenuItem(MenuItem) {}

TXEVSubMenu::~TXEVSubMenu() {
  // Tests the fields, since the getters would make a missing part just to free it. All parts are
  // detached before the first is freed, so none can call SubMenuChange on settings half torn down.
  if (FBarBackground) FBarBackground->OnChange = nullptr;
  if (FBackground) FBackground->OnChange = nullptr;
  if (FBarAsGradient) FBarAsGradient->OnChange = nullptr;
  FBarBackground.reset();
  FBarAsGradient.reset();
  FBackground.reset();
}

// The parts are the settings' own, so a const query may make them.
vcl::TBitmap* TXEVSubMenu::Background() const {
  return PartOnFirstUse(FBackground, const_cast<TXEVSubMenu*>(this), &TXEVSubMenu::SubMenuChange);
}

vcl::TBitmap* TXEVSubMenu::BarBackground() const {
  return PartOnFirstUse(FBarBackground, const_cast<TXEVSubMenu*>(this), &TXEVSubMenu::SubMenuChange);
}

// Passes self twice: as the owner that hears OnChange, and as the submenu the gradient's
// constructor takes.
TXEVMenuGradient* TXEVSubMenu::BarAsGradient() const {
  auto* self = const_cast<TXEVSubMenu*>(this);
  return PartOnFirstUse(FBarAsGradient, self, &TXEVSubMenu::SubMenuChange, self);
}

// Settings without a menu item never count as loading, so their changes are signalled at once.
bool TXEVSubMenu::Loading() const { return FMenuItem && FMenuItem->ComponentState().Contains(vcl::csLoading); }

// The bar bitmap's owner is forgotten even while loading; only the signal is held back.
void TXEVSubMenu::SubMenuChange(vcl::TObject*) {
  BarBitmapOwner = nullptr;
  if (!Loading()) Changed();
}

// The value is stored during loading too. With 15 in the field, setting 15 returns at once, while
// setting 20 stores it and calls Signal unless loading.
template <class T>
void TXEVSubMenu::Update(T& Field, const T& Value, void (TXEVSubMenu::*Signal)()) {
  if (Field == Value) return;
  Field = Value;
  if (!Loading()) (this->*Signal)();
}

void TXEVSubMenu::SetBarCaption(const vcl::String& Value) {
  Update(FBarCaption, Value, &TXEVSubMenu::SignalSubMenuChange);
}
void TXEVSubMenu::SetBarColor(vcl::TColor Value) { Update(FBarColor, Value, &TXEVSubMenu::SignalSubMenuChange); }
void TXEVSubMenu::SetBarFontname(const vcl::String& Value) {
  Update(FBarFontname, Value, &TXEVSubMenu::SignalSubMenuChange);
}
void TXEVSubMenu::SetBarFontSize(vcl::Byte Value) { Update(FBarFontSize, Value, &TXEVSubMenu::SignalSubMenuChange); }
void TXEVSubMenu::SetBarFontColor(vcl::TColor Value) {
  Update(FBarFontColor, Value, &TXEVSubMenu::SignalSubMenuChange);
}
void TXEVSubMenu::SetBarWidth(TXEVBarWidth Value) { Update(FBarWidth, Value, &TXEVSubMenu::SignalSubMenuChange); }

// Skips the comparison in Update: setting the same value again still clears BarBitmapOwner.
void TXEVSubMenu::SetEnabled(bool Value) {
  FEnabled = Value;
  SubMenuChange(this);
}

// These three signal through Changed directly and do not themselves clear BarBitmapOwner.
void TXEVSubMenu::SetBarEnabled(bool Value) { Update(FBarEnabled, Value, &TXEVSubMenu::Changed); }
void TXEVSubMenu::SetColor(vcl::TColor Value) { Update(FColor, Value, &TXEVSubMenu::Changed); }
void TXEVSubMenu::SetTransparentColor(vcl::TColor Value) { Update(FTransparentColor, Value, &TXEVSubMenu::Changed); }

// The placement changes how the background is painted, so it is signalled also while loading.
void TXEVSubMenu::SetBackgroundType(TXEVBackgroundType Value) {
  if (FBackgroundType == Value) return;
  FBackgroundType = Value;
  Changed();
}

// Makes the bitmap if there is none yet, then copies into it, so pointers handed out by Background
// stay valid. Given its own bitmap, it does nothing and signals nothing.
void TXEVSubMenu::SetBackground(vcl::TBitmap* Value) {
  vcl::TBitmap* own = Background();
  if (Value != own) own->Assign(Value);
}

void TXEVSubMenu::SetBarBackground(vcl::TBitmap* Value) {
  BarBackground()->Assign(Value);
  if (!Loading()) Changed();
}

// Without a copy of its own, the gradient is assigned by the class library's rule for
// persistent objects (see TXEVMenuItem::SetAsBitmapItem).
void TXEVSubMenu::SetBarAsGradient(TXEVMenuGradient* Value) { BarAsGradient()->Assign(Value); }

// In the order form files list them.
void TXEVSubMenu::DescribeProperties(vcl::TPropertyListBuilder& B) {
  const vcl::TTypeInfo* color = vcl::IntegerTypeInfo("TColor");
  B.Property("BackgroundType", &TXEVSubMenu::BackgroundType, &TXEVSubMenu::SetBackgroundType).Default(btTiled);
  B.Property("Background", &TXEVSubMenu::Background, &TXEVSubMenu::SetBackground);
  B.Property("TransparentColor", &TXEVSubMenu::TransparentColor, &TXEVSubMenu::SetTransparentColor)
      .OfType(color)
      .Default(vcl::clNone);
  B.Property("Color", &TXEVSubMenu::Color, &TXEVSubMenu::SetColor).OfType(color).Default(vcl::clMenu);
  B.Property("Enabled", &TXEVSubMenu::Enabled, &TXEVSubMenu::SetEnabled).Default(false);
  B.Property("BarEnabled", &TXEVSubMenu::BarEnabled, &TXEVSubMenu::SetBarEnabled).Default(false);
  B.Property("BarBackground", &TXEVSubMenu::BarBackground, &TXEVSubMenu::SetBarBackground);
  // Read back as "Arial" when left out, so an empty name must be written.
  B.Property("BarFontname", &TXEVSubMenu::BarFontname, &TXEVSubMenu::SetBarFontname).NoDefault();
  B.Property("BarAsGradient", &TXEVSubMenu::BarAsGradient, &TXEVSubMenu::SetBarAsGradient);
  B.Property("BarFontSize", &TXEVSubMenu::BarFontSize, &TXEVSubMenu::SetBarFontSize).Default(8);
  B.Property("BarFontColor", &TXEVSubMenu::BarFontColor, &TXEVSubMenu::SetBarFontColor)
      .OfType(color)
      .Default(vcl::clWindowText);
  B.Property("BarColor", &TXEVSubMenu::BarColor, &TXEVSubMenu::SetBarColor).OfType(color).Default(vcl::clNavy);
  // The range is declared for the property's type only; SetBarWidth stores what it is given, and
  // DrawnBarWidth clamps it for use.
  B.Property("BarWidth", &TXEVSubMenu::BarWidth, &TXEVSubMenu::SetBarWidth)
      .OfType(vcl::IntegerTypeInfo("TXEVBarWidth", kXEVBarWidthMin, kXEVBarWidthMax))
      .Default(15);
  B.Property("BarCaption", &TXEVSubMenu::BarCaption, &TXEVSubMenu::SetBarCaption);
}
