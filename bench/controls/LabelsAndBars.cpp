/*
 * Times a label's caption change against a system static control, and the repaint of a track bar
 * with a huge range against one with a small range. In both, the two subjects sit on one form that
 * is shown before they are added, and pending messages are handled before timing starts. The form
 * is declared first and so outlives the closures that refer to its controls.
 */
#include <bench/support/Bench.h>
#include <vux/controls/bars/VUXTrackBar.h>
#include <vux/controls/labels/VUXSimpleLabel.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

TOwned<TForm> ShownForm() {
  TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBounds(40, 40, 400, 200);
  form->Show();
  return form;
}

/// Both controls are opaque and keep their size.
double Label() {
  const TOwned<TForm> form = ShownForm();
  auto& label = *Create<TVUXSimpleLabel>(form.Get());
  label.SetAutoSize(false);
  label.SetTransparent(false);
  label.SetBounds(8, 8, 200, 16);
  label.SetParent(form.Get());
  const HWND native = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 8, 40, 200, 16, form->Handle(), nullptr,
                                      nullptr, nullptr);
  // The system control borrows the label's font handle, so both draw the same glyphs.
  SendMessageA(native, WM_SETFONT, reinterpret_cast<WPARAM>(label.Font().Handle()), FALSE);
  Application().ProcessMessages();

  int count = 0;
  // Both sides draw on one counter, so no caption comes twice and neither control is handed the
  // text it already shows.
  const auto next_caption = [&] { return "Record " + std::to_string(++count); };
  return bench::TimeRatio(
      [&] {
        label.SetCaption(next_caption());
        // Update paints at once, inside the timed work; otherwise the paint would wait in the
        // message queue.
        label.Update();
      },
      [&] {
        SetWindowTextA(native, next_caption().c_str());
        UpdateWindow(native);
      });
}

TVUXTrackBar& AddTrackBar(TForm& form, int top, int max) {
  auto& bar = *Create<TVUXTrackBar>(&form);
  bar.SetTop(top);
  bar.SetMaxValue(max);
  bar.SetParent(&form);
  return bar;
}

/// A track bar of 5,000 times the range repaints in the same time, since it draws no more than a tick a pixel.
double TrackBarRangeGrowth() {
  const TOwned<TForm> form = ShownForm();
  TVUXTrackBar& wide = AddTrackBar(*form, 8, 1'000'000);
  TVUXTrackBar& narrow = AddTrackBar(*form, 56, 200);
  Application().ProcessMessages();
  return bench::TimeRatio([&] { wide.Repaint(); }, [&] { narrow.Repaint(); });
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv,
                    {{"displays.label", 1.0, Label}, {"displays.trackbar-range-growth", 2, TrackBarRangeGrowth}});
}
