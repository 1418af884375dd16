#include <vux/platform/runtime/CodePage.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormConversion.h>
#include <vux/platform/runtime/FormPlace.h>
#include <vux/platform/runtime/FormScanner.h>
#include <vux/platform/runtime/Stream.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/runtime/ValueReader.h>
#include <vux/platform/runtime/ValueWriter.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace vux {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool ComesNext(TStream& stream, std::string_view bytes) {
  const std::int64_t start = stream.Position();
  const std::string next = stream.ReadString(std::min<std::int64_t>(std::ssize(bytes), stream.Remaining()));
  stream.SetPosition(start);
  return next == bytes;
}

/// All of `digits` as a T.
template <class T, class... Base>
T ParseNumber(std::string_view digits, Base... base) {
  T value{};
  const char* const last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, value, base...);
  if (error != std::errc{} || end != last) throw EReadError("Invalid number '" + std::string(digits) + "'");
  return value;
}

/// A float of the text form, which always has a decimal point. The standard library's own parser for floats would
/// add a third to the size of a small program.
double ParseFloat(std::string_view digits) {
  const bool is_plain = digits.find_first_not_of("+-.0123456789eE") == std::string_view::npos;
  const std::optional<double> value = is_plain ? TryStrToFloat(digits, '.') : std::nullopt;
  if (!value) throw EReadError("Invalid number '" + std::string(digits) + "'");
  return *value;
}

std::int64_t ParseInteger(std::string_view token) {
  if (token.starts_with('$')) return static_cast<std::int64_t>(ParseNumber<std::uint64_t>(token.substr(1), 16));
  if (token.starts_with("-$")) return static_cast<std::int64_t>(0 - ParseNumber<std::uint64_t>(token.substr(2), 16));
  return ParseNumber<std::int64_t>(token);
}

/// A recursive-descent parser that writes each part of the binary form as soon as it has seen it.
class TFormParser {
 public:
  TFormParser(std::string_view text, TStream& binary) : scanner_(text), binary_(binary), writer_(binary) {}

  std::vector<TLineMark> Convert() {
    try {
      writer_.WriteSignature();
      std::optional<THeaderLine> header = AcceptHeader();
      if (!header) throw EReadError("'object' expected");
      ConvertComponent(*header, 0);
      if (!scanner_.AtEnd()) throw EReadError("Text follows the form's end");
    } catch (const EStreamError& error) {
      place_.line = token_line_ != 0 ? token_line_ : scanner_.Line();
      throw EReadError(place_.Describe(error.what()));
    }
    return std::move(marks_);
  }

 private:
  /// A component's header and the line that it stands on.
  struct THeaderLine {
    TComponentHeader header;
    int line;
  };

  void Mark(int line) { marks_.push_back({binary_.Position(), line}); }

  /// Judges what the scanner has already left behind as though it stood on `line`.
  template <class Judge>
  void OnLine(int line, Judge judge) {
    token_line_ = line;
    judge();
    token_line_ = 0;
  }

  std::optional<THeaderLine> AcceptHeader() {
    const int line = scanner_.Line();
    TComponentHeader header;
    header.inherited = scanner_.Accept("inherited");
    header.is_inline = !header.inherited && scanner_.Accept("inline");
    if (!header.inherited && !header.is_inline && !scanner_.Accept("object")) return std::nullopt;
    Mark(line);
    header.class_name = scanner_.ReadIdent();
    if (scanner_.Accept(':')) header.name = std::exchange(header.class_name, scanner_.ReadIdent());
    header.child_position = AcceptPosition();
    return THeaderLine{std::move(header), line};
  }

  std::optional<int> AcceptPosition() {
    if (!scanner_.Accept('[')) return std::nullopt;
    const int position = ParseNumber<int>(scanner_.ReadNumber());
    scanner_.Expect(']');
    return position;
  }

  void ConvertComponent(const THeaderLine& parsed, int depth) {
    const TComponentHeader& header = parsed.header;
    const std::string& label = header.name.empty() ? header.class_name : header.name;
    place_.component = label;
    OnLine(parsed.line, [depth] { CheckFormNesting(depth); });
    writer_.WriteComponentHeader(header);
    std::optional<THeaderLine> child = ConvertPropertiesUpToChild(depth);
    while (child) {
      ConvertComponent(*child, depth + 1);
      place_.component = label;
      child = AcceptHeader();
      if (!child && !scanner_.Accept("end")) throw EReadError("'end' expected");
    }
    writer_.WriteListEnd();
  }

  /// Stops after the component's "end", or after the header of its first child, which it returns.
  std::optional<THeaderLine> ConvertPropertiesUpToChild(int depth) {
    std::optional<THeaderLine> child;
    while (!scanner_.Accept("end") && !(child = AcceptHeader())) ConvertProperty(depth);
    writer_.WriteListEnd();
    return child;
  }

