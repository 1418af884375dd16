/*
 * Checks the conversions between text and numbers, currency amounts, dates and times in both
 * directions, mostly with tables of inputs and expected results. Parsing and formatting depend on
 * the global format settings and on the current date, so the fixture gives each test known values
 * for both. Refused input has to raise an exception rather than yield an approximate value.
 */
#include <gtest/gtest.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Currency.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Random.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>

namespace vux {
namespace {

constexpr LCID kGerman = 0x0407;

class Conversions : public testing::Test {
 protected:
  // FormatSettings() is global and FollowTheLocale overwrites it, so the fixture holds it at
  // default values for each test; the other tests expect American separators and names.
  const TScopedValue<TFormatSettings> settings_{FormatSettings(), {}};
  // Dates without a full year are completed from the current date, so ReadsMoments depends on this
  // year being 2024.
  const TClockOverride clock_{EncodeDate(2024, 6, 15)};
  const TDateTime moment_ = EncodeDate(2021, 3, 7) + EncodeTime(14, 5, 9, 42);
};

TEST_F(Conversions, ReadsIntegers) {
  // Hexadecimal digits may fill all 32 bits, so $FFFFFFFF reads as -1, while $100000000 needs a
  // 33rd bit and is refused. Leading blanks are accepted, trailing ones are not.
  const std::pair<const char*, int> good[] = {
      {" +12", 12}, {"-2147483648", INT_MIN}, {"$ff", 255}, {"-0x10", -16}, {"$FFFFFFFF", -1}};
  for (const auto& [text, value] : good) EXPECT_EQ(TryStrToInt(text), value) << text;
  for (const char* text : {"", "-", "$", "--1", "1 ", "1.0", "2147483648", "$100000000"}) {
    EXPECT_THROW(StrToInt(text), EConvertError) << text;
  }
  EXPECT_EQ(StrToInt64("-9223372036854775808"), LLONG_MIN);
}

TEST_F(Conversions, RefusalsSpellOutControlBytes) {
  using namespace std::string_view_literals;
  const std::pair<std::function<void()>, std::string> refusals[] = {
      {[] {
         // The literal is split because "\02" would be a single octal escape. The view's suffix
         // keeps the zero byte, which a plain C string would end at.
         StrToInt(
             "1\0"
             "2"sv);
       },
       "'1#02' is not a valid integer value"},
      {[] { StrToFloat("\x1B"sv); }, "'#27' is not a valid floating point value"},
      {[] { StrToDateTime("\t1/2/3/4"sv); }, "'#91/2/3/4' is not a valid date and time"},
  };
  for (const auto& [refuse, message] : refusals) {
    SCOPED_TRACE(message);
    try {
      refuse();
      ADD_FAILURE() << message;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), message);
    }
  }
}

TEST_F(Conversions, WritesFloats) {
  using enum TFloatFormat;
  const struct {
    double value;
    TFloatFormat format;
    // Precision counts significant digits. Digits counts decimals, except for ffExponent, where it
    // is the least number of exponent digits.
    int precision, digits;
    const char* text;
  } rows[] = {
      {0, ffGeneral, 15, 0, "0"},
      {0.1 + 0.2, ffGeneral, 15, 0, "0.3"},
      {-1200, ffGeneral, 15, 0, "-1200"},
      {0.00001, ffGeneral, 15, 0, "0.00001"},
      {1.5e-7, ffGeneral, 15, 0, "1.5E-7"},
      {1e15, ffGeneral, 15, 0, "1E15"},
      {2.675, ffFixed, 15, 2, "2.68"},
      {0.005, ffFixed, 15, 2, "0.01"},
      {-0.0009, ffFixed, 15, 2, "0.00"},
      {0, ffFixed, 15, 1, "0.0"},
      {123.4567, ffFixed, 5, 3, "123.460"},
      {1e20, ffFixed, 15, 2, "1E20"},
      {-999999.5, ffNumber, 15, 0, "-1,000,000"},
      {999, ffNumber, 15, 1, "999.0"},
      {12.5, ffExponent, 4, 2, "1.250E+01"},
      {-HUGE_VAL, ffFixed, 15, 2, "-INF"},
  };
  // Values are rounded to the precision first and to the decimals second: 2.675 is stored slightly
  // below that value, but 15 digits restore 2.675, which then becomes 2.68. In the same way
  // 123.4567 with five digits is 123.46, padded to 123.460. A result that rounds to zero loses its
  // minus sign.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(FloatToStrF(row.value, row.format, row.precision, row.digits), row.text);
  }
}

