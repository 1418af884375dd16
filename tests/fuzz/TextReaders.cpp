// Texts that the library takes apart: edit masks, date formats and key strings, keys typed into masked edits and date
// pickers, numbers and amounts, and text files in a memo. Each sample holds a few lines, which the reader takes as the
// pattern and the texts to try it on.

#include <tests/fuzz/Fuzz.h>
#include <tests/support/Painting.h>
#include <vux/editlist/masked/VUXDateFormat.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/masked/VUXMaskPattern.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/stock/DateTimePicker.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/ShortCut.h>
#include <vux/system/input/VUXKeyScript.h>

#include <commctrl.h>

namespace vux::fuzz {
namespace {

std::string LineOr(const std::vector<std::string>& lines, std::size_t index, std::string_view fallback = {}) {
  return index < lines.size() ? lines[index] : std::string(fallback);
}

// Edit masks, and what a masked edit makes of a text under them.

TBytes MaskSample() { return BytesOf("!\\(999\\) 000-0000;1;_\n(555) 123-4567\n8\nAa>b<c#*v1r\\\\x\nAb-9"); }

void TryMask(std::string_view mask, std::string_view text, int type) {
  const TVUXMaskPattern pattern(mask);
  pattern.Template('_');
  for (int pos = 0; pos <= pattern.Length() + 1; ++pos) pattern.At(pos).Accepts('5');
  const TOwned<TVUXMaskEdit> edit = CreateOwned<TVUXMaskEdit>();
  edit->SetMaskType(static_cast<TVUXMaskType>(type));
  edit->SetMask(mask);
  edit->checkText(text);
  edit->SetText(text);
  edit->GetPureText();
}

void ReadMask(TInput input) {
  const std::vector<std::string> lines = LinesOf(input);
  const std::string mask = convertVCLMask2VUXMask(lines[0]);
  const std::string type = LineOr(lines, 2, "8");
  const int type_count = kEnumCount<TVUXMaskType>;
  const int chosen = type.empty() ? 0 : static_cast<unsigned char>(type[0]) % type_count;
  TryMask(mask, LineOr(lines, 1), chosen);
  TryMask(LineOr(lines, 3), LineOr(lines, 4), static_cast<int>(TVUXMaskType::meMask));
}

/// A form that is never shown, for controls that need a window.
TOwned<TForm> HiddenForm() {
  TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBounds(0, 0, 400, 300);
  return form;
}

template <class T>
T& AddTo(TForm& form) {
  auto& control = *Create<T>(&form);
  control.SetParent(&form);
  control.SetBounds(8, 8, 200, 24);
  return control;
}

// Typing into a masked edit, key by key: lines of a mask, the type (its first byte), and the keys. Bytes 1 to 6 are
// the keys that move and delete, the rest are characters as the keyboard gives them.

TBytes TypedMaskSample() {
  return BytesOf(
      "!\\(999\\) 000-0000;1;_\n8\n555123\x01\x01\b4567\x03\x05\x02"
      "99\n"
      "\n6\n17052024\x03\x01\x01-\x04\b\b1\n"
      "\n5\n-1234.5\x03\x02\x05\x06"
      "7,8\b\n"
      "\n0\n12ab34\x01\x05-9\n");
}

void Type(HWND window, std::string_view keys) {
  constexpr UINT kMovingKeys[] = {VK_LEFT, VK_RIGHT, VK_HOME, VK_END, VK_DELETE, VK_INSERT};
  for (const char key : keys) {
    const auto code = static_cast<unsigned char>(key);
    if (code >= 1 && code <= std::size(kMovingKeys)) {
      SendMessageA(window, WM_KEYDOWN, kMovingKeys[code - 1], 0);
      SendMessageA(window, WM_KEYUP, kMovingKeys[code - 1], 0);
    } else {
      SendMessageA(window, WM_CHAR, code, 0);
    }
  }
}

void ReadTypedMask(TInput input) {
  const std::vector<std::string> lines = LinesOf(input);
  const TOwned<TForm> form = HiddenForm();
  for (std::size_t line = 0; line + 2 < lines.size(); line += 3) {
    auto& edit = AddTo<TVUXMaskEdit>(*form);
    const std::string& type = lines[line + 1];
    const int chosen = type.empty() ? 0 : static_cast<unsigned char>(type[0] - '0') % kEnumCount<TVUXMaskType>;
    edit.SetMaskType(static_cast<TVUXMaskType>(chosen));
    edit.SetMask(convertVCLMask2VUXMask(lines[line]));
    Type(edit.Handle(), lines[line + 2]);
    edit.GetPureText();
    test::PaintToBitmap(edit);
  }
}

// Numbers and amounts of money, as a masked edit of each numeric type reads them from its text. The first line holds
// the currency's positive and negative pattern, its symbol and its decimals, separated by '|'.

TBytes NumberTextSample() {
  return BytesOf(
      "$n|-$n|$|2\n1234\n-98.25\n1,234,567.891\n$ -12.50\n0x1F\n2147483647\n-2147483648\n1e308\n.5\n"
      "zz\n99999999999999999999");
}

std::string FieldOr(std::string_view line, std::size_t index) {
  for (std::size_t field = 0; field < index; ++field) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return {};
    line.remove_prefix(bar + 1);
  }
  return std::string(line.substr(0, line.find('|')));
}

void SetCurrency(TVUXCurrencySettings& currency, std::string_view line) {
  currency.SetSystemDefaults(TVUXCurrencyMode::cmUser);
  currency.SetPositiveFormatStr(FieldOr(line, 0));
  currency.SetNegativeFormatStr(FieldOr(line, 1));
  currency.SetSymbol(FieldOr(line, 2));
  const std::string decimals = FieldOr(line, 3);
  currency.SetDecimals(decimals.empty() ? 0 : static_cast<std::uint8_t>(decimals[0]) % 20);
}

/// Reads the text as each getter that the type serves; a text that is no number is refused by each.
void ReadNumber(TVUXMaskEdit& edit, std::string_view text) {
  const std::string_view line = text;
  edit.SetText(line);
  const auto attempt = [](auto getter) {
    try {
      getter();
    } catch (const EConvertError&) {
    }
  };
  using enum TVUXMaskType;
  switch (edit.MaskType()) {
    case meInteger:
      attempt([&] { edit.AsInteger(); });
      attempt([&] { edit.AsInt64(); });
      break;
    case meWord:
      attempt([&] { edit.AsCardinal(); });
      break;
    case meCurrency:
      break;
    default:
      attempt([&] { edit.SetValue(edit.AsFloat()); });
      break;
  }
  const Currency amount = edit.AsCurrency();
  edit.CurrencySettings().toStr(amount);
  edit.CurrencySettings().firstDigitPos(amount);
  edit.CurrencySettings().DecimalSeparatorPos(line);
}

void ReadNumberText(TInput input) {
  const std::vector<std::string> lines = LinesOf(input);
  const TOwned<TForm> form = HiddenForm();
  using enum TVUXMaskType;
  for (const TVUXMaskType type : {meInteger, meWord, meFloat, meFloatFixed, meFloatNumber, meCurrency}) {
    auto& edit = AddTo<TVUXMaskEdit>(*form);
    edit.SetMaskType(type);
    SetCurrency(edit.CurrencySettings(), lines[0]);
    if (type == meInteger || type == meWord) {
      edit.SetNumberBase(lines.size() > 1 && !lines[1].empty() ? 2 + static_cast<unsigned char>(lines[1][0]) % 35 : 10);
    }
    for (std::size_t line = 1; line < lines.size(); ++line) ReadNumber(edit, lines[line]);
  }
}

// What the user types into a date picker that lets the program read it. The program's handler reads a date, or a
// number as the days since the epoch; what it accepts goes back to the control, which reports it as a change. The
// keys themselves are not typed: the system's control damages its heap after a few hundred of them under Wine.

TBytes DatePickerTextSample() {
  return BytesOf("17.05.2024\n2024-05-17 13:45\n45000.75\n-693593\n2958465.99999\n\n12:30\n1e300\nnot a date");
}

/// Sends a notification from the picker to its parent, as the control does.
template <class T>
void Notify(TDateTimePicker& picker, T& info, int code) {
  info.nmhdr.hwndFrom = picker.Handle();
  info.nmhdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(picker.Handle()));
  info.nmhdr.code = static_cast<UINT>(code);
  SendMessageA(GetParent(picker.Handle()), WM_NOTIFY, info.nmhdr.idFrom, reinterpret_cast<LPARAM>(&info));
}

