// The text form to the binary form.
#include <cmath>
#include <limits>

#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

#include "FormLimits.h"
#include "Parser.h"
#include "WideText.h"

namespace vcl {
namespace {

// A single pass over the text: FParser supplies tokens and FWriter writes the binary form as they
// are recognised, so an error leaves whatever was already written in the output. The Convert
// methods share one convention. They start with the first token of their construct current and
// finish on the token after it, except ConvertFloat, whose caller steps on. Objects hold
// properties and further objects, properties hold values, and values can hold values or, in
// collections, properties again.
class TTextToBinary {
 public:
  TTextToBinary(TStream& Input, TStream& Output, TFormLineMap* Lines)
      : FParser(Input), FWriter(Output), FLines(Lines) {}

  // The root object must be the whole text: a token after its "end" is an error, though the object
  // is already written by then.
  void Convert() {
    FWriter.WriteSignature();
    ConvertObject();
    if (FParser.Token() != detail::TParser::toEOF) FParser.Error("End of file expected");
  }

 private:
  // Consumes nothing, so ConvertObject can still read the word itself. The same test ends the
  // property loop there: the first nested header closes the property list.
  bool AtObjectHeader() {
    if (!FParser.TokenSymbolIs("object") && !FParser.TokenSymbolIs("inherited") && !FParser.TokenSymbolIs("inline"))
      return false;
    // "Inline = True" is a property, not a frame.
    char next = FParser.PeekChar();
    return next != '=' && next != '.';
  }

  // Objects and values count towards one limit, which bounds the recursion. ConvertObject and
  // ConvertValue lower FDepth by hand at their end, so an early return added to either must lower
  // it too.
  void Enter() {
    if (++FDepth > detail::kMaxFormNesting) FParser.Error("Objects or values nest too deeply");
  }

  // The binary form's next byte comes from the current token's line.
  void MarkLine() {
    // Has to run before anything of the object or property is written, since it records the
    // position where the next byte will go. Without a map it does nothing.
    if (FLines) FLines->Add(FWriter.Stream().Position(), FParser.TokenLine());
  }

  void ConvertObject() {
    Enter();
    if (!AtObjectHeader()) FParser.Error("'object' expected");
    MarkLine();
    TFilerFlags flags;
    if (FParser.TokenSymbolIs("inherited")) flags.Include(ffInherited);
    if (FParser.TokenSymbolIs("inline")) flags.Include(ffInline);
    FParser.NextToken();
    FParser.CheckToken(detail::TParser::toSymbol);
    String name = FParser.TokenString();
    // The first name counts as the class until a colon shows it was the component's name: "object
    // Button1: TButton" gives name Button1 and class TButton.
    String class_name = name;
    FParser.NextToken();
    if (FParser.IsChar(':')) {
      FParser.NextToken();
      FParser.CheckToken(detail::TParser::toSymbol);
      class_name = FParser.TokenString();
      FParser.NextToken();
    } else {
      name.clear();  // "object TMenuItem": a component without a name
    }
    int position = 0;
    if (FParser.IsChar('[')) {
      FParser.NextToken();
      FParser.CheckToken(detail::TParser::toInteger);
      // The range is checked on the parser's wider value, before the cast to int could cut it off.
      if (FParser.TokenInt() < std::numeric_limits<Integer>::min() ||
          FParser.TokenInt() > std::numeric_limits<Integer>::max())
        FParser.Error("Child position out of range");
      position = static_cast<int>(FParser.TokenInt());
      flags.Include(ffChildPos);
      FParser.NextToken();
      FParser.CheckChar(']');
      FParser.NextToken();
    }
    // Checked before the prefix is written, so that an overlong name is reported by the parser and
    // not by WriteStr, whose length byte holds at most 255.
    CheckName(class_name);
    CheckName(name);
    FWriter.WritePrefix(flags, position);
    // The binary order is class, then name, the reverse of the text.
    FWriter.WriteStr(class_name);
    FWriter.WriteStr(name);
    while (!FParser.TokenSymbolIs("end") && !AtObjectHeader()) ConvertProperty();
    // Two lists follow the names, properties and then children, and both are closed even when
    // empty. Once a child has started, a further property is refused, because the second loop
    // accepts nothing but object headers until "end".
    FWriter.WriteListEnd();
    while (!FParser.TokenSymbolIs("end")) ConvertObject();
    FWriter.WriteListEnd();
    FParser.NextToken();
    --FDepth;
  }

