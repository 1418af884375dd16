#pragma once

#include <vux/controls/base/VUXBeveled.h>
#include <vux/controls/labels/VUXBaseLabel.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/sysinfo/VUXInfoItems.h>
#include <vux/core/timers/VUXPoolTimer.h>

namespace vux {

/// Lays `format` over the end of `value`, from the right. Each '0' stands for one character, and becomes a leading
/// zero when there are none left; any other character is inserted. "4096" with "0,000" gives "4,096".
std::string ApplyNumberFormat(std::string_view value, std::string_view format);

/// Shows one fact about the system or the program behind a caption, and keeps lock keys and the time up to date.
class TVUXInformationLabel : public TVUXBeveled<TVUXBaseLabel> {
  VUX_CLASS(TVUXInformationLabel, TVUXBeveled);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Raises EOutOfResources if the application has no timer left.
  TVUXInformationLabel();

  TVUXInfoType Info() const { return info_; }
  void SetInfo(TVUXInfoType value);
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  /// Whether the item's own name stands in place of Caption.
  bool UseStandardCaption() const { return use_standard_caption_; }
  void SetStandartCaption(bool value) { StoreAndNotify(use_standard_caption_, value); }

  /// The tabs between caption and value. A negative number counts as that much less than 256.
  std::int8_t InsertTabs() const { return insert_tabs_; }
  void SetTabs(std::int8_t value) { StoreAndNotify(insert_tabs_, value); }

  /// After how many of the tabs a colon stands; -1 for none.
  std::int8_t InsertColon() const { return insert_colon_; }
  void SetDB(std::int8_t value) { StoreAndNotify(insert_colon_, value); }

  /// A number is divided by this, and then goes through ApplyNumberFormat.
  int DividerValue() const { return divider_; }
  void SetDevide(int value) { StoreAndNotify(divider_, value); }
  const std::string& NumberFormat() const { return number_format_; }
  void SetNumberFormat(std::string_view value);
  const std::string& DateTimeFormat() const { return date_time_format_; }
  void SetDateTimeFormat(std::string_view value);

  /// The whole text, with the value as it is now.
  std::string ReturnCaption() const;

  std::string GetLabelText() const override { return ReturnCaption(); }
  void CorrectBounds() override;
  void GetChange(TObject* sender) override;

 protected:
  void AfterConstruction() override;
  void PaintLabel() override;

 private:
  std::string Value() const { return GetSystemInfoString(info_, divider_, date_time_format_); }
  void UpdateTimer();
  void GetTimer(TObject* sender);

  TVUX3DCaption font_3d_;
  TVUXPoolTimer timer_{{this, &Self::GetTimer}};
  std::string date_time_format_;
  std::string number_format_;
  std::string last_value_;
  int divider_ = 0;
  TVUXInfoType info_ = TVUXInfoType::itUser;
  std::int8_t insert_tabs_ = 1;
  std::int8_t insert_colon_ = -1;
  bool use_standard_caption_ = true;
};

}  // namespace vux