void TellTyped(TDateTimePicker& picker, const std::string& text) {
  NMDATETIMESTRINGA typed{};
  typed.pszUserString = text.c_str();
  Notify(picker, typed, DTN_USERSTRINGA);
  if (typed.dwFlags != GDT_VALID) return;
  SendMessageA(picker.Handle(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&typed.st));
  NMDATETIMECHANGE changed{};
  changed.dwFlags = GDT_VALID;
  changed.st = typed.st;
  Notify(picker, changed, DTN_DATETIMECHANGE);
}

void ReadDatePickerText(TInput input) {
  const TOwned<TForm> form = HiddenForm();
  auto& picker = AddTo<TDateTimePicker>(*form);
  picker.SetParseInput(true);
  picker.OnUserInput = [](TObject*, const std::string& text, TDateTime& date_time, bool& valid) {
    if (const auto read = TryStrToDateTime(text)) {
      date_time = *read;
      valid = true;
    } else if (const auto days = TryStrToFloat(text)) {
      date_time = *days;
      valid = true;
    }
  };
  const std::vector<std::string> lines = LinesOf(input);
  for (const TDateTimeKind kind : {TDateTimeKind::dtkDate, TDateTimeKind::dtkTime}) {
    picker.SetKind(kind);
    for (const std::string& line : lines) {
      TellTyped(picker, line);
      picker.SetDateTime(picker.DateTime());
    }
  }
  test::PaintToBitmap(picker);
}

