// The text form in UTF-8 behind its byte-order mark: the check of its bytes, line by line, and their conversion.

#include <tests/fuzz/Fuzz.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Form.h>

namespace vux::fuzz {
namespace {

TBytes Utf8TextFormSample() {
  return BytesOf(
      "\xEF\xBB\xBF"
      "object Main: TForm\r\n"
      "  Caption = 'Gr\xC3\xBC\xC3\x9F"
      "e'\r\n"
      "  Hint = '\xE2\x82\xAC '#8364\r\n"
      "  object Ok: TButton\r\n"
      "    Caption = '\xC3\x84nderung'\r\n"
      "  end\r\n"
      "end\r\n");
}

void ReadUtf8TextForm(TInput input) {
  const TOwned<TForm> form = CreateOwned<TForm>();
  ReadComponentText(TextOf(input), *form);
}

/// Pieces of characters, characters of four bytes, encoded surrogates and overlong forms, and what ends a line.
constexpr std::string_view kUtf8Tokens[] = {"\xC3",         "\xA4",     "\xE2\x82", "\xF0\x9F\x98\x80",
                                            "\xED\xA0\x80", "\xC0\x80", "\r\n",     "\n"};

constexpr TFuzzReader kReaders[] = {
    {"Utf8TextForm", Utf8TextFormSample, ReadUtf8TextForm, kMayLoad, kUtf8Tokens},
};

}  // namespace

std::span<const TFuzzReader> Utf8FormReaders() { return kReaders; }

}  // namespace vux::fuzz