  void ConvertProperty(int depth) {
    if (scanner_.AtEnd()) throw EReadError("'end' expected");
    Mark(scanner_.Line());
    const std::string_view name = scanner_.ReadIdent();
    const std::size_t outer_length = place_.property.size();
    place_.property.append(outer_length > 0 ? "." : "").append(name);
    writer_.WriteName(name);
    scanner_.Expect('=');
    ConvertValue(depth);
    place_.property.resize(outer_length);
  }

  void ConvertValue(int depth) {
    CheckFormNesting(depth);
    const int line = scanner_.Line();
    if (scanner_.AtIdent()) return writer_.WriteIdent(scanner_.ReadIdent());
    if (scanner_.AtNumber()) return ConvertNumber();
    if (scanner_.AtString()) return ConvertString();
    if (scanner_.Accept('[')) return OnLine(line, [this] { ConvertSet(); });
    if (scanner_.Accept('(')) return ConvertList(depth);
    if (scanner_.Accept('<')) return ConvertCollection(depth);
    if (scanner_.Accept('{')) return writer_.WriteBinary(scanner_.ReadBinary());
    throw EReadError("Value expected");
  }

  void ConvertNumber() {
    const int line = scanner_.Line();
    const std::string_view token = scanner_.ReadNumber();
    OnLine(line, [&] { WriteNumber(token); });
  }

  void WriteNumber(std::string_view token) {
    if (token.find('$') != std::string_view::npos) return writer_.WriteInteger(ParseInteger(token));
    const std::string_view digits = token.substr(0, token.size() - 1);
    switch (LowCase(token.back())) {
      case 's':
        return writer_.WriteSingle(static_cast<float>(ParseFloat(digits)));
      case 'd':
        return writer_.WriteDate(ParseFloat(digits));
      case 'c':
        return writer_.WriteCurrency(ParseInteger(digits));
      default:
        if (token.find_first_of(".eE") == std::string_view::npos) return writer_.WriteInteger(ParseInteger(token));
        writer_.WriteFloat(ParseFloat(token));
    }
  }

  /// Codes up to 255 are characters of the ANSI code page, unless a larger one shows the string to be UTF-16.
  void ConvertString() {
    const std::wstring codes = scanner_.ReadString();
    if (std::ranges::any_of(codes, [](wchar_t code) { return code > 0xFF; })) return writer_.WriteWideString(codes);
    writer_.WriteString(std::string(codes.begin(), codes.end()));
  }

  void ConvertSet() {
    std::vector<std::string> members;
    if (!scanner_.Accept(']')) {
      do {
        members.emplace_back(scanner_.AtNumber() ? scanner_.ReadNumber() : scanner_.ReadIdent());
      } while (scanner_.Accept(','));
      scanner_.Expect(']');
    }
    writer_.WriteSet(members);
  }

  void ConvertList(int depth) {
    writer_.WriteListBegin();
    while (!scanner_.Accept(')')) ConvertValue(depth + 1);
    writer_.WriteListEnd();
  }

  void ConvertCollection(int depth) {
    writer_.WriteValue(TValueType::vaCollection);
    while (!scanner_.Accept('>')) {
      if (!scanner_.Accept("item")) throw EReadError("'item' expected");
      if (const std::optional<int> position = AcceptPosition()) writer_.WriteInteger(*position);
      writer_.WriteListBegin();
      while (!scanner_.Accept("end")) ConvertProperty(depth + 1);
      writer_.WriteListEnd();
    }
    writer_.WriteListEnd();
  }

  TFormScanner scanner_;
  TStream& binary_;
  TValueWriter writer_;
  TFormPlace place_;
  int token_line_ = 0;  // while a token is judged that the scanner has already left behind
  std::vector<TLineMark> marks_;
};

/// No byte of a line feed is part of another character, so the text can be judged a line at a time.
void CheckUtf8(std::string_view text) {
  int line = 1;
  for (std::size_t start = 0; start < text.size(); ++line) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (!IsValidUtf8(text.substr(start, end - start))) {
      throw EReadError(TFormPlace{.component = {}, .property = {}, .line = line}.Describe("Invalid UTF-8 character"));
    }
    start = end + 1;
  }
}

}  // namespace

bool SeekBinaryForm(TStream& stream) {
  // The header: the type RCDATA by its number, the name with a terminator, two bytes of flags and four of size.
  constexpr std::string_view kResourceType("\xFF\x0A\x00", 3);
  constexpr int kFlagsAndSize = 6;
  if (ComesNext(stream, kResourceType)) {
    stream.ReadString(std::ssize(kResourceType));
    while (stream.ReadValue<char>() != '\0') {
    }
    stream.ReadString(kFlagsAndSize);
    return true;
  }
  return ComesNext(stream, kFormSignature);
}

std::vector<TLineMark> ObjectTextToBinary(std::string_view text, TStream& binary) {
  if (!text.starts_with(kUtf8Mark)) return TFormParser(text, binary).Convert();
  const std::string_view utf8 = text.substr(kUtf8Mark.size());
  CheckUtf8(utf8);
  return TFormParser(WideToAnsi(Utf8ToWide(utf8)), binary).Convert();
}

}  // namespace vux
