/*
 * Produces ticks from one of two sources: a worker thread that sleeps between calls, or a
 * multimedia timer whose callback posts WM_TIMER to a helper window. Setters that affect the
 * source end in UpdateTimer, which stops the old source before it starts another. The worker
 * shares a gate with the timer, and the gate's mutex keeps the handler from being replaced during
 * a tick on the worker's own thread.
 */
#include <vux/core/timers/VUXHiTimer.h>

#include <vux/core/timers/VUXTick.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HelperWindow.h>

#include <mmsystem.h>

#include <algorithm>
#include <atomic>

namespace vux {

/// What a timer shares with its workers, which may outlive it.
struct TVUXTickGate {
  /// Held during a tick on a worker's thread. The holder may take it again.
  [[nodiscard]] auto Hold() const {
    // The tick may be waiting for an answer from a window of this thread.
    const HANDLE handle = mutex.Get();
    // With one handle to wait for, WAIT_OBJECT_0 means that the mutex is ours, and the value after
    // it that another thread has sent a message.
    while (MsgWaitForMultipleObjects(1, &handle, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
      MSG ignored;
      // Peeking makes the system deliver waiting sent messages to their window procedures. Nothing
      // is taken from the queue.
      PeekMessageA(&ignored, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return TScopeExit([handle] { ReleaseMutex(handle); });
  }

  // A Windows mutex belongs to a thread and counts its waits, so a handler that sets OnTimer
  // during its own tick does not block itself.
  TKernelHandle mutex{CreateMutexA(nullptr, FALSE, nullptr)};
  std::atomic<bool> synchronize = true;
};

/// The worker of a TVUXHiTimer. Once terminated it never touches the timer again.
class TVUXThreadedTimer final : public TThread {
 public:
  // The interval is copied, so a new one takes effect only through a new worker.
  explicit TVUXThreadedTimer(TVUXHiTimer& timer) : timer_(timer), gate_(timer.gate_), interval_(timer.Interval()) {}

 protected:
  void Execute() override {
    while (Sleep(interval_)) {
      // Read anew for each tick, which is why SetSynchronize needs no restart.
      if (gate_->synchronize) {
        Synchronize([this] { Fire(); });
      } else {
        const auto held = gate_->Hold();
        Fire();
      }
    }
  }

 private:
  void Fire() {
    // On the worker's thread this test runs with the gate held. SetOnTimer terminates the worker
    // before it takes the gate, so a worker that gets in afterwards sees Terminated and leaves the
    // timer alone, which may be gone by then.
    if (!Terminated() && !Application().Terminated()) timer_.Timer();
  }

  TVUXHiTimer& timer_;
  std::shared_ptr<TVUXTickGate> gate_;
  std::uint32_t interval_;
};

namespace {

/// Runs on the system's timer thread.
void CALLBACK PostTick(UINT timer_id, UINT, DWORD_PTR window, DWORD_PTR, DWORD_PTR) {
  // The callback only posts, so the handler runs on the thread that owns the window.
  PostMessageA(reinterpret_cast<HWND>(window), WM_TIMER, timer_id, 0);
}

}  // namespace

void TVUXHiTimer::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled).Default(false);
  type.Publish("Interval", &Self::Interval, &Self::SetInterval).Default(kDefaultInterval);
  type.Publish("OnTimer", &Self::OnTimer, &Self::SetOnTimer);
  type.Publish("Synchronize", &Self::Synchronize, &Self::SetSynchronize).Default(true);
  type.Publish("UseThread", &Self::UseThread, &Self::SetUseThread).Default(true);
  type.Publish("ThreadPriority", &Self::ThreadPriority, &Self::SetThreadPriority).Default(TThreadPriority::tpNormal);
}

TVUXHiTimer::TVUXHiTimer(std::uint16_t interval) : interval_(interval), gate_(std::make_shared<TVUXTickGate>()) {
  if (TIMECAPS caps{}; timeGetDevCaps(&caps, sizeof caps) == TIMERR_NOERROR) {
    min_period_ = caps.wPeriodMin;
    max_period_ = caps.wPeriodMax;
  }
  // The destructor must pass the same value to timeEndPeriod, so min_period_ may not change after
  // this.
  timeBeginPeriod(min_period_);
}

TVUXHiTimer::~TVUXHiTimer() { timeEndPeriod(min_period_); }

void TVUXHiTimer::BeforeDestruction() {
  // Ends the source and waits for a call running on the worker's thread. Without a handler,
  // UpdateTimer then starts nothing new.
  SetOnTimer(nullptr);
  enabled_ = false;
  Base::BeforeDestruction();
}

void TVUXHiTimer::SetEnabled(bool value) {
  if (vux::StoreIfChanged(enabled_, value)) UpdateTimer();
}

void TVUXHiTimer::SetInterval(std::uint32_t value) {
  if (value == interval_) return;
  interval_ = std::clamp(value, min_period_, max_period_);
  UpdateTimer();
}

void TVUXHiTimer::SetOnTimer(TNotifyEvent value) {
  StopTicks();
  {
    // The braces give the gate back before UpdateTimer starts a new source.
    const auto held = gate_->Hold();
    on_timer_ = std::move(value);
  }
  UpdateTimer();
}

void TVUXHiTimer::SetUseThread(bool value) {
  if (vux::StoreIfChanged(use_thread_, value)) UpdateTimer();
}

bool TVUXHiTimer::Synchronize() const { return gate_->synchronize; }

void TVUXHiTimer::SetSynchronize(bool value) { gate_->synchronize = value; }

void TVUXHiTimer::SetThreadPriority(TThreadPriority value) {
  if (vux::StoreIfChanged(thread_priority_, value) && use_thread_) UpdateTimer();
}

void TVUXHiTimer::UpdateTimer() {
  StopTicks();
  // Only the multimedia timer needs the helper window, which is otherwise kept from one restart to
  // the next.
  if (use_thread_) window_.reset();
  if (!enabled_ || !on_timer_ || IsDesigning() || IsDestroying()) return;
  use_thread_ ? StartWorker() : StartMultimediaTimer();
}

void TVUXHiTimer::StopTicks() {
  if (worker_) std::exchange(worker_, nullptr)->Terminate();
  // Setting the id to 0 also makes WndProc turn down ticks that are still queued.
  if (multimedia_timer_ != 0) timeKillEvent(std::exchange(multimedia_timer_, 0));
}

void TVUXHiTimer::StartWorker() {
  worker_ = std::make_shared<TVUXThreadedTimer>(*this);
  worker_->Start(thread_priority_);
}

void TVUXHiTimer::StartMultimediaTimer() {
  // The constructor does not clamp, so 0 can get here; it means no ticks in this mode.
  if (interval_ == 0) return;
  if (!window_) window_ = std::make_unique<THelperWindow>(THelperWindow::THandler(this, &Self::WndProc));
  is_busy_ = false;
  const auto window = reinterpret_cast<DWORD_PTR>(window_->Handle());
  multimedia_timer_ = timeSetEvent(interval_, interval_, PostTick, window, TIME_PERIODIC);
  // timeSetEvent returns 0 on failure, so 0 is free to mean that there is no timer.
  if (multimedia_timer_ == 0) throw EOutOfResources(SNoTimers);
}

bool TVUXHiTimer::WndProc(TMessage& message) {
  // Ticks of a timer that has been killed may still be in the queue.
  if (message.Msg != WM_TIMER || message.WParam != multimedia_timer_) return false;
  RunGuardedTick(*this, is_busy_, [this] { Timer(); });
  return true;
}

// The handler is not tested here, because UpdateTimer starts no source without one.
void TVUXHiTimer::Timer() { on_timer_(this); }

}  // namespace vux
