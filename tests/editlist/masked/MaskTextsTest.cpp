// The window-free parts of the masked edits: masks, number texts, date formats and currency patterns.

#include <gtest/gtest.h>
#include <tests/editlist/masked/AmericanSettings.h>
#include <vux/editlist/masked/VUXCurrencySettings.h>
#include <vux/editlist/masked/VUXDateFormat.h>
#include <vux/editlist/masked/VUXMaskPattern.h>
#include <vux/editlist/masked/VUXNumberTexts.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/FormatSettings.h>

#include <cmath>

namespace vux {
namespace {

/// The American settings, whatever the machine's, and the machine's again afterwards.
class TAmericanSettings : public testing::Test {
 private:
  // Google Test builds a new fixture for each test, so this scope begins before the test body and
  // ends after it, which brackets whatever the body writes to FormatSettings().
  test::TAmericanSettingsScope settings_;
};

// Masks

TEST(MaskPattern, TakesTheMaskApart) {
  const TVUXMaskPattern phone("\\(000\\)\\ 000\\-0000");
  EXPECT_EQ(phone.Length(), 14);
  EXPECT_EQ(phone.Template('_'), "(___) ___-____");
  EXPECT_TRUE(phone.At(1).is_literal);
  EXPECT_EQ(phone.At(2).kind, TVUXMaskClass::kDigit);
  EXPECT_EQ(phone.At(14).kind, TVUXMaskClass::kDigit);
  // Positions count from 1, and the places just outside, 0 and 15, answer kNothing instead of
  // failing.
  EXPECT_EQ(phone.At(15).kind, TVUXMaskClass::kNothing);
  EXPECT_EQ(phone.At(0).kind, TVUXMaskClass::kNothing);

  // An unescaped character that names no class is an input position of the class before it.
  const TVUXMaskPattern spaced("\\(888\\)\\ 888-8888");
  // Position 10 is the bare dash between 888 and 8888. It follows an 8, so it takes that class,
  // whereas the escaped dash in the mask above is a literal.
  EXPECT_FALSE(spaced.At(10).is_literal);
  EXPECT_EQ(spaced.At(10).kind, TVUXMaskClass::kDigitOrSpace);
  // With no class before it to take over, the leading dash gets none.
  EXPECT_EQ(TVUXMaskPattern("-0").At(1).kind, TVUXMaskClass::kNothing);

  // The exclamation mark takes no position. It makes just the next element required, so five
  // characters give three elements, of which the middle one stays optional.
  const TVUXMaskPattern required("!0a!A");
  EXPECT_EQ(required.Length(), 3);
  EXPECT_TRUE(required.At(1).is_required);
  EXPECT_FALSE(required.At(2).is_required);
  EXPECT_TRUE(required.At(3).is_required);
}

TEST(MaskPattern, EachClassTakesItsCharacters) {
  // The refused characters lie close to the accepted ones: another case, a sign, a space, or the
  // digit just outside the range. '#' and '*' differ in the zero, and 'r' takes neither of its two
  // samples.
  const struct {
    char symbol;
    std::string_view accepted, refused;
  } rows[] = {
      {'a', "az", "A0 "}, {'A', "AZ", "a0 "},  {'b', "aZ", "0_ "},   {'0', "09", "a+ "},
      {'9', "19", "0a"},  {'c', "a0Z", "_- "}, {'v', "+-", "0a"},    {'1', "01", "2a"},
      {'8', " 09", "a+"}, {'#', "+-09", "a "}, {'*', "+-19", "0 a"}, {'r', "", "a0"},
  };
  for (const auto& row : rows) {
    // A mask of one symbol has its only element at position 1.
    const TVUXMaskElement element = TVUXMaskPattern(std::string(1, row.symbol)).At(1);
    for (const char c : row.accepted) EXPECT_TRUE(element.Accepts(c)) << row.symbol << " " << c;
    for (const char c : row.refused) EXPECT_FALSE(element.Accepts(c)) << row.symbol << " " << c;
  }
  EXPECT_TRUE(TVUXMaskPattern("\\x").At(1).Accepts('x'));
  EXPECT_FALSE(TVUXMaskPattern("\\x").At(1).Accepts('y'));
}

TEST(MaskPattern, TranslatesPlatformMasks) {
  // The first row drops everything from the semicolon on, turns 9 into 8 and escapes the other
  // characters. In ">LL<ll<>l" the letter class follows the case mark in force: upper gives A,
  // lower gives a, and <> goes back to b, hence "AAaab". An underscore becomes an escaped space,
  // and what was already escaped stays as it is.
  const std::pair<std::string_view, std::string_view> rows[] = {
      {"!(999) 000-0000;1;_", "\\!\\(888\\)\\ 000\\-0000"},
      {"#0:00", "v0\\:00"},
      {">LL<ll<>l", "AAaab"},
      {"Aa/Cc_", "cc\\/bb\\ "},
      {"\\L0", "\\L0"},
      {"", ""},
  };
  for (const auto& [platform, mask] : rows) EXPECT_EQ(convertVCLMask2VUXMask(platform), mask) << platform;
}

// Numbers

TEST_F(TAmericanSettings, NumbersReadInEveryBase) {
  // A lone minus sign and lower-case "ff" are expected to give 0, while "12a" in base 10 must
  // throw. 9000000000 does not fit in 32 bits, and the last row is the largest value the result
  // can hold.
  const struct {
    int base;
    std::string_view text;
    std::int64_t value;
  } rows[] = {
      {16, "FF", 255},
      {2, "-101", -5},
      {16, "ff", 0},
      {36, "Z", 35},
      {10, "-", 0},
      {10, "9000000000", 9'000'000'000},
      {16, "7FFFFFFFFFFFFFFF", INT64_MAX},
  };
  for (const auto& row : rows) EXPECT_EQ(VUXGetDecimalValue(row.base, row.text), row.value) << row.text;
  EXPECT_THROW(VUXGetDecimalValue(10, "12a"), EConvertError);
  // Ten digits and twenty-six letters are used up at base 36, so 37 is the first base too large,
  // and 1 is the last one too small.
  for (const int base : {0, 1, 37}) {
    SCOPED_TRACE(testing::Message() << "base " << base);
    EXPECT_THROW(VUXGetDecimalValue(base, "1"), EConvertError);
    EXPECT_THROW(VUXGetBaseString(base, 1), EConvertError);
  }
}

TEST_F(TAmericanSettings, NumbersWriteInEveryBase) {
  EXPECT_EQ(VUXGetBaseString(16, -255), "-FF");
  EXPECT_EQ(VUXGetBaseString(2, 0), "0");
  // 71 is 1 * 36 + 35, and 35 is written Z.
  EXPECT_EQ(VUXGetBaseString(36, 71), "1Z");
  // The magnitude of INT64_MIN has no positive std::int64_t, so negating the value before taking
  // its digits would overflow.
  EXPECT_EQ(VUXGetBaseString(16, INT64_MIN), "-8000000000000000");
  EXPECT_DOUBLE_EQ(VUXIntPower(2, -2), 0.25);
  EXPECT_DOUBLE_EQ(VUXIntPower(3, 0), 1);
}

TEST_F(TAmericanSettings, FloatsCountMissingPartsAsZero) {
  // Digits after the point count in powers of the base: "-0.8" in base 16 is -8/16, and "A.C" is
  // 10 + 12/16. A missing whole part, a missing fraction or an empty text counts as zero.
  const struct {
    int base;
    std::string_view text;
    double value;
  } rows[] = {
      {2, "1.1", 1.5}, {10, ".5", 0.5},    {10, "5.", 5},      {10, "-.5", -0.5},  {10, "-", 0},
      {10, "", 0},     {16, "-0.8", -0.5}, {16, "A.C", 10.75}, {10, "1.05", 1.05},
  };
  for (const auto& row : rows) EXPECT_DOUBLE_EQ(VUXGetDecimalFloatValue(row.base, row.text), row.value) << row.text;
  // Missing digits are forgiven, but a second point, a minus sign inside the number or a letter
  // beyond the base is not.
  for (const std::string_view junk : {"1.2.3", "1-2", "abc"}) {
    EXPECT_THROW(VUXGetDecimalFloatValue(10, junk), EConvertError) << junk;
  }
}

TEST_F(TAmericanSettings, FloatsAreWrittenWithoutExponentAndReadBack) {
  EXPECT_EQ(VUXGetFloatString(10, 1.05), "1.05");
  EXPECT_EQ(VUXGetFloatString(10, 1e-7), "0.0000001");
  EXPECT_EQ(VUXGetFloatString(10, 1e20), "100000000000000000000");
  EXPECT_EQ(VUXGetFloatString(10, -2.5), "-2.5");
  // 2.75 is 2 + 1/2 + 1/4, so both binary places are set.
  EXPECT_EQ(VUXGetFloatString(2, 2.75), "10.11");
  EXPECT_EQ(VUXGetFloatString(16, -10.5), "-A.8");
  for (const int base : {2, 8, 10, 16, 36}) {
    for (const double value : {0.1, -123.456, 1e-9, 4.5e15, 1e300}) {
      const double read = VUXGetDecimalFloatValue(base, VUXGetFloatString(base, value));
      // The tolerance grows with the value. A fixed one could not serve both 1e-9 and 1e300.
      EXPECT_NEAR(read, value, std::abs(value) * 1e-14) << base << " " << value;
    }
  }
  EXPECT_THROW(VUXGetFloatString(10, INFINITY), EConvertError);
  EXPECT_EQ(VUXGetFixedString(1234.5, 2, true), "1,234.50");
  // A half is rounded away from zero; rounding to even would leave no 1 here.
  EXPECT_EQ(VUXGetFixedString(-0.5, 0, false), "-1");
  // 1e20 is beyond the range of a 64-bit integer, so the digits cannot be had by way of one.
  EXPECT_EQ(VUXGetFixedString(1e20, 1, false), "100000000000000000000.0");
  EXPECT_EQ(VUXClearTS("1,234,567.5"), "1234567.5");
  // A group size of 0 means no grouping, so the separator is not used.
  EXPECT_EQ(VUXGroupDigits("1234567", '.', 0), "1234567");
}

// Dates

TDateTime Day(int year, int month, int day) { return EncodeDate(year, month, day); }

// Gives each call a format object of its own. In Custom(...)->DateToStr(...) it lives until the
// end of the full expression, long enough for the result to be made.
std::unique_ptr<TVUXDateFormat> Custom(std::string_view format) {
  auto date_format = std::make_unique<TVUXDateFormat>();
  date_format->SetFormat(TVUXDateFormats::dfCustom);
  date_format->SetFormatStr(format);
  return date_format;
}

TEST_F(TAmericanSettings, DateFormatsWriteBothTexts) {
  FormatSettings().DateSeparator = '.';
  // The slash stands for the separator in the settings, so GetFormatStr answers with the points
  // that will be written.
  EXPECT_EQ(Custom("dd/MM/yyyy")->GetFormatStr(), "dd.MM.yyyy");

  // The editing text pads each segment on the right to its widest value, so that segments keep
  // their places while the user types. A day or month number takes two places, and long names take
  // nine: "Friday" gets three spaces.
  const struct {
    std::string_view format, plain, editing;
  } rows[] = {
      {"d.M.yyyy", "5.1.2024", "5 .1 .2024"},
      {"dd MMM yy", "05 Jan 24", "05 Jan 24"},
      {"ddd d MMMM", "Fri 5 January", "Fri 5  January  "},
      {"yyy-ddddd", "2024-5", "2024-5 "},
      {"dddd", "Friday", "Friday   "},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(Custom(row.format)->DateToStr(Day(2024, 1, 5)), row.plain) << row.format;
    EXPECT_EQ(Custom(row.format)->GetDTEditString(Day(2024, 1, 5)), row.editing) << row.format;
  }
  // Nine is the length of "September", and three that of a short day name such as "Fri".
  EXPECT_EQ(TVUXDateFormat::GetLongMonthExtend(), 9);
  EXPECT_EQ(TVUXDateFormat::GetShortDayExtend(), 3);
}

TEST_F(TAmericanSettings, DateFormatsFindTheSegments) {
  const auto format = Custom("d.M.yyyy");
  // The text is "5 .1 .2024": the day is at 1 with padding at 2, the month at 4, the year at 7 to
  // 10. Position 2 still belongs to the day, though the day's length is 1. Moving on from the year
  // or back from the day stays in the same segment.
  const std::string text = format->GetEditString(2024, 1, 5);
  const struct {
    int pos, type, start, length, next, previous;
  } rows[] = {
      {1, 1, 1, 1, 4, 1}, {2, 1, 1, 1, 4, 1}, {4, 11, 4, 1, 7, 1}, {7, 24, 7, 4, 7, 4}, {8, 24, 7, 4, 7, 4},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(format->CurrentType(row.pos, text), row.type) << row.pos;
    EXPECT_EQ(format->CurrentStart(row.pos, text), row.start) << row.pos;
    EXPECT_EQ(format->CurrentLength(row.pos, text), row.length) << row.pos;
    EXPECT_EQ(format->NextEditPos(row.pos, text), row.next) << row.pos;
    EXPECT_EQ(format->PrevEditPos(row.pos, text), row.previous) << row.pos;
  }
  // A literal, and what lies beyond the last segment, belong to none.
  EXPECT_EQ(format->GetPattern(3, text), -1);
  EXPECT_EQ(format->CurrentType(3, text), 0);
  EXPECT_EQ(format->CurrentLength(3, text), 0);
  EXPECT_EQ(format->GetPatInfo(4, text).PatType, 0);
}

TEST_F(TAmericanSettings, DateFormatsReadTexts) {
  const auto format = Custom("d.M.yy");
  // With a delta of 50, year 49 falls in the current century and 51 in the one before. For a
  // century of 2000 these are 2049 and 1951, which is century - 49.
  format->SetYearDelta(50);
  const int century = TVUXDateFormat::CurrentYear() / 100 * 100;
  EXPECT_EQ(format->StrToYMD("1.2.49"), (TDateParts{century + 49, 2, 1}));
  EXPECT_EQ(format->StrToYMD("1.2.51"), (TDateParts{century - 49, 2, 1}));
  // An empty text gives month and day 0, which is no date yet; StrToYMD itself does not refuse it.
  EXPECT_EQ(format->StrToYMD(""), (TDateParts{century, 0, 0}));

  // A day past the end of February is drawn back to its last day, 29 or 28 by the year. Padded
  // numbers are read as well, names match in any case, and a day name is passed over.
  const struct {
    std::string_view format, text;
    TDateParts date;
  } rows[] = {
      {"d.M.yyyy", "30.2.2024", {2024, 2, 29}},
      {"d.M.yyyy", "30.2.2023", {2023, 2, 28}},
      {"d.M.yyyy", " 5. 1.2024", {2024, 1, 5}},
      {"dd MMMM yyyy", "05 june 2024", {2024, 6, 5}},
      {"dddd d MMM yyyy", "Friday 5 Jan 2024", {2024, 1, 5}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(DecodeDate(Custom(row.format)->StrToDate(row.text)), row.date) << row.text;
  }
  // The longest name wins where one begins another.
  FormatSettings().LongMonthNames[0] = "Mar";
  // Index 0 is January. Were the shorter "Mar" taken first, "March 3 2024" would give January and
  // leave "ch" unread.
  FormatSettings().LongMonthNames[2] = "March";
  EXPECT_EQ(Custom("MMMM d yyyy")->StrToYMD("March 3 2024"), (TDateParts{2024, 3, 3}));
  EXPECT_EQ(Custom("MMMM d yyyy")->StrToYMD("Mar 3 2024"), (TDateParts{2024, 1, 3}));

  // Unlike 30 February, the 31st of April is refused and not drawn back. TryStrToDate answers
  // false where StrToDate throws.
  for (const std::string_view bad : {"31.4.2024", "1.13.2024", "0.1.2024"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Custom("d.M.yyyy")->TryStrToDate(bad)) << bad;
    try {
      Custom("d.M.yyyy")->StrToDate(bad);
      // Reached only if nothing was thrown; the try block is there so that the message can be
      // compared too.
      ADD_FAILURE() << bad;
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), "Invalid date format!");
    }
  }
}

TEST_F(TAmericanSettings, SystemDateFormatsTakeQuotedTextAsItIs) {
  // Both quoted words contain letters that are date patterns outside quotes, such as the d of
  // 'de'. The quotes themselves are not written.
  FormatSettings().LongDateFormat = "d 'de' MMMM 'day' yyyy";
  TVUXDateFormat format;
  format.SetFormat(TVUXDateFormats::dfLongSystem);
  EXPECT_EQ(format.DateToStr(Day(2024, 3, 7)), "7 de March day 2024");
  EXPECT_EQ(DecodeDate(format.StrToDate("7 de March day 2024")), (TDateParts{2024, 3, 7}));
}

TEST(DateFormat, ChangesAreAnnounced) {
  TVUXDateFormat format;
  std::string log;
  // Each handler logs the string as it is at that moment, so the log proves that the first event
  // still sees the old format and the second the new one.
  format.OnFormatChange = [&](TObject*) { log += "before(" + format.FormatStr() + ") "; };
  format.OnFormatChanged = [&](TObject*) { log += "after(" + format.FormatStr() + ") "; };
  format.SetFormatStr("d");
  // Neither this call nor setting "d" again adds to the log, which holds two pairs of events for
  // four calls.
  format.SetFormat(TVUXDateFormats::dfCustom);
  format.SetFormatStr("d");
  format.SetFormatStr("M");
  EXPECT_EQ(log, "before() after(d) before(d) after(M) ");

  TVUXDateFormat copy;
  copy.OnFormatChanged = [&](TObject*) { log += "copied"; };
  // Assign takes over the format without raising the copy's own OnFormatChanged.
  copy.Assign(format);
  EXPECT_EQ(copy.GetFormatStr(), "M");
  EXPECT_EQ(log.find("copied"), std::string::npos);
}

// Currency

std::unique_ptr<TVUXCurrencySettings> Euros(std::string_view positive, std::string_view negative) {
  // In the patterns, \xA4 marks the place of the symbol and 1,1 the place of the amount.
  auto euros = std::make_unique<TVUXCurrencySettings>();
  euros->SetSystemDefaults(TVUXCurrencyMode::cmUser);
  euros->SetSymbol("\x80");
  euros->SetPositiveFormatStr(positive);
  euros->SetNegativeFormatStr(negative);
  return euros;
}

TEST(CurrencySettings, WritesAmountsAfterThePatterns) {
  // Surplus decimals are cut, not rounded: 1.239 gives 1,23. A group size of 0 leaves the digits
  // together, and -0.5 keeps its minus sign although its whole part is 0. The separators come from
  // the arguments, not from the comma in the pattern.
  const struct {
    double value;
    int decimals, group_size;
    std::string_view text;
  } rows[] = {
      {1234.5, 2, 3, "1.234,50 \x80"},   {-1234.5, 2, 3, "-1.234,50 \x80"},
      {1.239, 2, 3, "1,23 \x80"},        {999, 2, 3, "999,00 \x80"},
      {1000, 2, 3, "1.000,00 \x80"},     {1234.5, 0, 3, "1.234 \x80"},
      {1234567, 1, 0, "1234567,0 \x80"}, {0, 2, 3, "0,00 \x80"},
      {-0.5, 2, 2, "-0,50 \x80"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(
        VUXCurrToStr(Currency(row.value), "\x80", "1,1 \xA4", "-1,1 \xA4", ',', '.', row.decimals, row.group_size),
        row.text)
        << row.value;
  }
}

TEST(CurrencySettings, ReadsBackEveryNegativePattern) {
  // Some literals are split after \xA4 because a hex escape takes in every hex digit that follows:
  // unsplit, the 1 would become part of the character.
  const std::string_view negatives[] = {
      "(\xA4"
      "1,1)",
      "-\xA4"
      "1,1",
      "\xA4-1,1",
      "\xA4"
      "1,1-",
      "(1,1\xA4)",
      "-1,1\xA4",
      "1,1-\xA4",
      "1,1\xA4-",
      "-1,1 \xA4",
      "-\xA4 1,1",
      "1,1 \xA4-",
      "\xA4 1,1-",
      "\xA4 -1,1",
      "1,1- \xA4",
      "(\xA4 1,1)",
      "(1,1 \xA4)"};
  for (const std::string_view negative : negatives) {
    const auto settings = Euros("\xA4 1,1", negative);
    settings->SetDecimals(2);
    const std::string text = settings->toStr(Currency(-1234.56));
    EXPECT_EQ(settings->toCur(text).ToDouble(), -1234.56) << text;
    // A positive amount must not be taken for a negative one, whichever negative pattern is set.
    EXPECT_EQ(settings->toCur(settings->toStr(Currency(5))).ToDouble(), 5) << text;
  }
}

TEST(CurrencySettings, ReadsTextsAroundTheirSymbol) {
  const auto francs = Euros("\xA4 1,1", "\xA4-1,1");
  // The point in this symbol must not be read as a decimal point, nor the digit of "K2" below as
  // part of the amount.
  francs->SetSymbol("Fr.");
  francs->SetDecimals(2);
  EXPECT_EQ(francs->toStr(Currency(12.5)), "Fr. 12.50");
  EXPECT_EQ(francs->toCur("Fr. 12.50").ToDouble(), 12.5);
  francs->SetSymbol("K2");
  EXPECT_EQ(francs->toCur(francs->toStr(Currency(7))).ToDouble(), 7);

  // Texts that hold no readable amount give 0 here, where VUXGetDecimalFloatValue throws for
  // "1.2.3".
  EXPECT_EQ(francs->toCur("").ToDouble(), 0);
  EXPECT_EQ(francs->toCur("no digits").ToDouble(), 0);
  EXPECT_EQ(francs->toCur("1.2.3").ToDouble(), 0);
  // Positions count from 1: the symbol and a space put the first digit at 3, and a minus sign
  // before them puts it at 4. A pattern without an amount gives 0.
  EXPECT_EQ(Euros("\xA4 1,1", "-1,1")->firstDigitPos(Currency(1)), 3);
  EXPECT_EQ(Euros("1,1\xA4", "-1,1")->firstDigitPos(Currency(1)), 1);
  EXPECT_EQ(Euros("1,1\xA4", "-\xA4 1,1")->firstDigitPos(Currency(-1)), 4);
  EXPECT_EQ(Euros("\xA4", "\xA4")->firstDigitPos(Currency(1)), 0);
}

TEST(CurrencySettings, CopiesOnlyUserSettings) {
  TVUXCurrencySettings copy;
  int changes = 0;
  copy.OnChange = [&](TObject*) { ++changes; };
  copy.Assign(*Euros("1,1 \xA4", "-1,1 \xA4"));
  EXPECT_EQ(copy.SystemDefaults(), TVUXCurrencyMode::cmUser);
  EXPECT_EQ(copy.Symbol(), "\x80");
  EXPECT_EQ(copy.PositiveFormatStr(), "1,1 \xA4");
  // The number of notifications is left open; at least one must come.
  EXPECT_GT(changes, 0);

  const TVUXCurrencySettings system;
  // Assigning settings in system mode ends user mode, and the symbol set before gives way. It is
  // compared with the other object because its value depends on the machine.
  copy.Assign(system);
  EXPECT_EQ(copy.SystemDefaults(), TVUXCurrencyMode::cmSystem);
  EXPECT_EQ(copy.Symbol(), system.Symbol());
}

}  // namespace
}  // namespace vux