  void CheckName(const String& Name) {
    if (Name.size() > 255) FParser.Error("Name too long");
  }

  void ConvertProperty() {
    // Tested ahead of the symbol check so that a text that stops inside an object gets the message
    // about the missing "end".
    if (FParser.Token() == detail::TParser::toEOF) FParser.Error("'end' expected");
    FParser.CheckToken(detail::TParser::toSymbol);
    MarkLine();
    String name = FParser.TokenString();
    FParser.NextToken();
    // A dotted name is stored as one string, such as "Font.Name", so the 255 limit applies to the
    // joined text and not to its parts.
    while (FParser.IsChar('.')) {
      FParser.NextToken();
      FParser.CheckToken(detail::TParser::toSymbol);
      name += '.' + FParser.TokenString();
      FParser.NextToken();
    }
    CheckName(name);
    FParser.CheckChar('=');
    FParser.NextToken();
    FWriter.WriteStr(name);
    ConvertValue();
  }

  // Writes one value and leaves the parser behind it. Strings, identifiers and structured values
  // step past their own last token; integers and floats are stepped over here.
  void ConvertValue() {
    Enter();
    using P = detail::TParser;
    switch (FParser.Token()) {
      case P::toString:
        ConvertString();
        break;
      case P::toInteger:
        FWriter.WriteInteger(FParser.TokenInt());
        FParser.NextToken();
        break;
      case P::toFloat:
        ConvertFloat();
        FParser.NextToken();
        break;
      case P::toSymbol:
        ConvertIdent();
        break;
      case P::toChar:
        ConvertStructured();
        break;
      case P::toEOF:
        FParser.Error("Property value expected");
    }
    --FDepth;
  }

  void ConvertString() {
    std::vector<char32_t> text = FParser.TokenText();
    // Joins pieces linked by '+', so 'ab' + 'cd' is stored as one string. The NextToken in the
    // condition also moves past the last piece, which is why the caller does not step on.
    while (FParser.NextToken() == detail::TParser::toChar && FParser.TokenChar() == '+') {
      FParser.NextToken();
      FParser.CheckToken(detail::TParser::toString);
      text.insert(text.end(), FParser.TokenText().begin(), FParser.TokenText().end());
    }
    // One code point above 0xFF makes the whole string wide. Text with U+00E9 keeps one byte per
    // character, while a U+20AC anywhere switches all of it to UTF-16.
    bool wide = false;
    for (char32_t c : text) wide = wide || c > 0xFF;
    if (wide) {
      std::vector<char16_t> units;
      for (char32_t c : text) detail::AppendUtf16(units, c);
      FWriter.WriteValue(vaWString);
      // The count is in UTF-16 units, not characters or bytes: a single U+1F600 gives count 2 and
      // four bytes of data.
      Longint count = static_cast<Longint>(units.size());
      FWriter.Write(&count, 4);
      FWriter.Write(units.data(), count * 2);
    } else {
      String bytes(text.begin(), text.end());
      FWriter.WriteString(bytes);
    }
  }

  void ConvertFloat() {
    long double value = FParser.TokenFloat();
    switch (FParser.FloatType()) {
      case 's':
        FWriter.WriteSingle(static_cast<float>(value));
        break;
      case 'c': {
        // Currency is stored as a whole number of ten-thousandths, so 12.34 becomes 123400. The
        // limit lies just below the Int64 maximum of about 9.22e18, which keeps the cast defined,
        // and the negated comparison also turns away NaN.
        long double scaled = std::round(value * 10000);
        if (!(std::fabs(scaled) < 9.2e18L)) FParser.Error("Currency value out of range");
        FWriter.WriteCurrency(static_cast<Int64>(scaled));
        break;
      }
      case 'd':
        FWriter.WriteDate(static_cast<double>(value));
        break;
      default:
        FWriter.WriteFloat(value);
    }
  }

