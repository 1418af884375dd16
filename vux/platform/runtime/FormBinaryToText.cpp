/*
 * Turns a binary form into text in one pass: TFormPrinter pulls values from reader_ and appends
 * their spelling to text_. Convert starts with the root; PrintComponent prints its properties,
 * then calls itself for the children, and PrintValue picks the spelling by the type tag that comes
 * next. Indentation and depth go back by themselves when a scope ends. The place for error
 * messages is put back by hand, so that it still stands at the failing spot when an exception
 * reaches Convert.
 */
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/FormPlace.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/ValueReader.h>

#include <charconv>
#include <cmath>
#include <iterator>

namespace vux {

using enum TValueType;

namespace {

constexpr std::size_t kIndentWidth = 2;
constexpr std::size_t kCharactersPerLine = 64;
constexpr std::size_t kBytesPerLine = 32;

/// Spells out a binary form.
class TFormPrinter {
 public:
  explicit TFormPrinter(TStream& binary) : reader_(binary) {}

  std::string Convert() {
    try {
      reader_.ReadSignature();
      PrintComponent();
    } catch (const EStreamError& error) {
      throw EReadError(place_.Describe(error.what()));
    }
    NewLine();
    // Moves the text out, so a printer is good for one conversion.
    return std::move(text_);
  }

 private:
  void NewLine() { text_.append("\r\n").append(indent_ * kIndentWidth, ' '); }

  TScopedValue<std::size_t> Indented() { return {indent_, indent_ + 1}; }

  /// Prints the entries of a list one below the other, one step further in, and consumes the list's end.
  void PrintEntries(void (TFormPrinter::*print_entry)()) {
    // Lasts until the method returns, so the caller's next NewLine is back at the outer step and
    // "end" lines up with the word that opened the block.
    const auto indented = Indented();
    while (!reader_.EndOfList()) {
      NewLine();
      (this->*print_entry)();
    }
    reader_.ReadListEnd();
  }

  // Components, lists and collections share this one depth count, which is checked before going a
  // level deeper.
  TScopedValue<int> Nested() {
    CheckFormNesting(depth_);
    return {depth_, depth_ + 1};
  }

  void PrintComponent() {
    const auto nested = Nested();
    const TComponentHeader header = reader_.ReadComponentHeader();
    // Set once the header has been read, so an error in the header itself is still reported under
    // the enclosing component.
    const std::string outer = std::exchange(place_.component, header.name.empty() ? header.class_name : header.name);
    text_ += header.inherited ? "inherited " : header.is_inline ? "inline " : "object ";
    if (!header.name.empty()) text_.append(header.name).append(": ");
    text_ += header.class_name;
    if (header.child_position) PrintPosition(*header.child_position);
    // The stream holds two lists one after the other, properties and then children, each with its
    // own end mark.
    PrintEntries(&TFormPrinter::PrintProperty);
    PrintEntries(&TFormPrinter::PrintComponent);
    NewLine();
    text_ += "end";
    place_.component = outer;
  }

  void PrintPosition(int position) { text_.append(" [").append(std::to_string(position)).append("]"); }

  void PrintProperty() {
    const std::string name = reader_.ReadName();
    const std::size_t outer_length = place_.property.size();
    // Inside a collection the path grows: Width in an item of Panels is reported as
    // "Panels.Width". The text gets the bare name.
    place_.property.append(outer_length > 0 ? "." : "").append(name);
    text_.append(name).append(" = ");
    PrintValue();
    place_.property.resize(outer_length);
  }

  void PrintValue() {
    // NextValue only looks at the tag; the read in the chosen case consumes it together with the
    // value.
    switch (reader_.NextValue()) {
      case vaInt8:
      case vaInt16:
      case vaInt32:
      case vaInt64:
        text_ += std::to_string(reader_.ReadInt64());
        return;
      case vaExtended:
      case vaDouble:
        return PrintFloat(reader_.ReadFloat(), "");
      case vaSingle:
        // Narrowed to float first, since the shortest digits depend on the type: a single 0.1
        // prints as 0.1s, while as a double it would be 0.10000000149011612.
        return PrintFloat(static_cast<float>(reader_.ReadFloat()), "s");
      case vaDate:
        return PrintFloat(reader_.ReadFloat(), "d");
      case vaCurrency:
        text_.append(std::to_string(reader_.ReadCurrency())).append("c");
        return;
      case vaString:
      case vaLString:
        return PrintString<char>(reader_.ReadString());
      case vaWString:
      case vaUTF8String:
        return PrintString<wchar_t>(reader_.ReadWideString());
      case vaBinary:
        return PrintBinary();
      case vaSet:
        return PrintSet();
      case vaList:
        return PrintNested('(', &TFormPrinter::PrintValue, ')');
      case vaCollection:
        return PrintNested('<', &TFormPrinter::PrintItem, '>');
      default:
        text_ += reader_.ReadIdent();  // refuses an unknown tag
    }
  }

