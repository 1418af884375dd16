/*
 * Times a push button against the system's, and a field of 200 transparent speed buttons against
 * one of 20. AddTo places the controls, and Repainting turns a finished control into a closure
 * that redraws its window with all its children. Captions, styles and transparency are therefore
 * set before Repainting is called.
 */
#include <bench/support/Bench.h>
#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

namespace vux {
namespace {

TOwned<TForm> ShownForm() {
  auto form = CreateOwned<TForm>();
  form->SetBounds(20, 20, 820, 540);
  form->Show();
  return form;
}

template <class Control>
Control& AddTo(TWinControl& parent, const TRect& bounds) {
  Control& control = *Create<Control>(&parent);
  control.SetParent(&parent);
  control.SetBoundsRect(bounds);
  return control;
}

// Pending messages are handled here, before timing. The closure captures the window handle and not
// the control, so it works as long as that window is neither destroyed nor created anew.
bench::TWork Repainting(TWinControl& control) {
  Application().ProcessMessages();
  return [window = control.Handle()] {
    // RDW_UPDATENOW paints before the call returns, so the painting is timed and not just the
    // request. RDW_ALLCHILDREN reaches the buttons nested inside the panels.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  };
}

double PushPaint() {
  if (!VUXThemesInUse()) throw Exception("The desktop has no visual style");
  const auto form = ShownForm();
  auto& ours = AddTo<TVUXButton>(*form, Bounds(10, 10, 90, 28));
  auto& native = AddTo<TButton>(*form, Bounds(10, 50, 90, 28));
  ours.SetCaption("&Continue");
  native.SetCaption("&Continue");
  return bench::TimeRatio(Repainting(ours), Repainting(native));
}

/// Transparent buttons on two transparent panels on a gradient. Returns the outermost panel.
TWinControl& AddButtonField(TForm& form, int top, int rows) {
  constexpr int kColumns = 20;
  constexpr int kPitch = 30;
  constexpr int kMargin = 4;
  // For one row the field is 600 by 30 at (4, 4), so its right is 604 and its bottom 34. The back
  // panel is then 616 by 46, which ends above the second field at 60.
  const TRect field = Bounds(kMargin, kMargin, kColumns * kPitch, rows * kPitch);
  auto& back = AddTo<TVUXPanelFill>(form, Bounds(0, top, field.right + 3 * kMargin, field.bottom + 3 * kMargin));
  back.FillObject().SetStyle(TVUXFillStyle::sfGradient);
  auto& middle = AddTo<TVUXSimplePanel>(back, Bounds(kMargin, kMargin, field.right + kMargin, field.bottom + kMargin));
  auto& inner = AddTo<TVUXSimplePanel>(middle, field);
  middle.SetTransparent(true);
  inner.SetTransparent(true);
  for (int index = 0; index < rows * kColumns; ++index) {
    // Index 21 falls in column 1 of row 1, at (30, 30); a size of 28 leaves a gap of 2.
    auto& button = AddTo<TVUXSpeedButton>(inner, Bounds(index % kColumns * kPitch, index / kColumns * kPitch, 28, 28));
    button.SetStyle(TVUXUserButtonStyle::ubsExplorer);
    button.SetCaption("Go");
  }
  return back;
}

double TransparentGrowth() {
  const auto form = ShownForm();
  TWinControl& few = AddButtonField(*form, 0, 1);
  TWinControl& many = AddButtonField(*form, 60, 10);
  return bench::TimeRatio(Repainting(many), Repainting(few));
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv,
                    {{"buttons.push-paint", 1.0, PushPaint}, {"buttons.transparent-growth", 13, TransparentGrowth}});
}
