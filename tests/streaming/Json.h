#pragma once
// Just enough JSON to read the corpus's answer key: objects, arrays, strings, numbers, true,
// false and null.
#include <map>
#include <memory>
#include <string>
#include <vector>

struct JsonValue {
  enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;  // in file order

  const JsonValue& operator[](const std::string& Key) const;
  bool Has(const std::string& Key) const;
  int Int() const { return static_cast<int>(number); }
};

// Raises std::runtime_error on malformed input.
JsonValue ParseJson(const std::string& Text);
