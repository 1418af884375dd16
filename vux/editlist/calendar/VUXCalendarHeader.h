/*
 * Declares the data behind a calendar's header: one set of elements to show, the shared looks of
 * labels and buttons, and a place for each control. It only stores and notifies; measuring and
 * placing the controls is the work of the header strip, which reads these values at each layout.
 * Nested objects are handed out by reference for editing in place, and their setters copy into the
 * existing object.
 */
#pragma once

#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/base/VUXButtonStyles.h>
#include <vux/editlist/calendar/VUXCalendarCell.h>
#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

using TVUXHeaderElementAlignment = TAlignment;

// Up and down buttons share one element, so seven elements govern nine places: heMonthBtns shows
// or hides both month_up_ and month_dn_, though each keeps its own side and order.
VUX_ENUM(TVUXHeaderElement, heMonthName, heMonthBtns, heYear, heYearBtns, heMonthCombo, heYearCombo, heTodayBtn);
using TVUXHeaderElements = TSet<TVUXHeaderElement>;

/// The place of one control in a calendar's header: at which side, and in which order among those of that side.
class TVUXHeaderObject : public TVUXObject {
  VUX_CLASS(TVUXHeaderObject, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // There is no default place; each owner must state a side and an order, as the field
  // initializers of TVUXCalendarHeader do.
  TVUXHeaderObject(TVUXHeaderElementAlignment alignment, int order) : alignment_(alignment), order_(order) {}

  void Assign(const TPersistent& source) override;

  TVUXHeaderElementAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXHeaderElementAlignment value) { StoreAndNotify(alignment_, value); }
  int Order() const { return order_; }
  void SetOrder(int value) { StoreAndNotify(order_, value); }

 private:
  TVUXHeaderElementAlignment alignment_;
  int order_;
};