// Text files in a memo that wraps its lines, moved through and written again.

TBytes MemoTextSample() {
  using namespace std::string_view_literals;
  std::string text = "first line\r\n\tindented\twith tabs\r\n\r\nonly a line feed\nonly a return\r";
  text += std::string(300, 'w') + " a long line of words that wraps " + std::string(40, 'x') + "\r\n";
  constexpr std::string_view kOddBytes = "a zero\0byte and \x7f\x80\xff high ones"sv;
  text += std::string(kOddBytes) + "\r\nlast line without an end";
  return BytesOf(text);
}

void ReadMemoText(TInput input) {
  const TOwned<TForm> form = HiddenForm();
  auto& memo = AddTo<TVUXMemo>(*form);
  memo.SetBounds(8, 8, 240, 120);
  memo.SetWordWrap(input.size() % 2 == 0);
  memo.LoadFromFile(WriteInputFile("txt", input));
  test::PaintToBitmap(memo);
  for (const UINT key : {VK_END, VK_NEXT, VK_DOWN, VK_NEXT, VK_END, VK_UP, VK_PRIOR, VK_HOME}) {
    SendMessageA(memo.Handle(), WM_KEYDOWN, key, 0);
  }
  memo.GetRowCount();
  memo.SetWordWrap(!memo.WordWrap());
  test::PaintToBitmap(memo);
  memo.SaveToFile(WriteInputFile("txt", {}));
}

// Date formats: the library's own for editing dates, and the platform's for showing and reading them.

TBytes DateFormatSample() {
  return BytesOf("dd.mm.yyyy\n17.05.2024\ndddd, d. mmmm yyyy 'at' hh:nn:ss am/pm \"q\" c z\n2024-05-17 13:45:10");
}

