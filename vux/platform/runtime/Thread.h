#pragma once

#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/FunctionRef.h>
#include <vux/platform/runtime/Handle.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>

namespace vux {

VUX_ENUM(TThreadPriority, tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical);

/// Runs `Execute` on a thread of its own, the worker. The thread that calls `Start` is its home: there the worker's
/// synchronized calls run, from the message loop.
///
/// Make it with `std::make_shared`. A running worker keeps the object alive, so its owner may terminate and forget it
/// at any time, even from within a synchronized call. The destructor may run on either thread.
class TThread : public std::enable_shared_from_this<TThread> {
 public:
  TThread();
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  virtual ~TThread();

  /// Once only. Raises EOSError when the system refuses.
  void Start(TThreadPriority priority = TThreadPriority::tpNormal);

  /// Asks the worker to end, without waiting for it: wakes it from `Sleep` and cancels a `Synchronize` that is
  /// waiting. Once this has returned on the home thread, no further synchronized call begins.
  void Terminate();
  bool Terminated() const { return terminated_; }

  /// True once `Execute` has ended.
  bool Finished() const { return finished_; }

  /// On the home thread: waits until `Execute` has ended, and runs its synchronized calls meanwhile.
  void WaitFor();

  /// The exception that ended `Execute`, if one did.
  std::exception_ptr FatalException() const { return finished_ ? fatal_exception_ : nullptr; }

 protected:
  virtual void Execute() = 0;

  /// For the worker: waits, and returns false as soon as the thread is terminated.
  bool Sleep(std::uint32_t milliseconds) const;

  /// For the worker: runs `method` on the home thread and waits for it; what it raises is raised here. Returns false,
  /// without having run it, when the thread is terminated first.
  bool Synchronize(TFunctionRef<void()> method);

 private:
  struct TCall;

  static unsigned __stdcall ThreadProc(void* reference);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  void OpenWindow();
  void CloseWindow();
  void RunPendingCall();

  TKernelHandle thread_;
  DWORD home_thread_id_ = 0;
  TKernelHandle terminated_event_;
  TKernelHandle call_done_event_;
  std::atomic<bool> terminated_ = false;
  std::atomic<bool> finished_ = false;
  std::exception_ptr fatal_exception_;

  /// Whichever thread takes the call out of here decides its fate: the home thread runs it, the worker withdraws it.
  std::atomic<TCall*> pending_call_ = nullptr;

  /// A message-only window of the home thread. It keeps the object alive for as long as messages can arrive.
  std::atomic<HWND> window_ = nullptr;
  std::shared_ptr<TThread> window_reference_;
};

}  // namespace vux
