#pragma once

#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

VUX_ENUM(TDateTimeKind, dtkDate, dtkTime);
VUX_ENUM(TDTDateFormat, dfShort, dfLong);
VUX_ENUM(TDTDateMode, dmComboBox, dmUpDown);

/// The system's date and time picker: one date and time, of which it shows and lets the user change either the date
/// (in the locale's short or long format, with a drop-down calendar or arrows) or the time of day.
class TDateTimePicker : public TWinControl {
  VUX_CLASS(TDateTimePicker, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TDateTimePicker();

  /// The whole value. The user changes only the part that Kind names; the other stays as it was set.
  TDateTime DateTime() const { return date_time_; }
  void SetDateTime(TDateTime value);
  /// The day, without the time of day; setting it keeps the time.
  TDateTime Date() const;
  void SetDate(TDateTime value);
  /// The time of day; setting it keeps the day.
  TDateTime Time() const;
  void SetTime(TDateTime value);

  TDateTimeKind Kind() const { return kind_; }
  void SetKind(TDateTimeKind value) { UpdateWindowStyle(kind_, value); }
  TDTDateFormat DateFormat() const { return date_format_; }
  void SetDateFormat(TDTDateFormat value) { UpdateWindowStyle(date_format_, value); }
  TDTDateMode DateMode() const { return date_mode_; }
  void SetDateMode(TDTDateMode value) { UpdateWindowStyle(date_mode_, value); }
  /// Whether text typed into the control is read as a date by OnUserInput instead of by the control.
  bool ParseInput() const { return parse_input_; }
  void SetParseInput(bool value) { UpdateWindowStyle(parse_input_, value); }

  /// The user has changed the value; setting it raises nothing.
  TNotifyEvent OnChange;
  /// With ParseInput, the text that the user has typed; set `date_time` and `valid` to take it.
  TEvent<void(TObject* sender, const std::string& text, TDateTime& date_time, bool& valid)> OnUserInput;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;

 private:
  template <class T>
  void UpdateWindowStyle(T& field, T value) {
    if (vux::StoreIfChanged(field, value)) RecreateWnd();
  }

  void SendDateTime();
  void CNNotify(TMessage& message);
  void DateTimeChanged(const SYSTEMTIME& time);
  void UserString(const char* text, SYSTEMTIME& time, DWORD& valid);

  TDateTime date_time_ = 0;
  TDateTimeKind kind_ = TDateTimeKind::dtkDate;
  TDTDateFormat date_format_ = TDTDateFormat::dfShort;
  TDTDateMode date_mode_ = TDTDateMode::dmComboBox;
  bool parse_input_ = false;
  bool sending_ = false;  // the control may report a value that it is given
};

}  // namespace vux
