/*
 * Exercises worker threads that call back into the thread that owns them. Synchronized calls run
 * on the test's thread, either inside WaitFor or while messages are pumped, and the worker waits
 * until then. The tests cover exceptions, cancelling and letting go of the last outside reference.
 */
#include <gtest/gtest.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Thread.h>

#include <functional>

namespace vux {
namespace {

class TWorker : public TThread {
 public:
  using TBody = std::function<void(TWorker&)>;
  using TThread::Sleep;
  using TThread::Synchronize;

  explicit TWorker(TBody body) : body_(std::move(body)) {}

 private:
  void Execute() override { body_(*this); }

  TBody body_;
};

std::shared_ptr<TWorker> StartWorker(TWorker::TBody body) {
  auto worker = std::make_shared<TWorker>(std::move(body));
  worker->Start();
  return worker;
}

// Dispatching messages lets the synchronized calls run here. The loop has no time limit, so a
// worker that stays alive hangs the test.
void PumpUntilGone(const std::weak_ptr<TWorker>& worker) {
  for (; !worker.expired(); Sleep(1)) {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageA(&message);
  }
}

TEST(Thread, SynchronizedCallsRunAtHomeAndRaiseInTheWorker) {
  DWORD ran_on = 0;
  const auto worker = StartWorker([&](TWorker& self) {
    self.Synchronize([&] { ran_on = GetCurrentThreadId(); });
    // The exception travels back to the worker, leaves its body and is kept as FatalException.
    self.Synchronize([] { throw EAbort(); });
  });
  worker->WaitFor();
  EXPECT_EQ(ran_on, GetCurrentThreadId());
  ASSERT_TRUE(worker->FatalException());
  EXPECT_THROW(std::rethrow_exception(worker->FatalException()), EAbort);
}

TEST(Thread, TerminateCancelsAWaitingCallAndEndsSleep) {
  const TKernelHandle started(CreateEventA(nullptr, true, false, nullptr));
  const auto worker = StartWorker([&](TWorker& self) {
    SetEvent(started.Get());
    EXPECT_FALSE(self.Synchronize([] { ADD_FAILURE(); }));
    EXPECT_FALSE(self.Sleep(INFINITE));
  });
  WaitForSingleObject(started.Get(), INFINITE);
  // Gives the worker time to get into Synchronize. No messages are handled meanwhile, so the call
  // can't run and must be cancelled.
  Sleep(20);
  worker->Terminate();
  worker->WaitFor();
  EXPECT_TRUE(worker->Finished());
}

TEST(Thread, ItsOwnerMayLetGoAtAnyTime) {
  int calls = 0;
  std::shared_ptr<TWorker> worker = StartWorker([&](TWorker& self) {
    const auto tick = [&] {
      // Drops the test's reference while the worker waits in this very call, so the thread has to
      // keep itself alive. The counter needs no lock, as it changes only on the test's thread.
      if (++calls == 3) std::exchange(worker, nullptr)->Terminate();
    };
    while (self.Synchronize(tick)) {
    }
  });
  PumpUntilGone(worker);
  EXPECT_EQ(calls, 3);

  const std::weak_ptr<TWorker> forgotten = StartWorker([&](TWorker& self) { self.Synchronize([&] { ++calls; }); });
  PumpUntilGone(forgotten);
  EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace vux
