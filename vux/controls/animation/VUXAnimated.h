#pragma once

#include <vux/controls/animation/VUXBackgroundCopy.h>
#include <vux/controls/base/VUXBaseGraphicControl.h>
#include <vux/core/timers/VUXModeTimer.h>

namespace vux {

/// What the controls that show one frame after another share: the timer, and the copy of the background that a
/// transparent one draws its frames on. Such a control is opaque at first.
template <std::derived_from<TVUXBaseGraphicControl> Root>
class TVUXAnimated : public Root {
 public:
  /// Milliseconds for each frame. With tmGlobalTimer it is rounded up to a multiple of 50 when the control starts.
  TVUXTimerInterval Interval() const { return timer_.Interval(); }
  void SetInterval(TVUXTimerInterval value) {
    if (value != Interval() && StopForChange()) timer_.SetInterval(value);
  }

  /// Raises EOutOfResources when the application's pool has no timer left.
  TVUXTimerMode TimerMode() const { return timer_.Mode(); }
  void SetTimerMode(TVUXTimerMode value) {
    if (value == TimerMode() || !StopForChange()) return;
    timer_.SetMode(value);
    if (!this->IsLoading()) timer_.Activate();
  }

  /// Counts from the next start.
  TThreadPriority ThreadPriority() const { return timer_.ThreadPriority(); }
  void SetThreadPriority(TThreadPriority value) { timer_.SetThreadPriority(value); }

  /// Whether starting shows a hidden control. Otherwise a hidden one does not start.
  bool MakeVisible() const { return make_visible_; }
  void SetMakeVisible(bool value) { make_visible_ = value; }

  /// Does nothing unless the control is running.
  virtual void Stop() = 0;

  void Invalidate() override {
    background_.MarkStale();
    Root::Invalidate();
  }

  void Loaded() override {
    Root::Loaded();
    timer_.Activate();
  }

  TNotifyEvent OnStart;
  TNotifyEvent OnStop;

 protected:
  template <class... Arguments>
  explicit TVUXAnimated(TVUXTimerInterval interval, Arguments... arguments)
      : Root(arguments...), timer_(*this, interval, {this, &TVUXAnimated::GetTimer}) {
    this->DisableTransMode();
  }

  template <class Class>
  static void DeclareAnimated(TClassBuilder<Class>& type, TVUXTimerInterval interval) {
    using Own = TVUXAnimated;
    type.Declare("Interval", &Own::Interval, &Own::SetInterval).As(kTimerIntervalType).Default(interval);
    type.Declare("MakeVisible", &Own::MakeVisible, &Own::SetMakeVisible).Default(true);
    type.Declare("TimerMode", &Own::TimerMode, &Own::SetTimerMode).Default(TVUXTimerMode::tmGlobalTimer);
    type.Declare("ThreadPriority", &Own::ThreadPriority, &Own::SetThreadPriority).Default(TThreadPriority::tpNormal);
    type.Declare("OnStart", &Own::OnStart);
    type.Declare("OnStop", &Own::OnStop);
    type.Declare("Transparent").Default(false);
  }

  void AfterConstruction() override {
    Root::AfterConstruction();
    timer_.Activate();
  }

  void BeforeDestruction() override {
    timer_.Deactivate();
    Root::BeforeDestruction();
  }

  void BoundsChange(TVUXBoundsChangeState state) override {
    background_.MarkStale();
    Root::BoundsChange(state);
  }

  /// One tick.
  virtual void GetTimer(TObject* sender) = 0;
  void EnableTimer(bool enable) { timer_.Enable(enable); }

  /// Stops; false if OnStop has freed the control.
  bool StopForChange() {
    const TLifeGuard alive(this);
    if (!this->IsLoading()) Stop();
    return static_cast<bool>(alive);
  }

  /// The setter of a property that cannot change under way.
  template <class T>
  void StopAndStore(T& field, T value) {
    if (field != value && StopForChange()) field = value;
  }

  /// Stops and shows the control, as a start needs it; false if it cannot start.
  bool PrepareStart() {
    if (this->IsLoading() || this->GetEmpty() || !StopForChange()) return false;
    if (make_visible_) this->SetVisible(true);
    return this->Visible();
  }

  TVUXBackgroundCopy background_;

 private:
  TVUXModeTimer timer_;
  bool make_visible_ = true;
};

}  // namespace vux
