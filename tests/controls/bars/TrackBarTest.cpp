#include <tests/controls/bars/ScrollLog.h>
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/bars/VUXTrackBar.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/platform/runtime/FormStreams.h>

#include <climits>

namespace vux {
namespace {

class TrackBarTest : public test::TFormTest {
 protected:
  TrackBarTest() { bar.OnTrack = log.Recorder(); }

  test::TManualTimers timers;
  TScrollLog log;
  TVUXTrackBar& bar = Add<TVUXTrackBar>();
};

TEST_F(TrackBarTest, PlacesTrackAndThumb) {
  bar.SetPosition(5);
  EXPECT_EQ(bar.TrackRect(), Bounds(6, 7, 208, 10));
  EXPECT_EQ(bar.ThumbRect(), Bounds(104, 2, 11, 20));
  bar.SetOrientation(TVUXOrientation::toVertical);
  bar.SetSize(35, 220);
  bar.SetMinValue(INT_MIN);
  bar.SetMaxValue(INT_MAX);
  bar.SetPosition(INT_MAX);
  EXPECT_EQ(bar.ThumbRect(), Bounds(2, 1, 19, 12));
}

TEST_F(TrackBarTest, KeysAndTheWheelReportTheirCodes) {
  bar.SetFocus();
  const std::pair<WORD, const char*> rows[] = {{VK_RIGHT, "scLineUp 1, scEndScroll 1"},
                                               {VK_PRIOR, "scPageUp 3, scEndScroll 3"},
                                               {VK_DOWN, "scLineDown 2, scEndScroll 2"},
                                               {VK_NEXT, "scPageDown 0, scTop 0, scEndScroll 0"},
                                               {VK_END, "scBottom 10"}};
  for (const auto& [key, events] : rows) {
    SCOPED_TRACE(events);
    test::PressKey(key);
    EXPECT_EQ(log.Take(), events);
  }
  test::MoveMouse(bar);
  test::TurnWheel(-1);
  EXPECT_EQ(bar.Position(), 9);
}

TEST_F(TrackBarTest, DraggingLeavesNoTrail) {
  int changes = 0;
  bar.OnChange = [&](TObject*) { ++changes; };
  bar.SetThumbColor(clRed);
  test::Drag(bar, {6, 10}, {112, 10});
  EXPECT_TRUE(log.Take().ends_with("scTrack 5, scPosition 5, scEndScroll 5"));
  EXPECT_GT(changes, 0);
  EXPECT_TRUE(test::SamePixels(test::CaptureScreen(bar), test::PaintToBitmap(bar)));

  bar.SetWidth(7);
  test::Drag(bar, {2, 10}, {50, 10});
  EXPECT_EQ(bar.Position(), 5);
}

TEST_F(TrackBarTest, PagesUntilTheThumbHasPassedTheMouse) {
  test::MoveMouse(bar, TPoint(110, 10));
  test::MouseDown();
  timers.Advance(250);
  EXPECT_EQ(log.Take(), "scPageUp 2");
  timers.Advance(2000);
  EXPECT_EQ(log.Take(), "scPageUp 4, scPageUp 6");
}

TEST_F(TrackBarTest, AHandlerChangesTheStepButNotTheRange) {
  bar.SetFocus();
  bar.OnTrack = [](TObject*, TScrollCode, int& position) { position = 7; };
  test::PressKey(VK_RIGHT);
  EXPECT_EQ(bar.Position(), 7);
  test::PressKey(VK_END);
  EXPECT_EQ(bar.MaxValue(), 10);
  EXPECT_EQ(bar.Position(), 10);
}

TEST_F(TrackBarTest, RefusesAnEmptyRangeAndLoadsANegativeOne) {
  bar.SetMaxValue(0);
  bar.SetMinValue(10);
  EXPECT_EQ(std::tuple(bar.MinValue(), bar.MaxValue()), std::tuple(0, 10));
  ReadComponentText("object Bar: TVUXTrackBar MaxValue = -10 MinValue = -20 Position = -15 end", bar);
  EXPECT_EQ(std::tuple(bar.MinValue(), bar.MaxValue(), bar.Position()), std::tuple(-20, -10, -15));
}

TEST_F(TrackBarTest, AutomaticTicksLieWhereOwnerDrawnOnesWould) {
  bar.OnDrawTick = [](TObject*, TCanvas& canvas, int, TPoint at) { canvas.FillRect({at, TSize(1, 6)}, clBlack); };
  bar.SetTickMarks(TVUXTickMarks::tmBoth);
  for (const auto& [max, gap] : {std::pair(10, 3), {208, 1}, {1000, 7}, {1001, 4}, {INT_MAX, INT_MAX / 3}}) {
    bar.SetTickGap(gap);
    bar.SetMaxValue(max);
    bar.SetTickStyle(TVUXTickStyle::tsAuto);
    const TBitmap automatic = test::PaintToBitmap(bar);
    bar.SetTickStyle(TVUXTickStyle::tsOwnerDraw);
    EXPECT_TRUE(test::SamePixels(automatic, test::PaintToBitmap(bar))) << max;
  }
}

TEST_F(TrackBarTest, ThePictureOfTheThumbComesAndGoes) {
  TBitmap strip(16, 12);
  strip.Canvas().FillRect({0, 0, 8, 6}, clRed);
  strip.Canvas().FillRect({8, 0, 16, 6}, clLime);
  bar.SetThumb(strip);
  EXPECT_NE(bar.GetThumb(), nullptr);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(bar), clRed), 48);
  bar.SetEnabled(false);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(bar), clLime), 48);

  auto& list = Add<TVUXBitmapList>();
  list.AddItem().SetBitmap(TBitmap(30, 9));
  bar.SetImageList(&list);
  EXPECT_EQ(bar.ThumbRect().Size(), TSize(15, 9));
  EXPECT_EQ(bar.GetThumb(), nullptr);
  list.Free();
  EXPECT_EQ(bar.ThumbStyle(), TVUXThumbStyle::tsStandard);
}

}  // namespace

}  // namespace vux