void ReadDateFormat(TInput input) {
  const std::vector<std::string> lines = LinesOf(input);
  const TDateTime day = EncodeDate(2024, 5, 17) + EncodeTime(13, 45, 10, 250);
  TVUXDateFormat format;
  format.SetFormat(TVUXDateFormats::dfCustom);
  format.SetFormatStr(lines[0]);
  const std::string shown = format.DateToStr(day);
  format.GetDTEditString(day);
  const std::string text = LineOr(lines, 1);
  format.TryStrToDate(text);
  format.TryStrToDate(shown);
  for (int pos = 0; pos <= static_cast<int>(text.size()) + 1; ++pos) {
    format.SegmentAt(pos, text);
    format.NextEditPos(pos, text);
    format.PrevEditPos(pos, text);
  }
  const std::string pattern = LineOr(lines, 2, lines[0]);
  FormatDateTime(pattern, day);
  FormatDateTime(pattern, -700'000.5);
  const std::string written = LineOr(lines, 3);
  TryStrToDate(written);
  TryStrToTime(written);
  TryStrToDateTime(written);
}

// Key strings: short cuts by name, and the key scripts of TVUXSendKeys, which are played to a sink that only counts.

class TCountingSink : public TVUXKeySink {
 public:
  void BeforeKey() override {}
  void PressKey(std::uint8_t, TVUXSendKeyMode) override { ++keys_; }

 private:
  long long keys_ = 0;
};

TBytes KeyStringSample() { return BytesOf("Ctrl+Shift+F5\nAlt+BkSp\n+(ab)~^{TAB 3}%{F4}{ENTER}x{{}{}}{LEFT 2}"); }

void ReadKeyString(TInput input) {
  const std::vector<std::string> lines = LinesOf(input);
  for (const std::string& line : lines) ShortCutToText(TextToShortCut(line));
  TCountingSink sink;
  for (const bool strict : {false, true}) {
    try {
      PlayKeyScript(lines.back(), strict, sink);
    } catch (const Exception&) {
      if (!strict) throw;
    }
  }
}

constexpr std::string_view kMaskTokens[] = {"!", "\\", ";", "0", "9", "a", "A", "b",  "c", "r", "v",
                                            "1", "8",  "#", "*", ">", "<", "_", "\n", "L", "l", "C"};
constexpr std::string_view kDateTokens[] = {"d",    "dd",  "ddd",  "dddd", "ddddd", "dddddd", "m",   "mm",   "mmm",
                                            "mmmm", "yy",  "yyyy", "h",    "hh",    "n",      "nn",  "s",    "ss",
                                            "z",    "zzz", "t",    "tt",   "c",     "am/pm",  "a/p", "ampm", "'",
                                            "\"",   "/",   ":",    ".",    "\n",    "9999",   "-"};
constexpr std::string_view kKeyTokens[] = {"Ctrl+", "Shift+", "Alt+", "+",  "^",     "%",     "~",
                                           "(",     ")",      "{",    "}",  "{TAB}", "{F12}", " 2147483647",
                                           " -1",   " 99",    "{",    "\n", "Num +"};

constexpr std::string_view kTypedMaskTokens[] = {"\x01", "\x02", "\x03", "\x04", "\x05", "\x06", "\b", "\n",
                                                 "-",    "+",    ".",    ",",    "0",    "9",    "\\", ";"};
constexpr std::string_view kNumberTokens[] = {
    "|", "\n", "-", "+", ".", ",", "$", "e", "E", "0", "9", "(", ")", "n", "%", " ", "99999999999999999999", "1e-400"};
constexpr std::string_view kMemoTokens[] = {"\r\n", "\r", "\n", "\t", " ", {"\0", 1}, std::string_view("\xff", 1)};

constexpr TFuzzReader kReaders[] = {
    {"Mask", MaskSample, ReadMask, kMayLoad, kMaskTokens},
    {"DateFormat", DateFormatSample, ReadDateFormat, kMayLoad, kDateTokens},
    {"KeyString", KeyStringSample, ReadKeyString, kMayLoad, kKeyTokens},
    {"TypedMask", TypedMaskSample, ReadTypedMask, kMayLoad, kTypedMaskTokens},
    {"NumberText", NumberTextSample, ReadNumberText, kMayLoad, kNumberTokens},
    {"DatePickerText", DatePickerTextSample, ReadDatePickerText, kMayLoad, kDateTokens},
    {"MemoText", MemoTextSample, ReadMemoText, kMayLoad, kMemoTokens},
};

}  // namespace

std::span<const TFuzzReader> TextReaders() { return kReaders; }

}  // namespace vux::fuzz
