#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

/// Walks through the text form of a form, one token at a time. Each `Read...` takes the token that comes next and
/// the white space after it, or raises EReadError.
class TFormScanner {
 public:
  explicit TFormScanner(std::string_view text);

  /// The line, from 1, on which the scanner stands.
  int Line() const { return line_; }
  bool AtEnd() const { return rest_.empty(); }
  bool AtIdent() const;
  bool AtNumber() const;
  bool AtString() const;

  /// These take the symbol or keyword if it comes next, and tell whether it did.
  bool Accept(char symbol);
  bool Accept(std::string_view keyword);
  void Expect(char symbol);

  /// An identifier, or several joined by dots.
  std::string_view ReadIdent();
  /// A number as it is spelled, with its sign and suffix.
  std::string_view ReadNumber();
  /// Quoted runs and #codes, with those that follow after a plus sign, as character codes.
  std::wstring ReadString();
  /// Pairs of hexadecimal digits, and the brace that closes them.
  std::vector<std::uint8_t> ReadBinary();

 private:
  char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }
  std::string_view PeekIdent() const;
  std::string_view Take(std::size_t count);
  void SkipSpace();
  bool AcceptPlus();
  void ReadQuotedRun(std::wstring& text);
  wchar_t ReadCharacterCode();
  int ReadHexDigit();

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace vux
