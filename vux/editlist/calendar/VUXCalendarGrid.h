#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Types.h>

#include <cstdint>
#include <vector>

namespace vux {

/// Where the line of day names lies: before the weeks, after them, nowhere or on both sides.
VUX_ENUM(TVUXDayCaptions, dpFirst, dpSecond, dpNone, dpBoth);

/// The way in which a week runs.
VUX_ENUM(TVUXDayDirections, ddLeftRight, ddTopBottom);

/// The geometry of one month. A cell is named by its line (a week, or the day names) and its place in that line.
class TVUXCalendarGrid {
 public:
  static constexpr int kDaysPerWeek = 7;

  struct TOptions {
    TVUXDayCaptions captions = TVUXDayCaptions::dpFirst;
    TVUXDayDirections direction = TVUXDayDirections::ddLeftRight;
    std::uint8_t start_day = 1;  ///< as DayOfWeek counts
    bool six_weeks = true;
  };

  /// Centres the grid in `area`.
  TVUXCalendarGrid(const TRect& area, int year, int month, const TOptions& options, int line_width);

  int DayCount() const { return day_count_; }
  int Columns() const { return is_across_ ? kDaysPerWeek : line_count_; }
  int Rows() const { return is_across_ ? line_count_ : kDaysPerWeek; }

  /// Where the grid lines meet at the top left of a cell.
  TPoint Corner(int column, int row) const { return origin_ + TPoint(column * cell_.cx, row * cell_.cy); }

  /// These lie inside the grid lines.
  TRect CellRect(int line, int place) const;
  TRect DayRect(int day) const;

  /// The day of the month at a point; 0 for none.
  int DayAt(TPoint point) const;

  /// The lines that hold day names.
  const std::vector<int>& CaptionLines() const { return caption_lines_; }

 private:
  std::vector<int> caption_lines_;
  TPoint origin_;
  TSize cell_;
  int line_width_;
  int line_count_;
  int day_count_;
  int cells_before_first_;  ///< counted line by line, those of day names included
  bool is_across_;
};

}  // namespace vux
