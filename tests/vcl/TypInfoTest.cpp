// Published-property reflection over a class with one property of every kind.
#include <gtest/gtest.h>

#include <vcl/Classes.h>
#include <vcl/SysUtils.h>
#include <vcl/TypInfo.h>

using namespace vcl;

namespace props {

enum TAlign { alNone, alTop, alBottom };
// Gives the enumeration names at run time, in the order of their values, so value 2 reads as
// "alBottom".
XEV_ENUM_TYPEINFO(TAlign, alNone, alTop, alBottom)
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };
XEV_ENUM_TYPEINFO(TBorderIcon, biSystemMenu, biMinimize, biMaximize)
using TBorderIcons = TSet<TBorderIcon>;

class TFontish : public TPersistent {
  XEV_CLASS(TFontish, TPersistent)
  static void DescribeProperties(TPropertyListBuilder& B) { B.Property("Size", &TFontish::Size, &TFontish::SetSize); }
  int Size() const { return FSize; }
  void SetSize(int Value) { FSize = Value; }
  void Assign(TPersistent* Source) override {
    // A null source changes nothing, since As passes null through. An object of another class
    // makes As raise EInvalidCast before FSize is touched.
    if (auto* f = As<TFontish>(Source)) FSize = f->FSize;
  }

 private:
  int FSize = 8;
};

class TSample : public TComponent {
  // DescribeProperties below is the published face of the class: the order of its calls is the
  // order in which the properties are listed.
  XEV_CLASS(TSample, TComponent)
  static void DescribeProperties(TPropertyListBuilder& B) {
    // Whether the property is stored is asked of the instance each time, so the answer can change
    // with the caption.
    B.Property("Caption", &TSample::Caption, &TSample::SetCaption).Stored(&TSample::IsCaptionStored);
    B.Property("Checked", &TSample::Checked, &TSample::SetChecked).Default(false);
    // This only describes the default. The field's own initialiser sets the starting value, so the
    // two have to be kept in step by hand.
    B.Property("Align", &TSample::Align, &TSample::SetAlign).Default(alTop);
    B.Property("BorderIcons", &TSample::BorderIcons, &TSample::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize});
    // Keeps the values plain integers but gives them a type name of their own, under which
    // converters to and from identifiers can be registered.
    B.Property("Color", &TSample::Color, &TSample::SetColor).OfType(IntegerTypeInfo("TColor"));
    B.Property("Width", &TSample::Width, &TSample::SetWidth).NoDefault();
    B.Property("Font", &TSample::Font, &TSample::SetFont);
    B.Property("Buddy", &TSample::Buddy, &TSample::SetBuddy);
    // With a getter and no setter the property can be read but not written.
    B.Property("Count", &TSample::Count);
    // Names the event field itself instead of accessors, which makes it both readable and
    // writable.
    B.Property("OnClick", &TSample::OnClick);
    // Shares its accessors with Width, so both names reach one field. They differ in that this one
    // is never stored.
    B.Property("Secret", &TSample::Width, &TSample::SetWidth).Stored(false);
    // Publishing the handler by name lets MethodAddress find it and MethodName turn its code back
    // into the name.
    B.Method("SampleClick", &TSample::SampleClick);
  }
  using TComponent::TComponent;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& Value) { FCaption = Value; }
  bool IsCaptionStored() const { return FCaption != "none"; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value) { FChecked = Value; }
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value) { FAlign = Value; }
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value) { FBorderIcons = Value; }
  Integer Color() const { return FColor; }
  void SetColor(Integer Value) { FColor = Value; }
  Byte Width() const { return FWidth; }
  void SetWidth(Byte Value) { FWidth = Value; }
  TFontish* Font() const { return FFont.get(); }
  // Copies the values into the font this object owns. The caller keeps its own font, and pointers
  // handed out by Font() stay good.
  void SetFont(TFontish* Value) { FFont->Assign(Value); }
  TComponent* Buddy() const { return FBuddy; }
  // Only the pointer is kept. The buddy isn't owned, so it has to outlive its use here.
  void SetBuddy(TComponent* Value) { FBuddy = Value; }
  int Count() const { return 3; }
  void SampleClick(TObject* Sender) { Clicked = Sender; }

  TNotifyEvent OnClick;
  TObject* Clicked = nullptr;

 private:
  String FCaption;
  bool FChecked = false;
  TAlign FAlign = alTop;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize};
  Integer FColor = 0;
  Byte FWidth = 1;
  // Made with the object, because SetFont writes into it and never creates one.
  std::unique_ptr<TFontish> FFont{new TFontish};
  TComponent* FBuddy = nullptr;
};

