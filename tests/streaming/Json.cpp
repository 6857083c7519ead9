/*
 * Turns JSON text into a tree of JsonValue by recursive descent and looks up members in the
 * result. ParseJson makes a JsonParser, whose Parse reads one value and accepts nothing but blanks
 * after it. Value picks its branch from the first character and calls itself for items and
 * members, with all steps moving the shared position fPos forward.
 */
#include "Json.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace {

class JsonParser {
 public:
  explicit JsonParser(const std::string& Text) : fText(Text) {}

  JsonValue Parse() {
    JsonValue value = Value();
    Blanks();
    if (fPos != fText.size()) Fail("trailing text");
    return value;
  }

 private:
  [[noreturn]] void Fail(const char* What) {
    throw std::runtime_error(std::string("JSON: ") + What + " at " + std::to_string(fPos));
  }
  void Blanks() {
    while (fPos < fText.size() && std::isspace(static_cast<unsigned char>(fText[fPos]))) ++fPos;
  }
  // Skips blanks first, so even a false result can leave fPos further on.
  bool Take(char C) {
    Blanks();
    if (fPos < fText.size() && fText[fPos] == C) return ++fPos, true;
    return false;
  }
  void Expect(char C) {
    if (!Take(C)) Fail("unexpected character");
  }
  // Skips no blanks: Value has done that and made sure fPos is inside the text, which keeps
  // compare from throwing.
  bool Word(const char* W) {
    std::string w(W);
    if (fText.compare(fPos, w.size(), w) != 0) return false;
    fPos += w.size();
    return true;
  }

  std::string Text() {
    Expect('"');
    std::string out;
    while (fPos < fText.size() && fText[fPos] != '"') {
      char c = fText[fPos++];
      if (c != '\\') {
        out += c;
        continue;
      }
      if (fPos >= fText.size()) Fail("bad escape");
      char e = fText[fPos++];
      if (e == 'u') {
        unsigned code = static_cast<unsigned>(std::stoul(fText.substr(fPos, 4), nullptr, 16));
        fPos += 4;
        // UTF-8 in one, two or three bytes: 00E9 becomes C3 A9 and 20AC becomes E2 82 AC.
        if (code < 0x80) {
          out += static_cast<char>(code);
        } else if (code < 0x800) {
          out += static_cast<char>(0xC0 | (code >> 6));
          out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          out += static_cast<char>(0xE0 | (code >> 12));
          out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (code & 0x3F));
        }
      } else {
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e;
      }
    }
    // The loop also ends when the text runs out, and then this fails.
    Expect('"');
    return out;
  }

  JsonValue Value() {
    Blanks();
    JsonValue v;
    if (fPos >= fText.size()) Fail("value expected");
    char c = fText[fPos];
    if (c == '{') {
      v.kind = JsonValue::Object;
      ++fPos;
      // The loop below demands a key each time round, so the empty object leaves here and a comma
      // before the closing brace fails.
      if (Take('}')) return v;
      do {
        Blanks();
        std::string key = Text();
        Expect(':');
        v.members.push_back({key, Value()});
      } while (Take(','));
      Expect('}');
    } else if (c == '[') {
      v.kind = JsonValue::Array;
      ++fPos;
      if (Take(']')) return v;
      do v.items.push_back(Value());
      while (Take(','));
      Expect(']');
    } else if (c == '"') {
      v.kind = JsonValue::String;
      v.text = Text();
    } else if (Word("true")) {
      v.kind = JsonValue::Bool;
      v.boolean = true;
    } else if (Word("false")) {
      v.kind = JsonValue::Bool;
    } else if (Word("null")) {
      v.kind = JsonValue::Null;
    } else {
      char* end = nullptr;
      v.kind = JsonValue::Number;
      v.number = std::strtod(fText.c_str() + fPos, &end);
      if (end == fText.c_str() + fPos) Fail("bad number");
      fPos = static_cast<std::size_t>(end - fText.c_str());
    }
    return v;
  }

  // Only a reference, so the text must outlive the parser.
  const std::string& fText;
  std::size_t fPos = 0;
};

}  // namespace

// Searches in file order, so the first of two equal keys wins. The reference points into members
// and lives no longer than this value.
const JsonValue& JsonValue::operator[](const std::string& Key) const {
  for (const auto& [name, value] : members)
    if (name == Key) return value;
  throw std::runtime_error("JSON: no member " + Key);
}

bool JsonValue::Has(const std::string& Key) const {
  for (const auto& member : members)
    if (member.key == Key) return true;
  return false;
}

JsonValue ParseJson(const std::string& Text) { return JsonParser(Text).Parse(); }