/// What the strip above a calendar's days shows, and how.
class TVUXCalendarHeader : public TVUXObject {
  VUX_CLASS(TVUXCalendarHeader, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCalendarHeader();

  /// Copies the elements and the looks. Sizes, intervals and places stay.
  void Assign(const TPersistent& source) override;

  TVUXHeaderElements Elements() const { return elements_; }
  // The set is replaced as a whole. An empty set is valid and gives the strip a height of 0.
  void SetElements(TVUXHeaderElements value) { StoreAndNotify(elements_, value); }
  /// The bevel and fill of the strip, and the font and alignment of its labels.
  TVUXCalendarCell& Style() { return style_; }
  const TVUXCalendarCell& Style() const { return style_; }
  // Copies into the existing cell, so references from Style() stay valid and the forwarding set up
  // in the constructor goes on working.
  void SetStyle(const TVUXCalendarCell& value) { style_.Assign(value); }
  bool UseLongMonthNames() const { return use_long_month_names_; }
  void SetUseLongMonthNames(bool value) { StoreAndNotify(use_long_month_names_, value); }
  /// 7 and less are ignored.
  int MinHeight() const { return min_height_; }
  void SetMinHeight(int value);
  /// How many years the year menu lists on each side of the current one.
  std::uint16_t YearListDelta() const { return year_list_delta_; }
  // The list has up to twice this many years plus one: 5 around 2024 gives 2019 to 2029, eleven
  // entries. With 0 only a single year is listed.
  void SetYearListDelta(std::uint16_t value) { StoreAndNotify(year_list_delta_, value); }

  // The buttons

  TVUXUserButtonStyle ButtonStyle() const { return button_style_; }
  void SetButtonStyle(TVUXUserButtonStyle value);
  TFont& ButtonFont() { return button_font_; }
  const TFont& ButtonFont() const { return button_font_; }
  void SetButtonFont(const TFont& value) { button_font_.Assign(value); }
  TVUXFxCaption& ButtonFontFX() { return button_font_fx_; }
  const TVUXFxCaption& ButtonFontFX() const { return button_font_fx_; }
  void SetButtonFontFX(const TVUXFxCaption& value) { button_font_fx_.Assign(value); }

  // The stepping buttons

  int ButtonWidth() const { return button_width_; }
  // Also sets the width of the month menu's button, which the strip makes five times as wide: 80
  // for the default of 16.
  void SetButtonWidth(int value) { StoreAndNotify(button_width_, value); }
  /// Centres them, whatever their places say.
  bool ButtonsToText() const { return buttons_to_text_; }
  // Affects only the month and year stepping buttons; their stored alignment is kept and counts
  // again once this is off.
  void SetButtonsToText(bool value) { StoreAndNotify(buttons_to_text_, value); }
  bool RepeatedBtnClick() const { return repeated_btn_click_; }
  void SetRepeatedBtnClick(bool value) { StoreAndNotify(repeated_btn_click_, value); }
  int RepeatingInterval() const { return repeating_interval_; }
  // Stored without a notification; the buttons take the new interval when the strip next sets them
  // up.
  void SetRepeatingInterval(int value) { repeating_interval_ = value; }

  // The places

  TVUXHeaderObject& MonthName() { return month_name_; }
  const TVUXHeaderObject& MonthName() const { return month_name_; }
  // Like the other place setters below, this copies side and order into the member and leaves the
  // object itself where it is.
  void SetMonthName(const TVUXHeaderObject& value) { month_name_.Assign(value); }
  TVUXHeaderObject& YearValue() { return year_value_; }
  const TVUXHeaderObject& YearValue() const { return year_value_; }
  void SetYearValue(const TVUXHeaderObject& value) { year_value_.Assign(value); }
  TVUXHeaderObject& MonthUp() { return month_up_; }
  const TVUXHeaderObject& MonthUp() const { return month_up_; }
  void SetMonthUp(const TVUXHeaderObject& value) { month_up_.Assign(value); }
  TVUXHeaderObject& MonthDn() { return month_dn_; }
  const TVUXHeaderObject& MonthDn() const { return month_dn_; }
  void SetMonthDn(const TVUXHeaderObject& value) { month_dn_.Assign(value); }
  TVUXHeaderObject& YearUp() { return year_up_; }
  const TVUXHeaderObject& YearUp() const { return year_up_; }
  void SetYearUp(const TVUXHeaderObject& value) { year_up_.Assign(value); }
  TVUXHeaderObject& YearDn() { return year_dn_; }
  const TVUXHeaderObject& YearDn() const { return year_dn_; }
  void SetYearDn(const TVUXHeaderObject& value) { year_dn_.Assign(value); }
  TVUXHeaderObject& MonthCombo() { return month_combo_; }
  const TVUXHeaderObject& MonthCombo() const { return month_combo_; }
  void SetMonthCombo(const TVUXHeaderObject& value) { month_combo_.Assign(value); }
  TVUXHeaderObject& YearCombo() { return year_combo_; }
  const TVUXHeaderObject& YearCombo() const { return year_combo_; }
  void SetYearCombo(const TVUXHeaderObject& value) { year_combo_.Assign(value); }
  TVUXHeaderObject& Today() { return today_; }
  const TVUXHeaderObject& Today() const { return today_; }
  void SetToday(const TVUXHeaderObject& value) { today_.Assign(value); }

 private:
  TVUXCalendarCell style_;
  TFont button_font_;
  TVUXFxCaption button_font_fx_;
  TVUXHeaderObject month_name_{TAlignment::taCenter, 0};
  TVUXHeaderObject year_value_{TAlignment::taCenter, 0};
  // The signs matter once ButtonsToText centres the stepping buttons among the centred labels.
  // Sorted by order they run year down (-20), month down (-15), the labels (0), month up (15),
  // year up (20), so each pair encloses the text.
  TVUXHeaderObject month_up_{TAlignment::taRightJustify, 15};
  TVUXHeaderObject month_dn_{TAlignment::taLeftJustify, -15};
  TVUXHeaderObject year_up_{TAlignment::taRightJustify, 20};
  TVUXHeaderObject year_dn_{TAlignment::taLeftJustify, -20};
  TVUXHeaderObject month_combo_{TAlignment::taLeftJustify, 0};
  TVUXHeaderObject year_combo_{TAlignment::taLeftJustify, 0};
  TVUXHeaderObject today_{TAlignment::taLeftJustify, 0};
  // A new header shows the month's name alone; the other places have values but no effect until
  // their elements are added.
  TVUXHeaderElements elements_{TVUXHeaderElement::heMonthName};
  int repeating_interval_ = 100;
  int button_width_ = 16;
  int min_height_ = 16;
  std::uint16_t year_list_delta_ = 5;
  TVUXUserButtonStyle button_style_ = TVUXUserButtonStyle::ubsAutoDetect;
  bool use_long_month_names_ = true;
  bool buttons_to_text_ = false;
  bool repeated_btn_click_ = true;
};

}  // namespace vux
