/*
 * Converts forms between text and binary in both directions and compares the whole result, so that
 * a change of a single byte or blank in either format fails here. Two helpers wrap a value into a
 * form with the one property P, which lets the tables hold no more than the value's own text or
 * bytes. Error tests turn the exception into its message and compare all of it, including the
 * place that it names.
 */
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/MemoryStream.h>
#include <vux/platform/runtime/ValueReader.h>
#include <vux/platform/runtime/ValueType.h>

#include <gtest/gtest.h>

namespace vux {
namespace {

using namespace std::string_literals;

std::string BinaryOf(std::string_view text) {
  TStringStream binary;
  ObjectTextToBinary(text, binary);
  return binary.DataString();
}

std::string TextOf(std::string_view binary) {
  TStringStream stream(binary);
  return ObjectBinaryToText(stream);
}

std::string FormWith(const std::string& value) { return "object T\r\n  P = " + value + "\r\nend\r\n"; }

// After the signature come the class name T with its length, an empty object name and the name P.
// Of the two closing zeros, the first ends the properties and the second the child objects. The s
// suffix keeps the zero bytes, at which a plain literal would be cut off.
std::string BinaryFormWith(const std::string& value) { return "TPF0\x01T\x00\x01P"s + value + "\0\0"s; }

template <class Action>
std::string ReadErrorOf(Action action) {
  try {
    action();
  } catch (const EReadError& error) {
    return error.what();
  }
  // Makes a missing exception show up as a wrong message. An exception of another type isn't
  // caught and fails the test by itself.
  return "no error";
}

TEST(FormText, EveryValueHasItsBytesAndComesBack) {
  // An integer takes the smallest type that holds it: 128 is too large for a signed byte and
  // becomes type 3 with the bytes 80 00, low byte first. Character 228 still fits a one-byte
  // string, while 8364 needs the type with 16-bit units. Some literals are split because a hex
  // escape would swallow a following letter such as the F of Form2.
  const std::pair<std::string, std::string> kValues[] = {
      {"-128", "\x02\x80"},
      {"128", "\x03\x80\x00"s},
      {"-32769", "\x04\xFF\x7F\xFF\xFF"},
      {"4294967296", "\x13\0\0\0\0\x01\0\0\0"s},
      {"1.5", "\x05\0\0\0\0\0\0\0\xC0\xFF\x3F"s},
      {"-2.0", "\x05\0\0\0\0\0\0\0\x80\x00\xC0"s},
      {"0.1s", "\x0F\xCD\xCC\xCC\x3D"},
      {"15000c", "\x10\x98\x3A\0\0\0\0\0\0"s},
      {"2d", "\x11\0\0\0\0\0\0\0\x40"s},
      {"''", "\x06\x00"s},
      {"'a'#39#13'b'#228",
       "\x06\x05"
       "a'\rb\xE4"},
      {"'x'#8364", "\x12\x02\0\0\0x\0\xAC\x20"s},
      {"Form2.Menu",
       "\x07\x0A"
       "Form2.Menu"},
      {"False", "\x08"},
      {"True", "\x09"},
      {"nil", "\x0D"},
      {"{00FF}", "\x0A\x02\0\0\0\x00\xFF"s},
      {"[x, y]", "\x0B\x01x\x01y\x00"s},
      {"(\r\n    1\r\n    ())", "\x01\x02\x01\x01\0\0"s},
      {"<\r\n    item [3]\r\n      Q = 1\r\n    end>", "\x0E\x02\x03\x01\x01Q\x02\x01\0\0"s},
  };
  for (const auto& [text, bytes] : kValues) {
    SCOPED_TRACE(text);
    EXPECT_EQ(BinaryOf(FormWith(text)), BinaryFormWith(bytes)) << text;
    EXPECT_EQ(TextOf(BinaryFormWith(bytes)), FormWith(text));

    // Exactly the four bytes of "rest" must be left, which proves that skipping consumes the value
    // and nothing behind it.
    TStringStream stream(bytes + "rest");
    TValueReader(stream).SkipValue();
    EXPECT_EQ(stream.Remaining(), 4) << text;
  }
}

TEST(FormText, OtherSpellingsMeanTheSame) {
  const std::pair<const char*, const char*> kSpellings[] = {
      {"$fF", "255"},          {"-$10", "-16"},           {"1.500000000000000000", "1.5"},
      {"15E-1", "1.5"},        {"'it''s'", "'it'#39's'"}, {"'a' +\n 'b'#$41", "'abA'"},
      {"{0\n0 ff}", "{00FF}"}, {"TRUE", "True"},          {"''''", "#39"},
  };
  for (const auto& [other, usual] : kSpellings)
    EXPECT_EQ(BinaryOf(FormWith(other)), BinaryOf(FormWith(usual))) << other;
  // The byte order mark makes the text UTF-8, so C3 A4 is the one character 228.
  EXPECT_EQ(BinaryOf("\xEF\xBB\xBF" + FormWith("'\xC3\xA4'")), BinaryOf(FormWith("#228")));
  EXPECT_EQ(TextOf(BinaryFormWith("\x14\x02\0\0\0\xC3\xA4"s)), FormWith("#228"));
}

TEST(FormText, HeadersKeepTheirFlagsAndLongValuesAreWrapped) {
  const std::string text = "inherited A: TA\r\n  inline B: TB [2]\r\n  end\r\n  object TC\r\n  end\r\nend\r\n";
  // The flag byte F1 marks the inherited A. F6 marks the inline B with a position, and the
  // position 2 follows as an ordinary integer value, 02 02. TC has no flags and thus no flag byte.
  const std::string binary =
      "TPF0\xF1\x02TA\x01"
      "A\0\xF6\x02\x02\x02TB\x01"
      "B\0\0\x02TC\0\0\0\0"s;
  EXPECT_EQ(BinaryOf(text), binary);
  EXPECT_EQ(TextOf(binary), text);

  for (const std::string& value : {"'" + std::string(300, 'x') + "'", "{" + std::string(300, 'A') + "}"}) {
    SCOPED_TRACE(value.front() == '\'' ? "a long string" : "a long binary value");
    const std::string wrapped = TextOf(BinaryOf(FormWith(value)));
    // Unwrapped, the form has three line breaks, so more than six can only come from a wrapped
    // value.
    EXPECT_GT(std::ranges::count(wrapped, '\n'), 6);
    EXPECT_EQ(BinaryOf(wrapped), BinaryOf(FormWith(value)));
  }
}

TEST(FormText, SyntaxErrorsNameThePlace) {
  // A place is the innermost object with its property path, and the class name stands in for an
  // object without a name. Properties must precede child objects, which is why P after B yields
  // "'end' expected".
  const std::pair<std::string, std::string> kErrors[] = {
      {"", "the form on line 1: 'object' expected"},
      {"object A: TA\n  P 1\nend", "A.P on line 2: '=' expected"},
      {"object A: TA\n object B: TB\n  Font.Name = 'x\n end\nend", "B.Font.Name on line 3: Unterminated string"},
      {"object A: TA\n object B: TB\n end\n P = 1\nend", "A on line 4: 'end' expected"},
      {"object A: TA\n P = 1", "A on line 2: 'end' expected"},
      {"object A: TA\nend\nend", "A on line 3: Text follows the form's end"},
      {FormWith("99999999999999999999"), "T.P on line 2: Invalid number '99999999999999999999'"},
      {FormWith("#65536"), "T.P on line 2: Invalid character code"},
      {FormWith("{ABC}"), "T.P on line 2: Invalid binary value"},
      {FormWith("<item Q = ! end>"), "T.P.Q on line 2: Value expected"},
      {FormWith(std::string(100'000, '(')), "T.P on line 2: The form is nested too deeply"},
      // The line of the construct, not that of the token after it.
      {"object A: TA\n P = [a, b\nend", "A.P on line 2: ']' expected"},
      {"object A: TA\n P = 'x' +\nend", "A.P on line 2: String expected"},
      {"object A: TA\n P = 'x' +\n 'y' +\n\n 1\nend", "A.P on line 3: String expected"},
      {"\xEF\xBB\xBFobject A: TA\n P = '\xC3\xA4'\n Q = '\xC3'\nend", "the form on line 3: Invalid UTF-8 character"},
  };
  for (const auto& [text, message] : kErrors) {
    SCOPED_TRACE(message);
    EXPECT_EQ(ReadErrorOf([&] { BinaryOf(text); }), "Error reading " + message);
  }

  std::string deep;
  for (int depth = 0; depth <= kMaxFormNesting + 1; ++depth) deep += "object C" + std::to_string(depth) + ": TC\n";
  for (int depth = 0; depth <= kMaxFormNesting + 1; ++depth) deep += "end\n";
  EXPECT_EQ(ReadErrorOf([&] { BinaryOf(deep); }), "Error reading C101 on line 102: The form is nested too deeply");
}

TEST(FormText, DamagedBinaryValuesAreRefused) {
  // The first three values announce far more data than follows. In the third, 0x40000000
  // characters of two bytes make 0x80000000 bytes, one more than a signed 32-bit number holds.
  const std::pair<std::string, std::string> kErrors[] = {
      {"\x0A\xFF\xFF\xFF\x7F", "Stream read error"},
      {"\x0C\xFF\xFF\xFF\xFF", "Stream read error"},
      {"\x12\x00\x00\x00\x40"s, "Stream read error"},
      {"\x63", "Invalid property value"},
      {std::string(100'000, '\x01'), "The form is nested too deeply"},
  };
  for (const auto& [bytes, message] : kErrors) {
    SCOPED_TRACE(message);
    EXPECT_EQ(ReadErrorOf([&] { TextOf(BinaryFormWith(bytes)); }), "Error reading T.P: " + message);
    TStringStream stream(bytes);
    EXPECT_EQ(ReadErrorOf([&] { TValueReader(stream).SkipValue(); }), message);
  }
}

}  // namespace
}  // namespace vux
