#include <vux/core/application/VUXApplication.h>
#include <vux/core/windows/VUXExplode.h>
#include <vux/core/windows/VUXFrameMetrics.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vux {
namespace {

constexpr int kAtCursor = -1;
constexpr int kMinSteps = 4;
constexpr int kDefaultSteps = 40;
constexpr TSize kDefaultStartSize(20, 10);
constexpr std::int64_t kIdleLoopsPerDelay = 10'000;

using TFrames = std::vector<TRect>;

TPoint StartPoint(int x, int y) {
  TPoint start(x, y);
  if (x < 0) GetCursorPos(&start);
  return start;
}

/// Appends the frames that lead from `from`, which is not among them, to `to`.
void AddFlight(TFrames& frames, const TRect& from, const TRect& to, int steps) {
  if (steps < kMinSteps) steps = kDefaultSteps;
  for (int step = 1; step <= steps; ++step) {
    const auto between = [&](double a, double b) { return Round(a + (b - a) * step / steps); };
    frames.emplace_back(between(from.left, to.left), between(from.top, to.top), between(from.right, to.right),
                        between(from.bottom, to.bottom));
  }
}

/// The pause is far shorter than the shortest sleep that the system offers.
void Pause(int delay) {
  for (std::int64_t loop = std::max(delay, 1) * kIdleLoopsPerDelay; loop > 0; --loop) {
    [[maybe_unused]] const volatile std::int64_t keep_the_loop = loop;
  }
}

void DrawFrames(HDC dc, const TFrames& frames, int delay) {
  for (const TRect& frame : frames) {
    DrawFocusRect(dc, &frame);
    GdiFlush();
    Pause(delay);
  }
}

void Play(const TFrames& frames, int delay) {
  const TScreenDC screen;
  DrawFrames(screen.Get(), frames, delay);
  DrawFrames(screen.Get(), frames, delay);  // A focus rectangle is erased by drawing it again.
}

}  // namespace

void VUXExplodeFormExt(TForm* form, int x, int y, int steps, int delay) {
  if (form == nullptr) return;
  TFrames frames;
  AddFlight(frames, TRect(StartPoint(x, y), TSize()), VUXWindowRect(form->Handle()), steps);
  Play(frames, delay);
}

void VUXExplodeFormExt2(TForm* form, int x, int y, int steps, int start_width, int start_height, int delay,
                        bool first_phase) {
  if (form == nullptr) return;
  const TRect target = VUXWindowRect(form->Handle());
  const TRect start(StartPoint(x, y), TSize(start_width, start_height));
  const TRect halfway(TPoint(start.left + (target.left - start.left) / 2, target.bottom), start.Size());

  TFrames frames;
  if (first_phase) AddFlight(frames, start, halfway, steps);
  AddFlight(frames, halfway, target, steps);
  Play(frames, delay);
}

void VUXExplodeForm(TForm* form) {
  VUXExplodeFormExt(form, kAtCursor, 0, kDefaultSteps, VUXApplication().DlgEffectDelay());
}

void VUXExplodeForm2(TForm* form) {
  VUXExplodeFormExt2(form, kAtCursor, 0, kDefaultSteps, kDefaultStartSize.cx, kDefaultStartSize.cy,
                     VUXApplication().DlgEffectDelay(), /*first_phase=*/true);
}

}  // namespace vux
