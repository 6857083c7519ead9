// The binary form to the text form, laid out as the class library writes it: two blanks of indent
// per level, CRLF line ends, strings cut into lines of 64 characters joined by " +".
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <vcl/Filer.h>
#include <vcl/SysUtils.h>

#include "FormLimits.h"
#include "WideText.h"

namespace vcl {
namespace {

// Reads a binary form once from front to back and writes its text form. ConvertObject takes an
// object's header, its properties and then its child objects, calling itself for the children;
// ConvertValue picks the notation by the type of the next value and calls itself for lists. Every
// read moves the shared reader on, so the calls must follow the order of the data. Text gathers in
// FText and goes to the output in large pieces, the last of them from Convert.
constexpr std::size_t kLineLength = 64;
// Two hex digits a byte make 64 characters, as in a line of a string.
constexpr Longint kBytesPerLine = 32;

String FloatText(long double Value) {
  char text[64];
  // A value such as 1E-30 comes out as zeros here, and one with too many digits is cut off at the
  // buffer's end. Reading the text back shows either loss.
  std::snprintf(text, sizeof text, "%.18Lf", Value);
  // The fixed notation unless it loses digits (very small or large values).
  if (std::strtold(text, nullptr) != Value || !std::isfinite(Value)) std::snprintf(text, sizeof text, "%.21LE", Value);
  return text;
}

String DoubleText(double Value) {
  char text[64];
  // 17 significant digits bring any finite double back exactly, so 0.1 becomes
  // 0.10000000000000001.
  std::snprintf(text, sizeof text, "%.17g", Value);
  String result = text;
  // A point keeps the text a float when it is read back.
  if (result.find_first_of(".e") == String::npos && std::isfinite(Value)) result += ".0";
  return result;
}

class TBinaryToText {
 public:
  TBinaryToText(TStream& Input, TStream& Output) : FReader(Input), FOutput(Output) {}

  void Convert() {
    FReader.ReadSignature();
    ConvertObject(0);
    Flush();
  }

 private:
  void Put(const String& Text) { FText += Text; }
  void NewLine(int Level) {
    FText += "\r\n";
    FText.append(static_cast<std::size_t>(Level) * 2, ' ');
  }
  void Flush() {
    FOutput.WriteBuffer(FText.data(), static_cast<Longint>(FText.size()));
    FText.clear();
  }

  // Deeply nested damaged data fails instead of exhausting the stack.
  void Enter(int Level) {
    // Level counts indents, not calls: a property of a collection item lies two levels below the
    // collection and uses up the limit faster.
    if (Level > detail::kMaxFormNesting) throw EReadError("Objects or values nest too deeply in the form data");
  }

  void ConvertObject(int Level) {
    Enter(Level);
    TFilerFlags flags;
    int position = 0;
    FReader.ReadPrefix(flags, position);
    // The data has the class before the name, the text has them the other way round, as in "object
    // Button1: TButton". A nameless object shows its class alone.
    String class_name = FReader.ReadStr();
    String name = FReader.ReadStr();
    FText.append(static_cast<std::size_t>(Level) * 2, ' ');
    Put(flags.Contains(ffInherited) ? "inherited " : flags.Contains(ffInline) ? "inline " : "object ");
    Put(name.empty() ? class_name : name + ": " + class_name);
    if (flags.Contains(ffChildPos)) Put(Format(" [%d]", position));
    Put("\r\n");
    while (!FReader.EndOfList()) ConvertProperty(Level + 1);
    // Properties and children are two lists, each with an end mark of its own that must be read
    // even if the list is empty.
    FReader.ReadListEnd();
    while (!FReader.EndOfList()) ConvertObject(Level + 1);
    FReader.ReadListEnd();
    FText.append(static_cast<std::size_t>(Level) * 2, ' ');
    Put("end\r\n");
    // Flushing after each large enough object, nested ones included, keeps a big form from piling
    // up in memory.
    if (FText.size() > 65536) Flush();
  }

  void ConvertProperty(int Level) {
    FText.append(static_cast<std::size_t>(Level) * 2, ' ');
    Put(FReader.ReadStr() + " = ");
    ConvertValue(Level);
    Put("\r\n");
  }

