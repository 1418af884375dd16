/*
 * Times a progress bar against the system's own, and a frame of scrolling text with 10,000 lines
 * against one with 20. Both benchmarks put their two subjects on one shown form and pump its
 * messages before timing, so the first paint stays out of the figures. The startup object in main
 * is a named local, so it lives until the run returns.
 */
#include <bench/support/Bench.h>
#include <vux/controls/animation/VUXScrollText.h>
#include <vux/controls/meters/VUXProgress.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

#include <commctrl.h>

namespace vux {
namespace {

double ProgressStep() {
  if (!VUXThemesInUse()) throw Exception("The desktop has no visual style");
  InitCommonControls();
  const auto form = CreateOwned<TForm>();
  auto* ours = Create<TVUXProgress>(form.Get());
  ours->SetParent(form.Get());
  ours->SetStyle(TVUXProgressStyle::pgXPBar);
  ours->SetCtlXP(true);
  ours->SetSize(200, 20);
  const HWND native = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 40, ours->Width(),
                                      ours->Height(), form->Handle(), nullptr, nullptr, nullptr);
  form->Show();
  Application().ProcessMessages();

  int native_position = 0;
  // The position cycles through 1 to 100: 99 gives 100, and 100 gives 100 % 100 + 1 = 1. So it
  // differs from the one before at each call, and the bar has something to redraw. The system's
  // bar below takes the same steps.
  return bench::TimeRatio([&] { ours->SetPosition(ours->Position() % 100 + 1); },
                          [&] {
                            native_position = native_position % 100 + 1;
                            SendMessageA(native, PBM_SETPOS, native_position, 0);
                            UpdateWindow(native);
                          });
}

/// Draws a frame from the middle of a pass, where the text fills the control.
bench::TWork FrameOf(TForm& form, int top, int line_count) {
  auto* text = Create<TVUXScrollText>(&form);
  text->SetParent(&form);
  text->SetBounds(0, top, 200, 80);
  TStringList lines;
  for (int i = 0; i < line_count; ++i) lines.Add("A line with a <b>bold</b> word");
  text->SetLines(lines);
  text->CalculateDimensions();
  // The closure keeps a bare pointer, so the control must outlive it.
  return [text] { text->ExecuteEnh(text->Steps() / 2); };
}

double ScrollTextGrowth() {
  const auto form = CreateOwned<TForm>();
  form->Show();
  const bench::TWork many = FrameOf(*form, 0, 10'000);
  // The first text covers rows 0 to 79, so a top of 90 keeps the two from overlapping.
  const bench::TWork few = FrameOf(*form, 90, 20);
  Application().ProcessMessages();
  return bench::TimeRatio(many, few);
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv,
                    {{"displays.progress", 1.0, ProgressStep}, {"displays.scrolltext-growth", 2, ScrollTextGrowth}});
}
