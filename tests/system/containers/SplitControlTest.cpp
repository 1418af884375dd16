/*
 * Tests how split controls keep their bars within the space they have, lay out the panes beside
 * them and swap panes. The expected numbers rest on a bar 3 pixels wide and a frame of 1 pixel.
 * Positions are checked through the bar, and the layout through the bounds of the panes.
 */
#include <tests/support/FormTest.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/system/containers/VUXSplitControls.h>
#include <vux/system/containers/VUXSplitPane.h>

namespace vux {
namespace {

using SplitControl = test::TFormTest;

TEST_F(SplitControl, ClampsNeverGoBelowZero) {
  auto& split = Add<TVUX2PaneSplitCtrl>(Bounds(0, 0, 200, 100));
  TVUXCustomSplitter& bar = split.SplitterMain();
  bar.SetMax(20);
  bar.SetMin(10);
  split.SetWidth(2);  // narrower than the bar
  // With no room for the bar, the limits and the position must all end at 0 and not below it.
  EXPECT_EQ(std::tuple(bar.Min(), bar.Max(), bar.Position()), std::tuple(0, 0, 0));
  split.SetWidth(200);
  EXPECT_GE(bar.Bar().left, 0);
  EXPECT_LE(bar.Bar().right, 200);
  EXPECT_LE(split.GetPane(1)->BoundsRect().right, 200);

  struct Case {
    int min, max, position, expected;
  };
  // Max is the room kept after the bar, not a highest position: 200 - 3 = 197 is the farthest
  // place, and a Max of 30 makes it 167. A Min of 120 lifts 50 to 120, while 60 lies within the
  // limits and stays.
  for (const Case& c : {Case{0, 0, 500, 197}, Case{0, 30, 500, 167}, Case{120, 0, 50, 120}, Case{0, 0, 60, 60}}) {
    SCOPED_TRACE(testing::Message() << c.min << " " << c.max << " " << c.position);
    bar.SetMin(c.min);
    bar.SetMax(c.max);
    bar.SetPosition(c.position);
    EXPECT_EQ(bar.Position(), c.expected) << c.min << ' ' << c.max << ' ' << c.position;
    EXPECT_EQ(split.GetPane(0)->BoundsRect().right, c.expected - 1);  // less the frame's right side
  }
}

TEST_F(SplitControl, FitsItsBarsWhenResizedWithoutAWindowAndStoresWhatItHolds) {
  // Needed by ReadComponentText below, which finds the classes by their names.
  RegisterClasses<TForm, TVUX2PaneSplitCtrl>();
  const TOwned<TForm> owner = CreateOwned<TForm>();
  auto& split = *Create<TVUX2PaneSplitCtrl>(owner.Get());
  split.SetName("Split");
  split.SetParent(owner.Get());
  TVUXCustomSplitter& bar = split.SplitterMain();
  bar.SetMin(40);
  bar.SetMax(30);
  bar.SetPosition(150);
  split.Constraints().SetMaxWidth(60);
  ASSERT_EQ(split.WindowHandle(), nullptr);
  // The width of 60 leaves 60 - 3 = 57 for the position. Max keeps its 30, Min shrinks from 40 to
  // 57 - 30 = 27, and the position of 150 falls to that same 27.
  EXPECT_EQ(std::tuple(bar.Min(), bar.Max(), bar.Position()), std::tuple(27, 30, 27));
  EXPECT_EQ(split.GetPane(1)->BoundsRect().right, 59);

  const std::string text = ComponentToText(*owner);
  const TOwned<TForm> again = CreateOwned<TForm>();
  ReadComponentText(text, *again);
  // The fitted values must read back unchanged, so a second writing gives the same text.
  EXPECT_EQ(ComponentToText(*again), text);
}

TEST_F(SplitControl, ADragAtTheCrossingLaysThePanesOut) {
  auto& split = Add<TVUX4PaneSplitCtrl>(Bounds(0, 0, 300, 200));
  split.SplitterMain().SetPosition(100);
  split.Splitter2().SetPosition(80);
  std::vector<TVUXCustomSplitter*> changed;
  split.OnSplitChange = [&](TObject*, TVUXCustomSplitter* splitter) { changed.push_back(splitter); };
  struct Case {
    TPoint to;
    int main, second;
  };
  // The second drag is blocked across and moves the main bar alone.
  for (const Case& c : {Case{{150, 120}, 150, 120}, Case{{180, 500}, 180, 197}}) {
    // In the second case 500 lies below the control, so the second bar stops at 200 - 3 = 197.
    SCOPED_TRACE(testing::Message() << "to " << c.to.x << "," << c.to.y);
    // Taken anew for each case, as the drag before it moved the crossing.
    const TPoint crossing(split.SplitterMain().Bar().left, split.Splitter2().Bar().top);
    test::Drag(split, crossing, c.to);
    EXPECT_EQ(split.SplitterMain().Position(), c.main);
    EXPECT_EQ(split.Splitter2().Position(), c.second);
    // The pane starts after the bar's 3 pixels and 2 more: 155 for a bar at 150.
    EXPECT_EQ(split.GetPane(1)->Left(), c.main + 3 + 2);
  }
  // One event for each drag, naming the main splitter, even where both bars moved.
  EXPECT_EQ(changed, (std::vector<TVUXCustomSplitter*>{&split.SplitterMain(), &split.SplitterMain()}));
}

TEST_F(SplitControl, SwapPanesOutsideTheListDoesNothing) {
  auto& split = Add<TVUX3PaneSplitCtrl>(Bounds(0, 0, 300, 200));
  TVUXSplitPane* first = split.GetPane(0);
  // PaneCount is one past the last index, the nearest one that must be refused.
  split.SwapPanes(0, split.PaneCount());
  split.SwapPanes(-1, 1);
  EXPECT_EQ(split.GetPane(0), first);
  split.SwapPanes(0, 2);
  EXPECT_EQ(split.GetPane(2), first);
  // The tab order follows the new place of the pane.
  EXPECT_EQ(first->TabOrder(), 2);

  // The second bar stands across the main one, so turning the main bar turns it too.
  split.SplitterMain().SetDirection(TVUXSplitDirection::sdHorizontal);
  EXPECT_TRUE(split.Splitter2().IsVertical());
}

}  // namespace
}  // namespace vux