  /// With the fewest digits that give the same value back.
  template <class Float>
  void PrintFloat(Float value, std::string_view suffix) {
    if (!std::isfinite(value)) {
      text_ += std::isnan(value) ? kNotANumberIdent : value > 0 ? kInfinityIdent : kNegativeInfinityIdent;
      return;
    }
    char buffer[32];
    const std::string_view digits(buffer, std::to_chars(std::begin(buffer), std::end(buffer), value).ptr);
    // A plain 3 becomes "3.0", so that it does not read back as an integer. "1e+20" already shows
    // that it is a float, and a suffix does the same for "3s".
    const bool looks_whole = suffix.empty() && digits.find_first_of(".e") == std::string_view::npos;
    text_.append(digits).append(looks_whole ? ".0" : suffix);
  }

  template <class Char>
  void PrintString(std::basic_string_view<Char> text) {
    // Up to 64 characters stay behind the equals sign. A string of 150 starts on a new line, in
    // pieces of 64, 64 and 22 joined by " +".
    if (text.size() <= kCharactersPerLine) return PrintStringLine(text);
    const auto indented = Indented();
    for (std::size_t start = 0; start < text.size(); start += kCharactersPerLine) {
      if (start > 0) text_ += " +";
      NewLine();
      PrintStringLine(text.substr(start, kCharactersPerLine));
    }
  }

  template <class Char>
  void PrintStringLine(std::basic_string_view<Char> text) {
    // Tells whether a quote is open. An empty text starts with it open, which yields the two
    // quotes of an empty string.
    bool quoted = text.empty();
    if (quoted) text_ += '\'';
    // Unsigned, so that a char of 0xE9 is written as #233 and not as a negative number.
    for (const std::make_unsigned_t<Char> code : text) {
      const bool printable = code >= ' ' && code <= '~' && code != '\'';
      // A quote is written just where printable and other characters meet. It's followed by a
      // carriage return becomes 'It'#39's'#13, the apostrophe counting as not printable.
      if (std::exchange(quoted, printable) != printable) text_ += '\'';
      text_ += printable ? std::string(1, static_cast<char>(code)) : '#' + std::to_string(code);
    }
    if (quoted) text_ += '\'';
  }

  void PrintBinary() {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    const std::vector<std::uint8_t> bytes = reader_.ReadBinary();
    const auto indented = Indented();
    text_ += '{';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Fewer than 32 bytes stay on the line of the brace; 40 bytes make a line of 32 and one of
      // 8.
      if (bytes.size() >= kBytesPerLine && i % kBytesPerLine == 0) NewLine();
      text_ += {kHexDigits[bytes[i] / 16], kHexDigits[bytes[i] % 16]};
    }
    text_ += '}';
  }

  void PrintSet() {
    text_ += '[';
    std::string_view separator;
    for (const std::string& member : reader_.ReadSet()) text_.append(std::exchange(separator, ", ")).append(member);
    text_ += ']';
  }

  void PrintNested(char open, void (TFormPrinter::*print_entry)(), char close) {
    const auto nested = Nested();
    // Consumes the opening tag alone; PrintEntries then reads up to the matching end.
    reader_.ReadValue();
    text_ += open;
    PrintEntries(print_entry);
    text_ += close;
  }

  void PrintItem() {
    text_ += "item";
    // The position is optional in the stream, so it is read only if an integer comes next.
    if (IsInteger(reader_.NextValue())) PrintPosition(reader_.ReadInteger());
    reader_.ReadListBegin();
    PrintEntries(&TFormPrinter::PrintProperty);
    NewLine();
    text_ += "end";
  }

  TValueReader reader_;
  TFormPlace place_;
  std::string text_;
  std::size_t indent_ = 0;
  int depth_ = 0;
};

}  // namespace

std::string ObjectBinaryToText(TStream& binary) { return TFormPrinter(binary).Convert(); }

}  // namespace vux
