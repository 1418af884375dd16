#include <vux/controls/labels/VUXInformationLabel.h>
#include <vux/controls/panels/VUXCustomStatusBar.h>
#include <vux/core/timers/VUXTimerItem.h>
#include <vux/platform/runtime/FormatSettings.h>
#include <vux/platform/windowing/PropertyGroups.h>

namespace vux {
namespace {

using enum TVUXInfoType;

constexpr TSet<TVUXInfoType> kNumericItems = {
    itCurrentDiskFree32, itCurrentDiskSize32, itVersion,        itColorDepth,    itScreenSaverDelay, itMemSize,
    itFreeSysRes,        itFreeGDIRes,        itFreeUserRes,    itMajorVerNr32,  itBuildNr32,        itMemLoaded32,
    itMemFree32,         itMemPageFree32,     itMemPageTotal32, itMemVirtFree32, itMemVirtTotal32,   itPlatformID32,
    itProcessorCont32,   itDOSVersion,        itCPUSpeed};
constexpr TSet<TVUXInfoType> kLockKeys = {itNumLock, itCapsLock, itScroll};

constexpr int kLockKeyInterval = 250;
constexpr int kClockInterval = 1000;

}  // namespace

std::string ApplyNumberFormat(std::string_view value, std::string_view format) {
  std::string result(value);
  std::size_t cursor = result.size();
  for (auto mark = format.rbegin(); mark != format.rend(); ++mark) {
    if (*mark == '0' && cursor > 0) {
      --cursor;
    } else {
      result.insert(cursor, 1, *mark);
    }
  }
  return result;
}

void TVUXInformationLabel::Describe(TClassBuilder<Self>& type) {
  DeclareBevel(type);
  type.Publish("Info", &Self::Info, &Self::SetInfo).Default(itUser);
  type.Publish({"AutoSize", "Alignment", "ShowAccelChar"});
  type.Publish("Font3D", &Self::Font3D);
  type.Publish("Bevel");
  type.Publish("InsertTabs", &Self::InsertTabs, &Self::SetTabs).Default(1);
  type.Publish("InsertColon", &Self::InsertColon, &Self::SetDB).Default(-1);
  type.Publish("DividerValue", &Self::DividerValue, &Self::SetDevide).Default(0);
  type.Publish("UseStandardCaption", &Self::UseStandardCaption, &Self::SetStandartCaption).Default(true);
  type.Publish("DateTimeFormat", &Self::DateTimeFormat, &Self::SetDateTimeFormat);
  type.Publish("NumberFormat", &Self::NumberFormat, &Self::SetNumberFormat).Default("");
  type.Publish({"About", "Caption", "DragKind", "Enabled", "Transparent", "Visible"});
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kColorProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish(kClickEvents);
  type.Publish(kMouseEvents);
  type.Publish(kDockEvents);
  type.Publish(kHoverEvents);
}

TVUXInformationLabel::TVUXInformationLabel() : date_time_format_(FormatSettings().ShortDateFormat) {
  font_3d_.OnChange = {this, &Self::FontChange};
  UpdateTimer();
}

void TVUXInformationLabel::AfterConstruction() {
  Base::AfterConstruction();
  CorrectBounds();
}

void TVUXInformationLabel::SetInfo(TVUXInfoType value) {
  if (!StoreIfChanged(info_, value)) return;
  UpdateTimer();
  GetChange(nullptr);
}

void TVUXInformationLabel::SetNumberFormat(std::string_view value) {
  if (StoreIfChanged(number_format_, value) && kNumericItems.Contains(info_)) GetChange(nullptr);
}

void TVUXInformationLabel::SetDateTimeFormat(std::string_view value) {
  if (StoreIfChanged(date_time_format_, value) && info_ == itCurrentDateTime) GetChange(nullptr);
}

/// The timer is held even while it is not needed, so that only the constructor can fail for want of one.
void TVUXInformationLabel::UpdateTimer() {
  const bool is_lock_key = kLockKeys.Contains(info_);
  timer_.Start(is_lock_key ? kLockKeyInterval : kClockInterval);
  timer_.Item()->SetEnabled(is_lock_key || info_ == itCurrentDateTime);
}

void TVUXInformationLabel::GetTimer(TObject* sender) {
  if (StoreIfChanged(last_value_, Value())) GetChange(sender);
}

std::string TVUXInformationLabel::ReturnCaption() const {
  std::string text = use_standard_caption_ ? VUXSIInfoToString(info_) : Caption();
  const int tab_count = static_cast<std::uint8_t>(insert_tabs_);
  for (int tabs = 0; tabs <= tab_count; ++tabs) {
    if (tabs > 0) text += '\t';
    if (tabs == insert_colon_) text += ':';
  }
  if (tab_count == 0 && !Caption().empty()) text += ' ';
  return text + (kNumericItems.Contains(info_) ? ApplyNumberFormat(Value(), number_format_) : Value());
}

void TVUXInformationLabel::GetChange(TObject* /*sender*/) {
  CorrectBounds();
  Invalidate();
}

void TVUXInformationLabel::CorrectBounds() {
  if (!SizesItself()) return;
  const TSize size = MeasureText(GetLabelText(), font_3d_, BevelExt(), GetOptionsFlag());
  SetSize(size.cx + VUXControlGapOf(*this), size.cy);
}

void TVUXInformationLabel::PaintLabel() {
  if (!Transparent()) FillControl();
  const TRect area = Bevel().PaintBevel(Canvas(), RectAfterGap(), Transparent());
  const std::string text = GetLabelText();
  DrawLabelText(text, font_3d_, PlaceText(text, font_3d_, area));
}

}  // namespace vux
