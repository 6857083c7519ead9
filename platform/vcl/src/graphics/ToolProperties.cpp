// The published properties of the drawing tools, as form files store them.
#include <vcl/Graphics.h>

namespace vcl {

// Lists for fonts, brushes and pens the properties that go into form files, each with its name,
// getter and setter. A value equal to its Default is left out of the file, so a Default must match
// what a newly made object holds, or the value would change on loading.
void TFont::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Charset", &TFont::Charset, &TFont::SetCharset).OfType(TFontCharsetTypeInfo());
  B.Property("Color", &TFont::Color, &TFont::SetColor).OfType(TColorTypeInfo());
  B.Property("Height", &TFont::Height, &TFont::SetHeight);
  B.Property("Name", &TFont::Name, &TFont::SetName);
  B.Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
  B.Property("Size", &TFont::Size, &TFont::SetSize).Stored(false);  // Height says it already
  B.Property("Style", &TFont::Style, &TFont::SetStyle);
}

void TBrush::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Color", &TBrush::Color, &TBrush::SetColor).OfType(TColorTypeInfo()).Default(clWhite);
  B.Property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

void TPen::DescribeProperties(TPropertyListBuilder& B) {
  B.Property("Color", &TPen::Color, &TPen::SetColor).OfType(TColorTypeInfo()).Default(clBlack);
  B.Property("Style", &TPen::Style, &TPen::SetStyle).Default(psSolid);
  // A pen of width 1 is left out of the file, one of width 2 is written.
  B.Property("Width", &TPen::Width, &TPen::SetWidth).Default(1);
}

}  // namespace vcl
