#pragma once
// Just enough JSON to read the corpus's answer key: objects, arrays, strings, numbers, true,
// false and null.
#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonMember;

struct JsonValue {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;  // in file order

  const JsonValue& operator[](const std::string& Key) const;
  bool Has(const std::string& Key) const;
  int Int() const { return static_cast<int>(number); }
};

// An object's member: a vector may hold a type still incomplete where it is declared, a pair
// may not.
struct JsonMember {
  std::string key;
  JsonValue value;
};

// Raises std::runtime_error on malformed input.
JsonValue ParseJson(const std::string& Text);
