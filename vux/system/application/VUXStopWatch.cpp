#include <vux/core/application/VUXApplication.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/windowing/Control.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/system/application/VUXStopWatch.h>

namespace vux {
namespace {

double SecondsNow() {
  LARGE_INTEGER count;
  if (!QueryPerformanceCounter(&count)) return GetTickCount() / 1000.0;
  return static_cast<double>(count.QuadPart) / VUXApplication().GetTimerFrequency();
}

}  // namespace

void TVUXStopWatch::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Control", &Self::Control, &Self::SetControl);
  type.Publish("Digits", &Self::Digits, &Self::SetDigits);
  type.Publish("Caption", &Self::Caption, &Self::SetCaption).As(kCaptionType);
  type.Publish("Suffix", &Self::Suffix, &Self::SetSuffix).Default("");
  type.Publish("WaitCursor", &Self::WaitCursor, &Self::SetWaitCursor).Default(false);
}

void TVUXStopWatch::SetControl(TControl* value) { control_ = value; }

void TVUXStopWatch::Start() {
  const TLifeGuard alive(this);
  Stop();
  if (!alive) return;
  elapsed_ = 0;
  Show(caption_, false);
  if (alive) started_at_ = SecondsNow();
}

double TVUXStopWatch::Stop() {
  if (!started_at_) return 0;
  const double elapsed = SecondsNow() - *started_at_;
  elapsed_ = elapsed;
  Show(GetDisplayCaption(), true);
  return elapsed;
}

void TVUXStopWatch::Show(std::string_view text, bool is_result) {
  if (wait_cursor_) Screen().SetCursor(is_result ? crDefault : crHourGlass);
  const TWeakRef<TControl> control = control_;
  if (control) control->SetText(text);
  if (control) control->SetEnabled(is_result);
}

std::string TVUXStopWatch::GetTimeString() const {
  constexpr int kPrecision = 16;
  return FloatToStrF(elapsed_, TFloatFormat::ffNumber, kPrecision, digits_);
}

}  // namespace vux