// Adds one property and publishes an inherited one again with another default.
class TDerivedSample : public TSample {
  XEV_CLASS(TDerivedSample, TSample)
  static void DescribeProperties(TPropertyListBuilder& B) {
    B.Property("Extra", &TDerivedSample::Extra, &TDerivedSample::SetExtra);
    // Publishes an inherited name again: reads still use the TSample getter, but writes go through
    // the counting setter and the default becomes true.
    B.Property("Checked", &TSample::Checked, &TDerivedSample::SetCheckedCounting).Default(true);
  }
  using TSample::TSample;
  void SetCheckedCounting(bool Value) {
    // Counts the writes that come this way, which shows which setter the reflection used. A direct
    // SetChecked call isn't counted.
    ++CheckedWrites;
    SetChecked(Value);
  }
  int CheckedWrites = 0;
  const String& Extra() const { return FExtra; }
  void SetExtra(const String& Value) { FExtra = Value; }

 private:
  String FExtra;
};

// Publishes nothing of its own.
class TQuiet : public TDerivedSample {
  XEV_CLASS(TQuiet, TDerivedSample)
  using TDerivedSample::TDerivedSample;
};

// Gives the names in the order GetPropList returns them, so a test can compare order as well as
// content.
std::vector<String> Names(const TObject& Instance) {
  std::vector<String> names;
  for (const TPropInfo* p : GetPropList(&Instance)) names.push_back(p->Name());
  return names;
}

bool IdentToColor(const String& Ident, Longint& Int) {
  // An unknown identifier is reported by the result, and Int keeps its old value.
  if (!SameText(Ident, "clNavy")) return false;
  Int = 0x800000;
  return true;
}
bool ColorToIdent(Longint Int, String& Ident) {
  if (Int != 0x800000) return false;
  Ident = "clNavy";
  return true;
}

TEST(TypInfo, DeclarationOrderBaseFirstAndInheritedPlacesKept) {
  TQuiet quiet(nullptr);
  // Name and Tag come first, from TComponent. Checked appears once, in the place TSample gave it,
  // although TDerivedSample publishes it again. TQuiet adds nothing, and the list must not repeat
  // what it inherits.
  std::vector<String> expected = {"Name",  "Tag",  "Caption", "Checked", "Align",   "BorderIcons", "Color",
                                  "Width", "Font", "Buddy",   "Count",   "OnClick", "Secret",      "Extra"};
  EXPECT_EQ(Names(quiet), expected);
  const TPropInfo* checked = GetPropInfo(&quiet, "checked");
  ASSERT_NE(checked, nullptr);
  EXPECT_EQ(checked->Default(), 1);
  // Publishing again affects the derived class only; seen from TSample the default is still false.
  EXPECT_EQ(GetPropInfo(TSample::ClassInfo(), "Checked")->Default(), 0);
  SetOrdProp(&quiet, "Checked", 1);  // through the accessor published last
  EXPECT_EQ(quiet.CheckedWrites, 1);
  EXPECT_TRUE(quiet.Checked());
  EXPECT_EQ(GetPropInfo(&quiet, "Missing"), nullptr);
}

