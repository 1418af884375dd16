#pragma once

#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/runtime/Object.h>
#include <vux/platform/runtime/Types.h>

#include <string>

namespace vux {

class TPopupMenu;
class TVUXCustomCalendar;
class TVUXSimpleLabel;
class TVUXSpeedButton;

/// The labels, buttons and menu of a calendar's header. The calendar owns them; this lays them out and acts for them.
class TVUXCalendarHeaderStrip : public TObject {
 public:
  explicit TVUXCalendarHeaderStrip(TVUXCustomCalendar& calendar);

  /// Shows the calendar's month and year in the elements that its header asks for, along the top of `area`.
  void LayoutHeaderElements(const TRect& area);

  /// Where the strip lies; without elements it has no height.
  TRect Rect() const { return rect_; }

 private:
  TVUXSimpleLabel& CreateHeaderLabel();
  TVUXSpeedButton& CreateHeaderButton(std::string_view caption);

  std::string MonthName(int month) const;
  TSize SetUpLabel(TVUXSimpleLabel& label, std::string_view text, const TRect& area);
  void SetUpButtons();

  void DoOnBtnClick(TObject* sender);
  void ShowMenu(TVUXSpeedButton& button, int first, int last, TFunctionRef<std::string(int)> caption_of,
                void (TVUXCustomCalendar::*choose)(int));

  TVUXCustomCalendar& calendar_;
  TVUXSimpleLabel& month_label_ = CreateHeaderLabel();
  TVUXSimpleLabel& year_label_ = CreateHeaderLabel();
  TVUXSpeedButton& month_down_ = CreateHeaderButton("<");
  TVUXSpeedButton& month_up_ = CreateHeaderButton(">");
  TVUXSpeedButton& year_down_ = CreateHeaderButton("<<");
  TVUXSpeedButton& year_up_ = CreateHeaderButton(">>");
  TVUXSpeedButton& today_;
  TVUXSpeedButton& year_combo_ = CreateHeaderButton("#");
  TVUXSpeedButton& month_combo_ = CreateHeaderButton("#");
  TPopupMenu& menu_;
  TRect rect_;
};

}  // namespace vux
