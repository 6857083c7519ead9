// The binary form from damaged data: every failure is an EReadError that says where.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vcl/Classes.h>
#include <vcl/Filer.h>

#include "StreamHelpers.h"

namespace {

using ::testing::HasSubstr;

// The form mixes an integer, a string list, binary data and a nested component, so that the cuts
// in the next test fall inside values of different shapes.
const std::string kText =
    "object Form1: TComponent\n  Tag = 7\n  Names = ('a' 'b')\n  Data = {0102}\n"
    "  object Inner: TComponent\n    Tag = 300\n  end\nend\n";

TEST(BinaryForm, EveryTruncationIsAReadError) {
  std::string binary = TextToBinary(kText);
  // Size 0 is the empty stream. The full length is left out because the whole form reads without
  // error.
  for (std::size_t size = 0; size < binary.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_THROW(BinaryToText(binary.substr(0, size)), vcl::EReadError);
    vcl::TMemoryStream stream = StreamOfText(binary.substr(0, size));
    vcl::TComponent root(nullptr);
    vcl::TReader reader(stream);
    // The handler accepts whatever it is told, yet the read must still throw: data that ends early
    // cannot be skipped like an unknown property.
    reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
    EXPECT_THROW(reader.ReadRootComponent(&root), vcl::EReadError);
    // The root outlives the failed read, so the reader must take the loading state off it even
    // when it leaves by an exception.
    EXPECT_FALSE(root.ComponentState().Contains(vcl::csLoading));
  }
}

TEST(BinaryForm, DamagedValuesSayWhatAndWhere) {
  std::string binary = TextToBinary("object A: TA\n  S = 'abc'\nend\n");
  // Type byte 6, length 3, then the text. The literal is split because a hex escape takes every
  // hex digit after it, and a, b and c are hex digits. The value starts at byte 11: 4 for the
  // signature, 3 for the class name TA, 2 for the name A, 2 for the property S, each name with its
  // length byte.
  const std::size_t value = binary.find(
      "\x06\x03"
      "abc");
  ASSERT_NE(value, std::string::npos);
  struct Case {
    const char* name;
    std::string data;
    const char* message;
  } cases[] = {
      {"unknown value type", std::string(binary).replace(value, 1, 1, '\x30'), "at byte 11: Unknown value type 48"},
      {"string longer than the data", std::string(binary).replace(value + 1, 1, 1, '\x50'), "Form data ends early"},
      {"no signature", "TPF1" + binary.substr(4), "Invalid stream format"},
      {"long string of absurd length", binary.substr(0, value) + "\x0C\xFF\xFF\xFF\x7F", "Form data ends early"},
      {"resource header without its name's end", std::string("\xFF\x0A\x00TFORM", 8), "Invalid resource header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      BinaryToText(c.data);
      ADD_FAILURE() << "no error";
    } catch (const vcl::EReadError& e) {
      EXPECT_THAT(e.Message(), HasSubstr(c.message));
    }
  }
}

TEST(BinaryForm, DeeplyNestedListsFailCleanly) {
  // Class A, component B, property L, then 100000 bytes that each open another list inside the
  // last. The nesting has to end in a read error, not in an exhausted stack.
  std::string binary =
      "TPF0\x01"
      "A\x01"
      "B\x01"
      "L" +
      std::string(100000, '\x01');
  EXPECT_THROW(BinaryToText(binary), vcl::EReadError);
  vcl::TMemoryStream stream = StreamOfText(binary);
  vcl::TComponent root(nullptr);
  vcl::TReader reader(stream);
  reader.OnError = [](vcl::TReader*, const vcl::String&, bool& Handled) { Handled = true; };
  EXPECT_THROW(reader.ReadRootComponent(&root), vcl::EReadError);
}

TEST(BinaryForm, IntegersTakeTheSmallestType) {
  vcl::TMemoryStream stream;
  vcl::TWriter writer(stream);
  // The values sit on both sides of each type's limits: 127 still fits one byte and -129 needs
  // two, 32767 fits two and 32768 needs four, 2147483648 needs eight.
  for (vcl::Int64 v : {vcl::Int64{-128}, vcl::Int64{127}, vcl::Int64{-129}, vcl::Int64{32767}, vcl::Int64{32768},
                       vcl::Int64{-2147483648LL}, vcl::Int64{2147483648LL}})
    writer.WriteInteger(v);
  stream.SetPosition(0);
  vcl::TReader reader(stream);
  const vcl::TValueType types[] = {vcl::vaInt8,  vcl::vaInt8,  vcl::vaInt16, vcl::vaInt16,
                                   vcl::vaInt32, vcl::vaInt32, vcl::vaInt64};
  const vcl::Int64 values[] = {-128, 127, -129, 32767, 32768, -2147483648LL, 2147483648LL};
  for (int i = 0; i < 7; ++i) {
    // NextValue only looks at the type byte; ReadInt64 then reads the same value, whatever its
    // stored width.
    EXPECT_EQ(reader.NextValue(), types[i]);
    EXPECT_EQ(reader.ReadInt64(), values[i]);
  }
}

}  // namespace
