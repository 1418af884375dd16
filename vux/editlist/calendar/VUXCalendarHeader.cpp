/*
 * Holds the settings of a calendar's header: which elements show, how they look, and at which side
 * and in which order each control stands. The header listens to its nested objects, so a change to
 * one font or one place also reaches whoever listens to the header. The two Assign methods write
 * plain fields directly and report the result when all of it is in place.
 */
#include <vux/editlist/calendar/VUXCalendarHeader.h>

namespace vux {

void TVUXHeaderObject::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment);
  type.Publish("Order", &Self::Order, &Self::SetOrder);
}

void TVUXHeaderObject::Assign(const TPersistent& source) {
  const auto* place = dynamic_cast<const TVUXHeaderObject*>(&source);
  if (place == nullptr) return Base::Assign(source);
  // Both fields are written past their setters, so that listeners hear of one change with side and
  // order already matching, not of a new side with the old order.
  alignment_ = place->alignment_;
  order_ = place->order_;
  Change();
}

void TVUXCalendarHeader::Describe(TClassBuilder<Self>& type) {
  type.Publish("Style", &Self::Style);
  // Each default here repeats the initializer of its field in the class; change the two together.
  type.Publish("Elements", &Self::Elements, &Self::SetElements).Default(TSet{TVUXHeaderElement::heMonthName});
  type.Publish("UseLongMonthNames", &Self::UseLongMonthNames, &Self::SetUseLongMonthNames).Default(true);
  type.Publish("ButtonsToText", &Self::ButtonsToText, &Self::SetButtonsToText).Default(false);
  type.Publish("RepeatedBtnClick", &Self::RepeatedBtnClick, &Self::SetRepeatedBtnClick).Default(true);
  type.Publish("RepeatingInterval", &Self::RepeatingInterval, &Self::SetRepeatingInterval).Default(100);
  type.Publish("ButtonStyle", &Self::ButtonStyle, &Self::SetButtonStyle).Default(TVUXUserButtonStyle::ubsAutoDetect);
  type.Publish("ButtonFont", &Self::ButtonFont);
  type.Publish("ButtonFontFX", &Self::ButtonFontFX);
  type.Publish("ButtonWidth", &Self::ButtonWidth, &Self::SetButtonWidth).Default(16);
  type.Publish("MinHeight", &Self::MinHeight, &Self::SetMinHeight).Default(16);
  type.Publish("YearListDelta", &Self::YearListDelta, &Self::SetYearListDelta).Default(5);
  type.Publish("MonthName", &Self::MonthName);
  type.Publish("YearValue", &Self::YearValue);
  type.Publish("MonthUp", &Self::MonthUp);
  type.Publish("MonthDn", &Self::MonthDn);
  type.Publish("YearUp", &Self::YearUp);
  type.Publish("YearDn", &Self::YearDn);
  type.Publish("MonthCombo", &Self::MonthCombo);
  type.Publish("YearCombo", &Self::YearCombo);
  type.Publish("Today", &Self::Today);
}

TVUXCalendarHeader::TVUXCalendarHeader() {
  // Callers edit these objects in place through references, so forwarding is how the header learns
  // of such edits.
  ForwardChangesOf(style_, button_font_, button_font_fx_);
  ForwardChangesOf(month_name_, year_value_, month_up_, month_dn_, year_up_, year_dn_, month_combo_, year_combo_,
                   today_);
}

void TVUXCalendarHeader::Assign(const TPersistent& source) {
  const auto* header = dynamic_cast<const TVUXCalendarHeader*>(&source);
  if (header == nullptr) return Base::Assign(source);
  BeginUpdate();
  // Plain fields go past their setters and announce nothing; EndUpdate closes the whole copy.
  elements_ = header->elements_;
  SetStyle(header->style_);
  use_long_month_names_ = header->use_long_month_names_;
  buttons_to_text_ = header->buttons_to_text_;
  repeated_btn_click_ = header->repeated_btn_click_;
  button_style_ = header->button_style_;
  SetButtonFont(header->button_font_);
  SetButtonFontFX(header->button_font_fx_);
  EndUpdate(true);
}

void TVUXCalendarHeader::SetMinHeight(int value) {
  constexpr int kLeastHeight = 8;
  // A refused value leaves the old height: 5 after 16 keeps 16, while 8 is stored.
  if (value >= kLeastHeight) StoreAndNotify(min_height_, value);
}

void TVUXCalendarHeader::SetButtonStyle(TVUXUserButtonStyle value) {
  if (vux::StoreIfChanged(button_style_, value) && elements_.Contains(TVUXHeaderElement::heMonthBtns)) Change();
}

}  // namespace vux