  void ConvertValue(int Level) {
    Enter(Level);
    // NextValue only looks at the type and leaves it in the stream for the Read call of the case.
    // A list has no such call, so its case takes the type with ReadValue.
    switch (TValueType type = FReader.NextValue()) {
      case vaList:
        FReader.ReadValue();
        Put("(");
        while (!FReader.EndOfList()) {
          NewLine(Level + 1);
          ConvertValue(Level + 1);
        }
        FReader.ReadListEnd();
        Put(")");
        break;
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        // The four integer sizes give the same text, so the stored size is not kept.
        Put(IntToStr(FReader.ReadInt64()));
        break;
      case vaExtended:
        Put(FloatText(FReader.ReadFloat()));
        break;
      case vaSingle:
        // The suffixes s, c and d tell single, currency and date values from plain floats.
        Put(DoubleText(FReader.ReadSingle()) + "s");
        break;
      case vaCurrency:
        Put(CurrencyText(FReader.ReadCurrency()) + "c");
        break;
      case vaDate:
        Put(DoubleText(FReader.ReadDate()) + "d");
        break;
      case vaString:
      case vaLString: {
        String text = FReader.ReadString();
        std::vector<char32_t> bytes;
        // Each byte stands for itself, without decoding: 0xE9 becomes #233. The cast keeps a
        // negative char from turning into a huge code.
        for (char c : text) bytes.push_back(static_cast<unsigned char>(c));
        ConvertString(bytes, Level);
        break;
      }
      case vaWString:
      case vaUTF8String:
        ConvertString(CodePoints(FReader.ReadString()), Level);
        break;
      case vaIdent:
      case vaFalse:
      case vaTrue:
      case vaNil:
      case vaNull:
        Put(FReader.ReadIdent());
        break;
      case vaBinary:
        ConvertBinary(Level);
        break;
      case vaSet: {
        Put("[");
        std::vector<String> elements = FReader.ReadSet();
        for (std::size_t i = 0; i < elements.size(); ++i) Put((i ? ", " : "") + elements[i]);
        Put("]");
        break;
      }
      case vaCollection:
        ConvertCollection(Level);
        break;
      default:
        throw EReadError(Format("Unexpected value type %d in the form data", static_cast<int>(type)));
    }
  }

  static String CurrencyText(Int64 Value) {
    // The value counts ten-thousandths: -12345 gives "-1.2345", and 50 gives "0.0050" after the
    // fraction is padded to four digits.
    String sign = Value < 0 ? "-" : "";
    // Negating as unsigned also works for the lowest Int64, whose positive counterpart does not
    // fit in an Int64.
    std::uint64_t magnitude = Value < 0 ? 0 - static_cast<std::uint64_t>(Value) : static_cast<std::uint64_t>(Value);
    String fraction = IntToStr(static_cast<Int64>(magnitude % 10000));
    return sign + IntToStr(static_cast<Int64>(magnitude / 10000)) + "." + String(4 - fraction.size(), '0') + fraction;
  }

  static std::vector<char32_t> CodePoints(const String& Utf8) {
    // These are UTF-16 units, so a character above U+FFFF comes out as two #nn codes.
    std::vector<char16_t> units = detail::Utf8ToUtf16(Utf8);
    return std::vector<char32_t>(units.begin(), units.end());
  }

  // Printable ASCII in quoted runs ('' for a quote), control and non-ASCII characters as #nn.
  void ConvertString(const std::vector<char32_t>& Text, int Level) {
    if (Text.empty()) {
      Put("''");
      return;
    }
    if (Text.size() > kLineLength) NewLine(Level + 1);
    std::size_t line_start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < Text.size(); ++i) {
      char32_t c = Text[i];
      bool plain = c >= ' ' && c < 0x7F;
      // Quotes open and close where printable and other characters meet: It's followed by CR and
      // LF becomes 'It''s'#13#10.
      if (plain && !quoted) Put("'"), quoted = true;
      if (!plain && quoted) Put("'"), quoted = false;
      if (plain)
        Put(c == '\'' ? String("''") : String(1, static_cast<char>(c)));
      else
        Put(String("#").append(IntToStr(c)));
      // Counts characters of the value, not of the output, so a doubled quote is one. 64
      // characters stay on one line; 65 give a line of 64, " +" and a line of one. The second test
      // prevents a " +" with nothing after it.
      if (i + 1 - line_start >= kLineLength && i + 1 < Text.size()) {
        if (quoted) Put("'"), quoted = false;
        Put(" +");
        NewLine(Level + 1);
        line_start = i + 1;
      }
    }
    if (quoted) Put("'");
  }

  void ConvertBinary(int Level) {
    std::vector<Byte> data = FReader.ReadBinary();
    static const char digits[] = "0123456789ABCDEF";
    Put("{");
    for (std::size_t i = 0; i < data.size(); ++i) {
      // True for the first byte too, so data starts on a line of its own, while empty data gives
      // "{}".
      if (i % kBytesPerLine == 0) NewLine(Level + 1);
      FText += digits[data[i] >> 4];
      FText += digits[data[i] & 15];
    }
    Put("}");
  }

  void ConvertCollection(int Level) {
    FReader.ReadValue();
    Put("<");
    while (!FReader.EndOfList()) {
      NewLine(Level + 1);
      Put("item");
      TValueType next = FReader.NextValue();
      // An integer before the item's property list is its optional number, written as "item [2]".
      if (next >= vaInt8 && next <= vaInt32) Put(" [" + IntToStr(FReader.ReadInteger()) + "]");
      FReader.ReadListBegin();
      Put("\r\n");
      while (!FReader.EndOfList()) ConvertProperty(Level + 2);
      FReader.ReadListEnd();
      FText.append(static_cast<std::size_t>(Level + 1) * 2, ' ');
      Put("end");
    }
    FReader.ReadListEnd();
    Put(">");
  }

  TReader FReader;
  TStream& FOutput;
  String FText;
};

}  // namespace

void ObjectBinaryToText(TStream& Input, TStream& Output) { TBinaryToText(Input, Output).Convert(); }

}  // namespace vcl
