#include <vux/platform/runtime/FormScanner.h>

#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Text.h>

#include <charconv>

namespace vux {

namespace {

constexpr char kQuote = '\'';

bool IsWordCharacter(char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '.'; }

}  // namespace

TFormScanner::TFormScanner(std::string_view text) : rest_(text) { SkipSpace(); }

bool TFormScanner::AtIdent() const { return IsLetter(Peek()) || Peek() == '_'; }

bool TFormScanner::AtNumber() const { return IsDigit(Peek()) || Peek() == '-' || Peek() == '$'; }

bool TFormScanner::AtString() const { return Peek() == kQuote || Peek() == '#'; }

void TFormScanner::SkipSpace() {
  for (; !AtEnd() && IsBlank(Peek()); rest_.remove_prefix(1)) {
    if (Peek() == '\n') ++line_;
  }
}

std::string_view TFormScanner::Take(std::size_t count) {
  const std::string_view token = rest_.substr(0, count);
  rest_.remove_prefix(count);
  SkipSpace();
  return token;
}

std::string_view TFormScanner::PeekIdent() const {
  if (!AtIdent()) return {};
  std::size_t length = 1;
  while (length < rest_.size() && IsWordCharacter(rest_[length])) ++length;
  return rest_.substr(0, length);
}

bool TFormScanner::Accept(char symbol) {
  if (Peek() != symbol) return false;
  Take(1);
  return true;
}

bool TFormScanner::Accept(std::string_view keyword) {
  if (!SameText(PeekIdent(), keyword)) return false;
  Take(keyword.size());
  return true;
}

void TFormScanner::Expect(char symbol) {
  if (!Accept(symbol)) throw EReadError(std::string{kQuote, symbol, kQuote} + " expected");
}

std::string_view TFormScanner::ReadIdent() {
  if (!AtIdent()) throw EReadError("Identifier expected");
  return Take(PeekIdent().size());
}

std::string_view TFormScanner::ReadNumber() {
  if (!AtNumber()) throw EReadError("Number expected");
  const auto continues = [this](std::size_t i) {
    const bool exponent_sign = (rest_[i] == '-' || rest_[i] == '+') && UpCase(rest_[i - 1]) == 'E';
    return IsWordCharacter(rest_[i]) || rest_[i] == '$' || exponent_sign;
  };
  std::size_t length = 1;
  while (length < rest_.size() && continues(length)) ++length;
  return Take(length);
}

std::wstring TFormScanner::ReadString() {
  std::wstring text;
  do {
    if (!AtString()) throw EReadError("String expected");
    while (AtString()) {
      if (Peek() == kQuote) {
        ReadQuotedRun(text);
      } else {
        text += ReadCharacterCode();
      }
    }
    SkipSpace();
  } while (AcceptPlus());
  return text;
}

bool TFormScanner::AcceptPlus() {
  if (Peek() != '+') return false;
  TFormScanner after = *this;
  after.Take(1);
  // Before it takes the plus, so that the error names the plus's line and not that of what follows.
  if (!after.AtString()) throw EReadError("String expected");
  *this = after;
  return true;
}

void TFormScanner::ReadQuotedRun(std::wstring& text) {
  const std::size_t end = rest_.find_first_of("'\r\n", 1);
  if (end == std::string_view::npos || rest_[end] != kQuote) throw EReadError("Unterminated string");
  for (const unsigned char c : rest_.substr(1, end - 1)) text += c;
  rest_.remove_prefix(end + 1);
  // A doubled quote is one quote and the start of another run.
  if (Peek() == kQuote) text += kQuote;
}

wchar_t TFormScanner::ReadCharacterCode() {
  const bool hexadecimal = rest_.starts_with("#$");
  rest_.remove_prefix(hexadecimal ? 2 : 1);
  std::uint16_t code = 0;
  const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), code, hexadecimal ? 16 : 10);
  if (error != std::errc{}) throw EReadError("Invalid character code");
  rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
  return code;
}

int TFormScanner::ReadHexDigit() {
  const char digit = UpCase(Peek());
  if (!IsDigit(digit) && (digit < 'A' || digit > 'F')) throw EReadError("Invalid binary value");
  Take(1);
  return IsDigit(digit) ? digit - '0' : digit - 'A' + 10;
}

std::vector<std::uint8_t> TFormScanner::ReadBinary() {
  std::vector<std::uint8_t> bytes;
  while (!Accept('}')) {
    const int high = ReadHexDigit();
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + ReadHexDigit()));
  }
  return bytes;
}

}  // namespace vux
