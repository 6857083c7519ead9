/*
 * Moves form files between strings and memory streams, and between their text and binary forms.
 * Both converters load a stream with StreamOfText, which takes binary bytes as well as text, and
 * collect the result with TextOfStream.
 */
#pragma once
// Small conversions the streaming tests share.
#include <vcl/Filer.h>

#include <string>

inline vcl::TMemoryStream StreamOfText(const std::string& Text) {
  vcl::TMemoryStream stream;
  stream.WriteBuffer(Text.data(), static_cast<vcl::Longint>(Text.size()));
  // Writing leaves the position at the end, and readers start from the current position.
  stream.SetPosition(0);
  return stream;
}

inline std::string TextOfStream(vcl::TMemoryStream& Stream) {
  return std::string(reinterpret_cast<const char*>(Stream.Memory()), static_cast<std::size_t>(Stream.Size()));
}

inline std::string TextToBinary(const std::string& Text) {
  vcl::TMemoryStream input = StreamOfText(Text);
  vcl::TMemoryStream binary;
  vcl::ObjectTextToBinary(input, binary);
  return TextOfStream(binary);
}

inline std::string BinaryToText(const std::string& Binary) {
  vcl::TMemoryStream input = StreamOfText(Binary);
  vcl::TMemoryStream text;
  vcl::ObjectBinaryToText(input, text);
  return TextOfStream(text);
}
