// Short texts that the library takes apart: edit masks, date formats and key strings. Each sample holds a few lines,
// which the reader takes as the pattern and the texts to try it on.

#include <tests/fuzz/Fuzz.h>
#include <vux/editlist/masked/VUXDateFormat.h>
#include <vux/editlist/masked/VUXMaskEdit.h>
#include <vux/editlist/masked/VUXMaskPattern.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/windowing/ShortCut.h>
#include <vux/system/input/VUXKeyScript.h>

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

constexpr TFuzzReader kReaders[] = {
    {"Mask", MaskSample, ReadMask, kMayLoad, kMaskTokens},
    {"DateFormat", DateFormatSample, ReadDateFormat, kMayLoad, kDateTokens},
    {"KeyString", KeyStringSample, ReadKeyString, kMayLoad, kKeyTokens},
};

}  // namespace

std::span<const TFuzzReader> TextReaders() { return kReaders; }

}  // namespace vux::fuzz