TEST_F(Conversions, ReadsFloats) {
  const std::pair<const char*, double> good[] = {{" -1.05 ", -1.05}, {".5", 0.5}, {"5.", 5}, {"1.5e-7", 1.5e-7}};
  for (const auto& [text, value] : good) EXPECT_EQ(TryStrToFloat(text), value) << text;
  // Thousands separators are refused, an overflowing exponent does not turn into infinity, and the
  // INF that FloatToStrF writes cannot be read back.
  for (const char* text : {"", "-", ".", "1,000", "1e", "1e999", "1.2.3", "INF", "0x10"}) {
    EXPECT_THROW(StrToFloat(text), EConvertError) << text;
  }
}

TEST_F(Conversions, FormatFillsPlaceholdersAndRefusesMismatches) {
  // With %04d the zeros go between the sign and the digits, and the sign counts towards the width,
  // so -7 becomes -007.
  EXPECT_EQ(Format("%.5d|%4d|%-4d|%04d|%d %%", 42, -7, 7, -7, LLONG_MIN),
            "00042|  -7|7   |-007|-9223372036854775808 %");
  EXPECT_EQ(Format("%x %.2x %u", -1, std::uint8_t{10}, -1), "FFFFFFFF 0A 4294967295");
  // Text put in for a placeholder is not scanned again, so the %d inside the first argument
  // survives.
  EXPECT_EQ(Format("%s%s%.2s", "a%d", 'b', std::string("cde")), "a%dbcd");
  EXPECT_EQ(Format("%f %.1n %g", 1, 1234.56, 0.5), "1.00 1,234.6 0.5");
  EXPECT_THROW(Format("%d"), EConvertError);
  EXPECT_THROW(Format("%d", "text"), EConvertError);
  EXPECT_THROW(Format("%s", 1), EConvertError);
  EXPECT_THROW(Format("100%", 1), EConvertError);
}

TEST_F(Conversions, CurrencyHasFourDecimals) {
  EXPECT_EQ(Currency(0.1 + 0.2), Currency(0.3));
  // A unit is a ten-thousandth: -1.23456 is -12345.6 units, rounded to -12346. By the same scale
  // 1e15 would need 1e19 units, more than a signed 64-bit integer holds.
  EXPECT_EQ(Currency(-1.23456).Units(), -12346);
  EXPECT_THROW(Currency(1e15), ERangeError);
}

TEST_F(Conversions, RandomReachesItsWholeRangeAndNoMore) {
  std::set<int> seen;
  // A hundred even draws miss one of the three values with a chance of about 7 in 10^18, so a
  // failure points at the range and not at bad luck.
  for (int i = 0; i < 100; ++i) seen.insert(Random(3));
  EXPECT_EQ(seen, (std::set{0, 1, 2}));
}

