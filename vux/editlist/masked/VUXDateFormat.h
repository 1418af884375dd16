#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/runtime/DateTime.h>

#include <vector>

namespace vux {

VUX_ENUM(TVUXDateFormats, dfShortSystem, dfLongSystem, dfCustom);

/// The type of a pattern is the number of its letters plus one of these: DD is 2, MMM is 13.
inline constexpr int kDayPatterns = 0;
inline constexpr int kMonthPatterns = 10;
inline constexpr int kYearPatterns = 20;

/// Where the text of one pattern stands in a date's text. Positions count from 1.
struct TVUXDateSegment {
  int PatType = 0;  ///< 0: there is no such segment
  int StartPos = 0;
  int EndPos = 0;  ///< the position after it; padding does not belong to it

  int Length() const { return EndPos - StartPos; }
};

/// How a masked edit writes and reads dates. A format is runs of D, M and Y in either case, with literals between
/// them: one or two letters are a number, three and four the short and the long name of the day or the month.
///
/// Beside the plain text there is the editing text, in which each segment has the same width for every date.
class TVUXDateFormat : public TVUXObject {
  VUX_CLASS(TVUXDateFormat, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Raises no events.
  void Assign(const TPersistent& source) override;

  /// For dfCustom. "/" stands for the date separator.
  const std::string& FormatStr() const { return format_str_; }
  void SetFormatStr(std::string_view value);
  TVUXDateFormats Format() const { return format_; }
  void SetFormat(TVUXDateFormats value);
  /// The format that is in effect.
  std::string GetFormatStr() const;

  /// A year of two digits above this lies in the previous century. -1 leaves it to the platform's settings.
  std::int8_t YearDelta() const { return year_delta_; }
  void SetYearDelta(std::int8_t value) { year_delta_ = value; }
  int GetYearDelta() const;
  static int CurrentYear() { return DecodeDate(Date()).Year; }

  std::string DateToStr(TDateTime date) const { return Write(DecodeDate(date), false); }
  std::string GetEditString(int year, int month, int day) const { return Write({year, month, day}, true); }
  std::string GetDTEditString(TDateTime date) const { return Write(DecodeDate(date), true); }

  /// What the format lacks is taken from 1 January 1900; what the text lacks is 0.
  TDateParts StrToYMD(std::string_view text) const;
  /// A day that February lacks is its last one. For any other date that does not exist, the second raises.
  std::optional<TDateTime> TryStrToDate(std::string_view text) const;
  TDateTime StrToDate(std::string_view text) const;

  /// The segment of the pattern with that number, counting from 1.
  TVUXDateSegment GetPatInfo(int number, std::string_view text) const;
  /// The number of the pattern that `pos` lies in or directly behind; -1 for none.
  int GetPattern(int pos, std::string_view text) const;

  /// That pattern's segment, or else an empty one at `pos`.
  TVUXDateSegment SegmentAt(int pos, std::string_view text) const;
  int CurrentType(int pos, std::string_view text) const { return SegmentAt(pos, text).PatType; }
  int CurrentStart(int pos, std::string_view text) const { return SegmentAt(pos, text).StartPos; }
  int CurrentLength(int pos, std::string_view text) const { return SegmentAt(pos, text).Length(); }

  /// The start of the next segment, or else of the last.
  int NextEditPos(int pos, std::string_view text) const;
  /// The start of the previous segment, or else 1.
  int PrevEditPos(int pos, std::string_view text) const;

  // The lengths of the longest names.
  static int GetLongMonthExtend();
  static int GetShortMonthExtend();
  static int GetLongDayExtend();
  static int GetShortDayExtend();

  /// Before FormatStr changes.
  TNotifyEvent OnFormatChange;
  /// After the format in effect has changed.
  TNotifyEvent OnFormatChanged;

 protected:
  virtual void DoFormatChange() { OnFormatChange(this); }
  virtual void DoFormatChanged() { OnFormatChanged(this); }

 private:
  struct TElement;
  struct TReading;

  std::vector<TElement> Elements() const;
  std::string Write(TDateParts date, bool for_editing) const;
  std::vector<TReading> Read(std::string_view text) const;
  int CompletedYear(int year) const;

  std::string format_str_;
  TVUXDateFormats format_ = TVUXDateFormats::dfShortSystem;
  std::int8_t year_delta_ = -1;
};

}  // namespace vux