TEST(TypInfo, KindsAndTypes) {
  TSample s(nullptr);
  struct Case {
    const char* Name;
    TTypeKind Kind;
    const char* Type;
  } cases[] = {{"Caption", tkString, "String"},    {"Checked", tkEnumeration, "Boolean"},
               {"Align", tkEnumeration, "TAlign"}, {"BorderIcons", tkSet, "set of TBorderIcon"},
               {"Color", tkInteger, "TColor"},     {"Width", tkInteger, "Byte"},
               {"Font", tkClass, "TFontish"},      {"Buddy", tkClass, "TComponent"},
               {"OnClick", tkMethod, "method"},    {"Tag", tkInteger, "Integer"}};
  for (const Case& c : cases) {
    const TPropInfo* p = GetPropInfo(&s, c.Name);
    ASSERT_NE(p, nullptr) << c.Name;
    EXPECT_EQ(p->Kind(), c.Kind) << c.Name;
    EXPECT_EQ(p->PropType()->Name, c.Type) << c.Name;
  }
  EXPECT_EQ(GetPropInfo(&s, "Width")->PropType()->MaxValue, 255);
  EXPECT_EQ(GetPropInfo(&s, "Align")->PropType()->Names, (std::vector<String>{"alNone", "alTop", "alBottom"}));
  EXPECT_EQ(GetPropInfo(&s, "Font")->PropType()->ClassType, TFontish::ClassInfo());
  EXPECT_TRUE(GetPropInfo(&s, "Count")->ReadOnly());
  EXPECT_FALSE(GetPropInfo(&s, "OnClick")->ReadOnly());
}

TEST(TypInfo, ClausesDefaultsAndStoredRules) {
  TSample s(nullptr);
  const TPropInfo* caption = GetPropInfo(&s, "Caption");
  // An empty caption is still stored; only the text "none" makes IsCaptionStored answer false.
  EXPECT_TRUE(caption->IsStored(&s));
  s.SetCaption("none");
  EXPECT_FALSE(caption->IsStored(&s));
  EXPECT_FALSE(GetPropInfo(&s, "Secret")->IsStored(&s));
  EXPECT_FALSE(GetPropInfo(&s, "Name")->IsStored(&s));
  // NoDefault() leaves Width without any default to compare with, whereas Tag from TComponent has
  // one.
  EXPECT_FALSE(GetPropInfo(&s, "Width")->HasDefault());
  EXPECT_TRUE(GetPropInfo(&s, "Tag")->HasDefault());
  EXPECT_EQ(GetPropInfo(&s, "Align")->Default(), alTop);
  // A set is given as bits, one for each ordinal: biSystemMenu is bit 0 and biMinimize bit 1, so
  // together they make 0b011.
  EXPECT_EQ(GetPropInfo(&s, "BorderIcons")->Default(), 0b011);
}

TEST(TypInfo, ValuesByKind) {
  TSample s(nullptr), buddy(nullptr);
  SetStrProp(&s, "Caption", "File");
  EXPECT_EQ(s.Caption(), "File");
  SetOrdProp(&s, "Checked", 1);
  EXPECT_TRUE(s.Checked());
  // Enumeration names are matched without regard to case, but reading gives back the declared
  // spelling.
  SetEnumProp(&s, "Align", "ALBOTTOM");
  EXPECT_EQ(s.Align(), alBottom);
  EXPECT_EQ(GetEnumProp(&s, "Align"), "alBottom");
  SetSetProp(&s, "BorderIcons", "[biMaximize, biSystemMenu]");
  EXPECT_EQ(s.BorderIcons(), (TBorderIcons{biSystemMenu, biMaximize}));
  // Elements come out in declaration order, whatever order they were set in. The last argument
  // asks for the brackets.
  EXPECT_EQ(GetSetProp(&s, "BorderIcons", true), "[biSystemMenu,biMaximize]");
  SetSetProp(&s, "BorderIcons", "[]");
  EXPECT_TRUE(s.BorderIcons().Empty());
  SetOrdProp(&s, "Width", 200);
  EXPECT_EQ(GetOrdProp(&s, "Width"), 200);

  TFontish font;
  font.SetSize(12);
  SetObjectProp(&s, "Font", &font);  // a nested object is copied into
  EXPECT_EQ(s.Font()->Size(), 12);
  // The setter copied the size 12 across, so the property still returns the font that s owns.
  EXPECT_NE(GetObjectProp(&s, "Font"), &font);
  SetObjectProp(&s, "Buddy", &buddy);  // a component is referred to
  EXPECT_EQ(s.Buddy(), &buddy);
  // The sample is a component and no TFontish, so the write is refused, and the size checked next
  // is still 12.
  EXPECT_THROW(SetObjectProp(&s, "Font", &buddy), EInvalidCast);
  EXPECT_EQ(GetOrdProp(s.Font(), "Size"), 12);
}

