/*
 * Builds and lays out the controls above a calendar's days and turns their clicks into changes of
 * the calendar's date. A layout first gives labels and buttons their text and looks, then measures
 * them, derives the strip's height, and finally places what the header's element set asks for.
 * Clicks either step the date directly or open one shared menu whose items call a setter of the
 * calendar. The strip keeps no date of its own; it reads the calendar's each time.
 */
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/routines/VUXGeometry.h>
#include <vux/editlist/calendar/VUXCalendarHeaderStrip.h>
#include <vux/editlist/calendar/VUXCustomCalendar.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>

#include <algorithm>
#include <span>
#include <vector>

namespace vux {

namespace {

using enum TVUXHeaderElement;

/// One control of the strip, with what decides whether and where it shows.
struct TSlot {
  // References only, so a slot must not outlive the layout call that builds it.
  TControl& control;
  TVUXHeaderElement element;
  const TVUXHeaderObject& place;
  int width;
};

TVUXRectAlignment SideOf(const TSlot& slot, bool buttons_to_text) {
  using enum TVUXRectAlignment;
  // Indexed by TAlignment, so the entries must stay in the order left, right, centre.
  constexpr TEnumArray<TAlignment, TVUXRectAlignment> kSides = {raLeft, raRight, raCenter};
  return buttons_to_text && IsOneOf(slot.element, heMonthBtns, heYearBtns) ? raCenter : kSides[slot.place.Alignment()];
}

void Arrange(std::span<const TSlot> slots, const TVUXCalendarHeader& header, const TRect& row) {
  const auto is_shown = [&header](const TSlot& slot) { return header.Elements().Contains(slot.element); };
  std::vector<TVUXAlignRect> rects;
  for (const TSlot& slot : slots) {
    // Hidden slots stay in the list with a width of 0, so that rects and slots share their indexes
    // in the loop below.
    rects.push_back(
        {SideOf(slot, header.ButtonsToText()), slot.place.Order(), {0, 0, is_shown(slot) ? slot.width : 0, 0}});
  }
  VUXAlignRects(row, rects);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Only the left edge comes from the alignment; top and height are those of the row, one pixel
    // short of its full height. A hidden control keeps its old bounds.
    if (is_shown(slots[i])) slots[i].control.SetBounds(rects[i].Rect.left, row.top, slots[i].width, row.Height() - 1);
    slots[i].control.SetVisible(is_shown(slots[i]));
  }
}

/// The click that closes a menu must not open it again.
void DiscardMouseInput() {
  // The null window takes in mouse messages for every window of this thread, not just the
  // calendar's.
  MSG message;
  while (PeekMessageA(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
  // A control that still holds the mouse capture is told to give it up, as its button release may
  // have just been removed.
  if (const HWND capture = GetCapture()) SendMessageA(capture, WM_CANCELMODE, 0, 0);
}

}  // namespace

// Members are initialized in the order of their declaration, so calendar_ must stay ahead of the
// controls: the Create functions that make them already use it.
TVUXCalendarHeaderStrip::TVUXCalendarHeaderStrip(TVUXCustomCalendar& calendar)
    : calendar_(calendar), today_(CreateHeaderButton(IDS_ACTUALDATE)), menu_(*Create<TPopupMenu>(&calendar)) {
  for (TVUXSpeedButton* combo : {&year_combo_, &month_combo_}) combo->ButtonLayout().SetArrow(true);
}

TVUXSimpleLabel& TVUXCalendarHeaderStrip::CreateHeaderLabel() {
  TVUXSimpleLabel& label = *Create<TVUXSimpleLabel>(&calendar_);
  // The control starts hidden; Arrange decides about its visibility at the first layout.
  label.SetVisible(false);
  // The strip sets the width it has measured itself, so the label must not resize on its own.
  label.SetAutoSize(false);
  label.SetTransparent(true);
  label.IncludeStyle({TControlStyleFlag::csNoDesignVisible});
  label.SetParent(&calendar_);
  return label;
}

TVUXSpeedButton& TVUXCalendarHeaderStrip::CreateHeaderButton(std::string_view caption) {
  TVUXSpeedButton& button = *Create<TVUXSpeedButton>(&calendar_);
  button.SetVisible(false);
  button.SetCaption(caption);
  // All buttons share one handler, which tells them apart by the sender's address.
  button.OnClick = {this, &TVUXCalendarHeaderStrip::DoOnBtnClick};
  button.IncludeStyle({TControlStyleFlag::csNoDesignVisible});
  button.SetParent(&calendar_);
  return button;
}

std::string TVUXCalendarHeaderStrip::MonthName(int month) const {
  const TFormatSettings& names = FormatSettings();
  // Months count from 1 and the name arrays from 0, so month must be 1 to 12.
  return (calendar_.Header().UseLongMonthNames() ? names.LongMonthNames : names.ShortMonthNames)[month - 1];
}

// Applies the header's style before measuring with the same fonts, so that the returned size fits
// what the label will draw.
TSize TVUXCalendarHeaderStrip::SetUpLabel(TVUXSimpleLabel& label, std::string_view text, const TRect& area) {
  TVUXCalendarCell& style = calendar_.Header().Style();
  label.SetFont(style.Font());
  label.SetFont3D(style.Font3D());
  label.SetAlignment(style.Alignment());
  label.SetCaption(text);
  return VUXDrawTextCalc(text, &style.Font3D(), area, style.Font(), false, false, 1, DT_SINGLELINE).Size();
}

void TVUXCalendarHeaderStrip::SetUpButtons() {
  const TVUXCalendarHeader& header = calendar_.Header();
  for (TVUXSpeedButton* button :
       {&month_down_, &month_up_, &year_down_, &year_up_, &today_, &year_combo_, &month_combo_}) {
    button->SetStyle(header.ButtonStyle());
    button->SetFont(header.ButtonFont());
    button->SetFontFX(header.ButtonFontFX());
  }
  // Only the stepping buttons repeat while held; the today button and the two menu buttons act
  // once.
  for (TVUXSpeedButton* button : {&month_down_, &month_up_, &year_down_, &year_up_}) {
    button->SetRepeatedClick(header.RepeatedBtnClick());
    button->SetRepeatingInterval(static_cast<std::uint16_t>(RoundUpToApplicationTick(header.RepeatingInterval())));
  }
  // Replaces the "#" given at creation. This has to precede the measuring in LayoutHeaderElements,
  // which fits the year button to its caption.
  year_combo_.SetCaption(std::to_string(calendar_.Year()));
  month_combo_.SetCaption(MonthName(calendar_.Month()));
}

void TVUXCalendarHeaderStrip::LayoutHeaderElements(const TRect& area) {
  constexpr int kPadding = 4;
  constexpr int kMonthComboWidths = 5;
  const TVUXCalendarHeader& header = calendar_.Header();
  const TVUXHeaderElements shown = header.Elements();
  const TSize month = SetUpLabel(month_label_, MonthName(calendar_.Month()), area);
  const TSize year = SetUpLabel(year_label_, std::to_string(calendar_.Year()), area);
  SetUpButtons();

  const int bevel = header.Style().Bevel().BevelExtend();
  // Both labels have the same style and a single line, so the month's height serves for the year
  // as well.
  const int content = shown.ContainsAny({heMonthName, heYear}) ? month.cy : header.MinHeight();
  // With a bevel of 1, a text height of 13 and a MinHeight of 16 this gives max(2 + 13, 16) + 4 =
  // 20. With buttons alone the content is 16, and the result max(18, 16) + 4 = 22.
  const int height = shown.IsEmpty() ? 0 : std::max(2 * bevel + content, header.MinHeight()) + kPadding;
  rect_ = {area.TopLeft(), {area.Width(), height}};

  const TRect row = rect_.Inflated(-bevel, -bevel);
  const auto needed_width = [&](TVUXSpeedButton& button) { return button.GetNeededSizeRect(row).Width() + kPadding; };
  // The month menu's button has a width independent of the month, so it does not change size as
  // the user steps; the year and today buttons follow their captions.
  const TSlot slots[] = {
      {month_label_, heMonthName, header.MonthName(), month.cx},
      {year_label_, heYear, header.YearValue(), year.cx},
      {month_up_, heMonthBtns, header.MonthUp(), header.ButtonWidth()},
      {month_down_, heMonthBtns, header.MonthDn(), header.ButtonWidth()},
      {year_up_, heYearBtns, header.YearUp(), header.ButtonWidth()},
      {year_down_, heYearBtns, header.YearDn(), header.ButtonWidth()},
      {month_combo_, heMonthCombo, header.MonthCombo(), kMonthComboWidths * header.ButtonWidth()},
      {year_combo_, heYearCombo, header.YearCombo(), needed_width(year_combo_)},
      {today_, heTodayBtn, header.Today(), needed_width(today_)},
  };
  Arrange(slots, header, row);
}

void TVUXCalendarHeaderStrip::DoOnBtnClick(TObject* sender) {
  constexpr int kFirstListedYear = 1899;
  constexpr int kLastYear = 9999;
  if (sender == &month_down_) return calendar_.StepMonth(-1);
  if (sender == &month_up_) return calendar_.StepMonth(1);
  if (sender == &year_down_) return calendar_.SetYear(calendar_.Year() - 1);
  if (sender == &year_up_) return calendar_.SetYear(calendar_.Year() + 1);
  if (sender == &today_) return calendar_.SetDate(Date());
  if (sender == &month_combo_) {
    return ShowMenu(
        month_combo_, 1, 12, [this](int month) { return MonthName(month); }, &TVUXCustomCalendar::SetMonth);
  }
  // Any sender not handled above is the year button. Around 2024 a delta of 5 lists 2019 to 2029;
  // for 1901 the start is raised to 1899 and the end moves along to 1909; for 9998 the list runs
  // from 9993 to 9999.
  const int delta = calendar_.Header().YearListDelta();
  const int first = std::max(calendar_.Year() - delta, kFirstListedYear);
  // A later year could not be chosen.
  ShowMenu(
      year_combo_, first, std::min(first + 2 * delta, kLastYear), [](int year) { return std::to_string(year); },
      &TVUXCustomCalendar::SetYear);
}

void TVUXCalendarHeaderStrip::ShowMenu(TVUXSpeedButton& button, int first, int last,
                                       TFunctionRef<std::string(int)> caption_of,
                                       void (TVUXCustomCalendar::*choose)(int)) {
  // One menu serves months and years, so the items of its last use must go first.
  menu_.Items().Clear();
  for (int value = first; value <= last; ++value) {
    auto* item = Create<TMenuItem>(&menu_);
    item->SetCaption(caption_of(value));
    // Captures the calendar and the value, not the strip or caption_of, which is only borrowed for
    // the duration of this call.
    item->OnClick = [&calendar = calendar_, choose, value](TObject*) { (calendar.*choose)(value); };
    menu_.Items().Add(item);
  }
  // A chosen item changes the date and so runs the application's event handlers, which may destroy
  // the calendar with its buttons. After Popup, no member may be used, and the button only if the
  // guard still holds.
  const TLifeGuard alive(&button);
  const TPoint corner = button.ClientToScreen({0, button.Height()});
  menu_.Popup(corner.x, corner.y);
  DiscardMouseInput();
  if (alive) button.SetPressed(false);
}

}  // namespace vux