TEST_F(Conversions, EncodesAndDecodesMoments) {
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(EncodeDate(2000, 2, 29), 36585);
  EXPECT_THROW(EncodeDate(1900, 2, 29), EConvertError);
  // Month 257 would pass for January if it were cut down to a byte before the check.
  EXPECT_THROW(EncodeDate(2000, 257, 1), EConvertError);
  EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);

  const std::pair<TDateTime, const char*> rows[] = {
      {moment_, "Sun 2021-03-07 14:05:09.042"},
      {-1.25, "Fri 1899-12-29 06:00:00.000"},
      {1 - 1e-12, "Sun 1899-12-31 00:00:00.000"},
      {1e300, "Fri 9999-12-31 23:59:59.999"},
      {-1e300, "Mon 0001-01-01 00:00:00.000"},
      // 3/2048 of a day is 126562.5 ms exactly: the half goes to the even millisecond.
      {1 + 3.0 / 2048, "Sun 1899-12-31 00:02:06.562"},
  };
  // The fraction counts forward from midnight even for negative values: -1.25 is 6:00 on the day
  // before day zero. Rounding to milliseconds can carry into the next day, as for 1 - 1e-12, and
  // values beyond the calendar stop at its first or last moment.
  for (const auto& [value, text] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatDateTime("ddd yyyy-mm-dd hh:nn:ss.zzz", value), text);
  }
}

TEST_F(Conversions, FormatsMoments) {
  const std::pair<const char*, const char*> rows[] = {
      {"", "3/7/2021 2:05:09 PM"}, {"dddddd", "Sunday, March 7, 2021"}, {"HH:MM mm/yy mmm", "14:05 03/21 Mar"},
      {"hh:mm a/p", "02:05 p"},    {"h 'am/pm' \"day", "14 am/pm day"}, {"t", "2:05 PM"},
  };
  // mm means minutes right after hours and the month elsewhere. An am/pm mark switches to the
  // 12-hour clock, but not inside quotes, and an unclosed quote runs to the end of the pattern.
  for (const auto& [pattern, text] : rows) EXPECT_EQ(FormatDateTime(pattern, moment_), text) << pattern;
  EXPECT_EQ(TimeToStr(0), "12:00:00 AM");
  // A time of midnight is left out of the text.
  EXPECT_EQ(DateTimeToStr(2), "1/1/1900");
}

TEST_F(Conversions, ReadsMoments) {
  const std::pair<const char*, const char*> good[] = {
      {"3/7/2021 2:05:09 pm", "2021-03-07 14:05:09"},
      {" 3/7 ", "2024-03-07 00:00:00"},
      {"1/2/73", "2073-01-02 00:00:00"},
      {"1/2/74", "1974-01-02 00:00:00"},
      {"1/2/1850 6:00", "1850-01-02 06:00:00"},
      {"12:30 AM", "1899-12-30 00:30:00"},
  };
  // Two-digit years fall into the hundred years from 50 before the current one: with 2024 that is
  // 1974 to 2073, so 73 and 74 land a century apart. A time without a date belongs to day zero,
  // 1899-12-30.
  for (const auto& [text, shown] : good) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", StrToDateTime(text)), shown);
  }
  for (const char* text : {"", "2/30/2021", "1/2/", "1/2/3/4", "1/2/99999999999", "24:00", "13:00 PM", "1:", "1:2 x"}) {
    EXPECT_THROW(StrToDateTime(text), EConvertError) << text;
  }
}

TEST_F(Conversions, FollowTheLocale) {
  FormatSettings() = TFormatSettings::OfLocale(kGerman);
  EXPECT_EQ(Format("%n", 1234.5), "1.234,50");
  EXPECT_EQ(StrToFloat("1,5"), 1.5);
  // The slash in a pattern stands for the locale's date separator, here a dot.
  EXPECT_EQ(FormatDateTime("dddd dd/mm/yyyy tt", moment_), "Sonntag 07.03.2021 14:05:09");

  // American, British, German, Hungarian, Korean, Finnish, Czech and Swedish.
  const TDateTime whole_seconds = EncodeDate(2021, 3, 7) + EncodeTime(14, 5, 9, 0);
  for (const LCID locale : {0x0409, 0x0809, 0x0407, 0x040E, 0x0412, 0x040B, 0x0405, 0x041D}) {
    FormatSettings() = TFormatSettings::OfLocale(locale);
    // The text shows no milliseconds, so only a moment of whole seconds can come back equal.
    EXPECT_EQ(TryStrToDateTime(DateTimeToStr(whole_seconds)), whole_seconds) << DateTimeToStr(whole_seconds);
  }
}

}  // namespace
}  // namespace vux
