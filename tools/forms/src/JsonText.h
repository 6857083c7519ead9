#pragma once
// Writing JSON: a string literal of form-file text, which is UTF-8 where it is valid UTF-8 and
// otherwise the ANSI (Latin-1) bytes the class library stores.
#include <string>

std::string JsonString(const std::string& Text);
