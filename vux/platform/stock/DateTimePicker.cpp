#include <vux/platform/stock/DateTimePicker.h>

#include <commctrl.h>
#include <cmath>

namespace vux {
namespace {

SYSTEMTIME ToSystemTime(TDateTime value) {
  const TDateParts date = DecodeDate(value);
  const TTimeParts time = DecodeTime(value);
  SYSTEMTIME result{};
  result.wYear = static_cast<WORD>(date.Year);
  result.wMonth = static_cast<WORD>(date.Month);
  result.wDay = static_cast<WORD>(date.Day);
  result.wDayOfWeek = static_cast<WORD>(DayOfWeek(value) - 1);
  result.wHour = static_cast<WORD>(time.Hour);
  result.wMinute = static_cast<WORD>(time.Minute);
  result.wSecond = static_cast<WORD>(time.Second);
  result.wMilliseconds = static_cast<WORD>(time.MSec);
  return result;
}

std::optional<TDateTime> FromSystemTime(const SYSTEMTIME& value) {
  const auto date = TryEncodeDate(value.wYear, value.wMonth, value.wDay);
  const auto time = TryEncodeTime(value.wHour, value.wMinute, value.wSecond, value.wMilliseconds);
  if (!date || !time) return std::nullopt;
  return ComposeDateTime(*date, *time);
}

}  // namespace

void TDateTimePicker::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Align", "Anchors", "Color", "Constraints", "Enabled", "Font", "ParentColor", "ParentFont",
                "ParentShowHint", "PopupMenu", "ShowHint", "TabOrder", "Visible"});
  type.Publish("TabStop").Default(true);
  type.Publish("DateTime", &Self::DateTime, &Self::SetDateTime).Default(0.0);
  type.Publish("DateFormat", &Self::DateFormat, &Self::SetDateFormat).Default(TDTDateFormat::dfShort);
  type.Publish("DateMode", &Self::DateMode, &Self::SetDateMode).Default(TDTDateMode::dmComboBox);
  type.Publish("Kind", &Self::Kind, &Self::SetKind).Default(TDateTimeKind::dtkDate);
  type.Publish("ParseInput", &Self::ParseInput, &Self::SetParseInput).Default(false);
  type.Publish("OnChange", &Self::OnChange);
  type.Publish("OnUserInput", &Self::OnUserInput);
}

TDateTimePicker::TDateTimePicker() {
  SetSize(186, 21);
  SetTabStop(true);
}

void TDateTimePicker::SetDateTime(TDateTime value) {
  if (value == date_time_) return;
  date_time_ = value;
  SendDateTime();
}

// Before 1900 the day is the whole part towards zero and the time the fraction, counted forwards all the same.
TDateTime TDateTimePicker::Date() const { return std::trunc(date_time_); }

void TDateTimePicker::SetDate(TDateTime value) { SetDateTime(ComposeDateTime(value, Time())); }

TDateTime TDateTimePicker::Time() const { return std::fabs(date_time_ - std::trunc(date_time_)); }

void TDateTimePicker::SetTime(TDateTime value) { SetDateTime(ComposeDateTime(date_time_, value)); }

void TDateTimePicker::SendDateTime() {
  if (!HandleAllocated()) return;
  // The system takes no date before 1601; such a value stays ours but shows as the earliest it knows.
  SYSTEMTIME time = ToSystemTime(date_time_);
  const TScopeExit done([this, was = sending_] { sending_ = was; });
  sending_ = true;
  SendMessageA(WindowHandle(), DTM_SETSYSTEMTIME, GDT_VALID, ToLParam(&time));
}

void TDateTimePicker::CreateParams(TCreateParams& params) {
  const INITCOMMONCONTROLSEX wanted{sizeof wanted, ICC_DATE_CLASSES};
  InitCommonControlsEx(&wanted);
  Base::CreateParams(params);
  CreateSubClass(params, DATETIMEPICK_CLASSA);
  if (kind_ == TDateTimeKind::dtkTime) {
    params.Style |= DTS_TIMEFORMAT;
  } else {
    params.Style |= date_format_ == TDTDateFormat::dfLong ? DTS_LONGDATEFORMAT : DTS_SHORTDATEFORMAT;
    if (date_mode_ == TDTDateMode::dmUpDown) params.Style |= DTS_UPDOWN;
  }
  if (parse_input_) params.Style |= DTS_APPCANPARSE;
}

void TDateTimePicker::CreateWnd() {
  Base::CreateWnd();
  SendDateTime();
}

void TDateTimePicker::Dispatch(TMessage& message) {
  if (message.Msg == CN_NOTIFY) return CNNotify(message);
  Base::Dispatch(message);
}

void TDateTimePicker::CNNotify(TMessage& message) {
  switch (message.LParamAs<const NMHDR*>()->code) {
    case static_cast<UINT>(DTN_DATETIMECHANGE):
      return DateTimeChanged(message.LParamAs<const NMDATETIMECHANGE*>()->st);
    case static_cast<UINT>(DTN_USERSTRINGA): {
      auto* info = message.LParamAs<NMDATETIMESTRINGA*>();
      return UserString(info->pszUserString, info->st, info->dwFlags);
    }
    default:
      return Base::Dispatch(message);
  }
}

void TDateTimePicker::DateTimeChanged(const SYSTEMTIME& time) {
  const auto value = FromSystemTime(time);
  if (sending_ || !value) return;
  // The control keeps the part that it does not show; ours is the one to trust for it.
  const TDateTime changed =
      kind_ == TDateTimeKind::dtkTime ? ComposeDateTime(date_time_, *value) : ComposeDateTime(*value, Time());
  if (changed == date_time_) return;
  date_time_ = changed;
  OnChange(this);
}

void TDateTimePicker::UserString(const char* text, SYSTEMTIME& time, DWORD& valid) {
  TDateTime value = date_time_;
  bool accepted = false;
  OnUserInput(this, std::string(text != nullptr ? text : ""), value, accepted);
  valid = accepted ? GDT_VALID : GDT_NONE;
  if (accepted) time = ToSystemTime(value);
}

}  // namespace vux
