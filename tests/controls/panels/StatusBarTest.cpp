/*
 * Tests a status bar through its panels: clicks, repainting, layout, owner drawing, hosted
 * controls and saving. The fixture adds three text panels in the new style, and the expected
 * rectangles follow from their positions. Streaming tests write a component as text, read it into
 * a fresh one and compare. Painting tests compare the screen after a change with a full repaint.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Modal.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/platform/runtime/FormStreams.h>

namespace vux::test {
namespace {

using enum TVUXStatusPanelStyle;

/// Three panels, at 3, 56 and 109.
class StatusBar : public TFormTest {
 protected:
  StatusBar() {
    bar.SetOldStyle(false);
    for (const char* text : {"one", "two", "three"}) panels.Add().SetText(text);
  }

  TVUXStatusBar& bar = Add<TVUXStatusBar>();
  TVUXStatusPanels& panels = bar.Panels();
};

TEST_F(StatusBar, ReportsThePanelUnderAClick) {
  int clicked = 0;
  bar.OnPanelClick = [&](TObject*, int index) { clicked = index; };
  // The first panel covers 3 to 52, and 54 falls into the gap before the next at 56, which gives
  // -1. The last panel stretches to the right, so 300 still belongs to it.
  for (const auto& [x, index] : {std::pair(3, 0), {52, 0}, {54, -1}, {56, 1}, {300, 2}}) {
    clicked = -1;
    Click(bar, TPoint(x, 8));
    EXPECT_EQ(clicked, index) << x;
  }
}

TEST_F(StatusBar, EveryChangeLeavesWhatAFreshPaintingWould) {
  const std::function<void()> kChanges[] = {
      [&] { panels[0].SetText("1"); },  [&] { panels[0].SetSize(90); },    [&] { panels[1].SetLeft(12); },
      [&] { panels[2].SetText("3"); },  [&] { bar.SetSizeGrip(false); },   [&] { bar.SetSimplePanel(true); },
      [&] { panels[0].SetText("no"); }, [&] { bar.SetSimpleText("yes"); },
  };
  Pump();
  // The changes build on one another, so their order matters. Each is captured before the bar is
  // invalidated, which makes stale pixels show up as a difference.
  for (const auto& change : kChanges) {
    change();
    const TBitmap seen = CaptureScreen(bar);
    bar.Invalidate();
    EXPECT_TRUE(SamePixels(seen, CaptureScreen(bar))) << &change - kChanges;
  }
}

TEST_F(StatusBar, KeepsRoomForItsGripAndItsPlaceAtTheFoot) {
  auto& child = Add<TVUXSimplePanel>({}, &bar);
  child.SetAlign(TAlign::alClient);
  form->SetClientSize({350, 200});
  // The bar follows the foot of the form: 200 - 19 = 181.
  EXPECT_EQ(bar.BoundsRect(), Bounds(0, 181, 350, 19));
  // The grip keeps 12 pixels free on the right: 350 - 12 = 338.
  EXPECT_EQ(child.Width(), 338);
  EXPECT_EQ(VUXControlGapOf(child), 3);
  bar.SetSizeGrip(false);
  EXPECT_EQ(child.Width(), 350);
}

TEST_F(StatusBar, AnOwnerDrawHandlerMayRaise) {
  TRect drawn;
  bar.OnOwnerDrawPanel = [&](TObject*, int, TRect rect, TCanvas&) { drawn = rect; };
  panels[1].SetStyle(spOwnerDraw);
  // The style change repaints at once. The second panel spans 56 to 106, and the handler gets it
  // less one pixel on each side.
  EXPECT_EQ(drawn, TRect(57, 1, 105, 18));
  bar.OnOwnerDrawPanel = [](TObject*, int, TRect, TCanvas&) { throw Exception("unseen"); };
  // An exception that escaped from painting would fail the test here.
  bar.Repaint();
}

TEST_F(StatusBar, HostedPanelsSurviveADeletionSavingAndLoading) {
  bar.SetName("Bar");
  panels[0].SetStyle(spPanel);
  panels[1].SetStyle(spPanel);
  panels[0].HostedPanel()->Free();
  // A panel whose hosted control is deleted falls back to text, so it keeps no pointer to the dead
  // control.
  EXPECT_EQ(panels[0].Style(), spText);
  panels[2].SetStyle(spPanel);
  Add<TVUXSimplePanel>({}, panels[1].HostedPanel()).SetName("Second");
  Add<TVUXSimplePanel>({}, panels[2].HostedPanel()).SetName("Third");
  Pump();
  EXPECT_EQ(panels[2].HostedPanel()->BoundsRect(), TRect(110, 1, 386, 18));

  // Reading creates components by class name, so the classes must be registered first.
  RegisterClasses<TVUXStatusBar, TVUXSimplePanel>();
  form->Hide();
  const auto copy = CreateOwned<TForm>();
  ReadComponentText(ComponentToText(*form), *copy);
  TVUXStatusPanels& loaded = copy->Get<TVUXStatusBar>("Bar").Panels();
  // The children have to land in the panel with the same index; the first one hosts nothing and
  // must not shift them.
  EXPECT_EQ(copy->Get<TControl>("Second").Parent(), loaded[1].HostedPanel());
  EXPECT_EQ(copy->Get<TControl>("Third").Parent(), loaded[2].HostedPanel());
  // Deleting a panel takes its hosted control along, and with it the child inside.
  loaded.Delete(1);
  EXPECT_EQ(copy->FindComponent("Second"), nullptr);
}

TEST_F(StatusBar, ABarWithoutAParentTakesEveryChangeAndSavesAGapOfNone) {
  // Without a parent no window can be created, so none of these setters may ask for a handle.
  const auto loose = CreateOwned<TVUXStatusBar>();
  loose->SetOldStyle(false);
  loose->Panels().Add().SetText("one");
  loose->Panels()[0].SetSize(80);
  loose->Panels()[0].SetStyle(spOwnerDraw);
  loose->SetSizeGrip(false);
  // A gap of 0 has to be written out as a value of its own, or loading would bring back the
  // default.
  loose->SetControlGap(0);
  loose->SetParentShowHint(false);
  EXPECT_FALSE(loose->HandleAllocated());

  RegisterClasses<TVUXStatusBar>();
  const auto copy = CreateOwned<TVUXStatusBar>();
  ReadComponentText(ComponentToText(*loose), *copy);
  EXPECT_EQ(copy->ControlGap(), 0);
  EXPECT_EQ(copy->Panels()[0].Size(), 80);
  EXPECT_FALSE(copy->ParentShowHint());
}

TEST_F(StatusBar, WarnsTheDesignerOfTheOldStyle) {
  bar.SetDesigning(true);
  // Has to exist before the style is set, because the modal warning would otherwise wait for an
  // answer and block the test.
  const TModalAnswer answer("OK");
  bar.SetOldStyle(true);
  EXPECT_TRUE(bar.OldStyle());
}

}  // namespace
}  // namespace vux::test