TEST(TypInfo, WrongKindUnknownNamesAndReadOnly) {
  TSample s(nullptr);
  // Each accessor serves its own kinds and raises for others instead of converting. An unknown
  // element name or a write to a read-only property raises the same class of exception.
  EXPECT_THROW(GetOrdProp(&s, "Caption"), EPropertyError);
  EXPECT_THROW(SetStrProp(&s, "Checked", "x"), EPropertyError);
  EXPECT_THROW(SetOrdProp(&s, "Count", 4), EPropertyError);
  EXPECT_EQ(GetOrdProp(&s, "Count"), 3);
  EXPECT_THROW(SetEnumProp(&s, "Align", "alLeft"), EPropertyError);
  EXPECT_THROW(SetSetProp(&s, "BorderIcons", "[biHelp]"), EPropertyError);
  EXPECT_THROW(GetSetProp(&s, "Align"), EPropertyError);
  try {
    GetStrProp(&s, "Nope");
    FAIL();
  } catch (const EPropertyError& e) {
    EXPECT_EQ(e.Message(), "Property Nope does not exist");
  }
}

TEST(TypInfo, EventsAndPublishedMethods) {
  TSample form(nullptr), other(nullptr);
  // The result pairs the method's code with the object it was asked of, here form, and the name is
  // matched without regard to case.
  TMethod handler = form.MethodAddress("sampleclick");
  ASSERT_TRUE(handler);
  EXPECT_FALSE(form.MethodAddress("Nothing"));
  SetMethodProp(&other, "OnClick", handler);
  other.OnClick(&other);
  // The event was fired by other, yet the handler ran on form, because the object travels with the
  // method value. The sender is passed as an argument.
  EXPECT_EQ(form.Clicked, &other);
  EXPECT_EQ(form.MethodName(GetMethodProp(&other, "OnClick").Code), "SampleClick");
  // A lambda can serve as an event handler, but it isn't published and so has no name to find.
  EXPECT_EQ(form.MethodName(TNotifyEvent([](TObject*) {}).Code()), "");
  // A derived class inherits its ancestors' published methods.
  TQuiet quiet(nullptr);
  EXPECT_TRUE(quiet.MethodAddress("SampleClick"));
}

TEST(TypInfo, EnumerationAndSetNames) {
  const TTypeInfo* align = TypeInfoFor<TAlign>();
  EXPECT_EQ(GetEnumName(align, 2), "alBottom");
  // An ordinal past the last name gives empty text, and an unknown name gives -1. Neither raises.
  EXPECT_EQ(GetEnumName(align, 3), "");
  EXPECT_EQ(GetEnumValue(align, "altop"), 1);
  EXPECT_EQ(GetEnumValue(align, "alLeft"), -1);
  EXPECT_EQ(GetEnumName(BooleanTypeInfo(), 1), "True");
  const TTypeInfo* icons = TypeInfoFor<TBorderIcons>();
  // The brackets may be left out: biMinimize is bit 1 and biMaximize bit 2, which makes 0b110. An
  // opening bracket without its closing one is refused, though.
  EXPECT_EQ(StringToSet(icons, "biMinimize,biMaximize"), 0b110);
  EXPECT_EQ(SetToString(icons, 0b101), "biSystemMenu,biMaximize");
  EXPECT_THROW(StringToSet(icons, "[biMinimize"), EPropertyError);
}

TEST(TypInfo, IntegerIdentifiersComeFromTheUnitThatNamesThem) {
  const TTypeInfo* color = IntegerTypeInfo("TColor");
  // Asking for the same type name again yields the same pointer, so the pointer can serve as the
  // key for the converters.
  EXPECT_EQ(GetPropInfo(TSample::ClassInfo(), "Color")->PropType(), color);
  RegisterIntegerConsts(color, IdentToColor, ColorToIdent);
  Longint value = 0;
  ASSERT_NE(FindIdentToInt(color), nullptr);
  EXPECT_TRUE(FindIdentToInt(color)("CLNAVY", value));
  EXPECT_EQ(value, 0x800000);
  String ident;
  EXPECT_TRUE(FindIntToIdent(color)(0x800000, ident));
  EXPECT_EQ(ident, "clNavy");
  // Converters belong to the named type alone, so plain Integer has none and the lookup gives
  // null.
  EXPECT_EQ(FindIdentToInt(IntegerTypeInfo("Integer")), nullptr);
}

}  // namespace props