  // An identifier, perhaps dotted ("Form2.Button1"); references to an owner start with the dot
  // (".Owner").
  void ConvertIdent() {
    // Stays empty when the value starts with a dot, so ".Owner" keeps its leading dot in the
    // stored text.
    String ident;
    if (!FParser.IsChar('.')) {
      ident = FParser.TokenString();
      FParser.NextToken();
    }
    while (FParser.IsChar('.')) {
      FParser.NextToken();
      FParser.CheckToken(detail::TParser::toSymbol);
      ident += '.' + FParser.TokenString();
      FParser.NextToken();
    }
    CheckName(ident);
    // WriteIdent gives words such as True and nil their own type byte, so they need no case here.
    FWriter.WriteIdent(ident);
  }

  void ConvertStructured() {
    switch (FParser.TokenChar()) {
      case '[':
        ConvertSet();
        break;
      case '(':
        // Items have no separator and carry their own type bytes: (1 2) becomes the list begin,
        // two small integers and the list end.
        FWriter.WriteListBegin();
        FParser.NextToken();
        while (!FParser.IsChar(')')) ConvertValue();
        FWriter.WriteListEnd();
        FParser.NextToken();
        break;
      case '{': {
        std::vector<Byte> data = FParser.HexToBinary();
        FWriter.WriteBinary(data.data(), static_cast<Longint>(data.size()));
        FParser.NextToken();
        break;
      }
      case '<':
        ConvertCollection();
        break;
      case '.':
        ConvertIdent();
        break;
      default:
        FParser.Error("Invalid property value");
    }
  }

  void ConvertSet() {
    // Elements are collected first because WriteSet takes the complete list. Numeric elements are
    // kept as their token text.
    std::vector<String> elements;
    FParser.NextToken();
    while (!FParser.IsChar(']')) {
      if (FParser.Token() != detail::TParser::toInteger) FParser.CheckToken(detail::TParser::toSymbol);
      CheckName(FParser.TokenString());
      elements.push_back(FParser.TokenString());
      FParser.NextToken();
      if (FParser.IsChar(',')) {
        FParser.NextToken();
      } else if (!FParser.IsChar(']')) {
        FParser.Error("',' or ']' expected");
      }
    }
    FWriter.WriteSet(elements);
    FParser.NextToken();
  }

  void ConvertCollection() {
    FWriter.WriteValue(vaCollection);
    FParser.NextToken();
    while (!FParser.IsChar('>')) {
      FParser.CheckTokenSymbol("item");
      FParser.NextToken();
      // The index in brackets is optional and goes out as an integer value ahead of the item's
      // list, so a reader can tell the two forms apart by the type byte.
      if (FParser.IsChar('[')) {
        FParser.NextToken();
        FParser.CheckToken(detail::TParser::toInteger);
        FWriter.WriteInteger(FParser.TokenInt());
        FParser.NextToken();
        FParser.CheckChar(']');
        FParser.NextToken();
      }
      FWriter.WriteListBegin();
      while (!FParser.TokenSymbolIs("end")) ConvertProperty();
      FWriter.WriteListEnd();
      FParser.NextToken();
    }
    FWriter.WriteListEnd();
    FParser.NextToken();
  }

  detail::TParser FParser;
  TWriter FWriter;
  // Not owned; null when the caller wants no line map.
  TFormLineMap* FLines;
  int FDepth = 0;
};

}  // namespace

void ObjectTextToBinary(TStream& Input, TStream& Output) { TTextToBinary(Input, Output, nullptr).Convert(); }

// Lines receives an entry for the start of each object and property, including properties inside
// collection items.
void ObjectTextToBinary(TStream& Input, TStream& Output, TFormLineMap& Lines) {
  TTextToBinary(Input, Output, &Lines).Convert();
}

}  // namespace vcl
