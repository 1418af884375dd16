#include <tests/controls/bars/ScrollLog.h>
#include <tests/support/FormTest.h>
#include <tests/support/Timers.h>
#include <vux/controls/bars/VUXScrollBarObject.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Edit.h>

#include <climits>

namespace vux {
namespace {

/// The bar is 100 pixels long: 16 for each arrow, 16 for the thumb, and 50 for it to travel.
class ScrollBarTest : public test::TFormTest {
 protected:
  ScrollBarTest() { bar.OnScroll = log.Recorder(); }

  TControl& Thumb() { return *bar.Controls(bar.ControlCount() - 1); }

  test::TManualTimers timers;
  TScrollLog log;
  TVUXScrollBar& bar = Add<TVUXScrollBar>(Bounds(10, 10, 100, 16));
};

TEST_F(ScrollBarTest, PlacesTheThumb) {
  struct {
    int min, max, position, length, left;
  } const rows[] = {
      {0, 100, 50, 16, 42}, {5, 5, 5, 16, 17}, {INT_MIN, INT_MAX, INT_MAX, 16, 67}, {0, 100, 100, 90, 17}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.min << ".." << row.max << " at " << row.position << ", " << row.length
                                    << " long");
    bar.SetMin(INT_MIN);
    bar.SetMax(row.max);
    bar.SetMin(row.min);
    bar.SetPosition(row.position);
    bar.SetThumbLength(row.length);
    EXPECT_EQ(Thumb().BoundsRect(), Bounds(row.left, 1, row.length, 14)) << row.max;
  }
  bar.SetThumbMode(TVUXThumbMode::tmAuto);
  bar.SetMax(10);
  EXPECT_EQ(Thumb().Width(), 56);
  bar.SetMax(1000);
  EXPECT_EQ(Thumb().Width(), 8);
  EXPECT_EQ(log.Take(), "");
}

TEST_F(ScrollBarTest, ArrowsAndKeysReportTheirCodes) {
  bar.SetPosition(99);
  test::Click(bar, TPoint(90, 8));
  test::Click(bar, TPoint(90, 8));
  EXPECT_EQ(log.Take(), "scEndScroll 100, scLineUp 100");
  ASSERT_TRUE(bar.Focused());
  test::PressKey(VK_PRIOR);
  EXPECT_EQ(log.Take(), "scPageDown 90");
  test::PressKey(VK_LEFT);
  EXPECT_EQ(log.Take(), "scEndScroll 89, scLineDown 89");
  bar.SetLargeChange(INT_MAX);
  test::PressKey(VK_NEXT);
  EXPECT_EQ(log.Take(), "scPageUp 100, scEndScroll 100, scBottom 100");
}

TEST_F(ScrollBarTest, PagesUntilTheThumbReachesTheMouse) {
  test::MoveMouse(bar, TPoint(50, 8));
  test::MouseDown();
  EXPECT_EQ(log.Take(), "scEndScroll 10, scPageUp 10");
  timers.Advance(100);
  EXPECT_EQ(bar.Position(), 20);
  timers.Advance(1000);
  EXPECT_EQ(bar.Position(), 40);
}

TEST_F(ScrollBarTest, ASlowDragAddsUp) {
  bar.SetMax(5);
  test::MoveMouse(bar, TPoint(20, 8));
  test::MouseDown();
  for (int x = 23; x <= 41; x += 3) test::MoveMouse(bar, TPoint(x, 8));
  EXPECT_TRUE(log.Take().ends_with("scTrack 2"));
  test::MouseUp();
  EXPECT_TRUE(log.Take().ends_with("scEndScroll 2, scPosition 2"));

  bar.SetAllowMousePos(false);
  test::Drag(bar, {44, 8}, {70, 8});
  EXPECT_EQ(log.Take(), "scEndScroll 2, scPosition 2");
}

TEST_F(ScrollBarTest, AHandlerMayChangeThePositionOrFreeTheBar) {
  bar.OnScroll = [](TObject*, TScrollCode, int& position) { position = 500; };
  test::Click(bar, TPoint(90, 8));
  EXPECT_EQ(bar.Position(), 100);
  EXPECT_EQ(Thumb().Left(), 67);

  const TLifeGuard alive(&bar);
  bar.OnScroll = [this](TObject*, TScrollCode, int&) { bar.Free(); };
  test::Click(bar, TPoint(8, 8));
  EXPECT_FALSE(alive);
}

TEST_F(ScrollBarTest, TakesTheFocusOnlyIfAllowedAndLetsTabPass) {
  auto& edit = Add<TEdit>(Bounds(10, 50, 80, 21));
  edit.SetFocus();
  bar.SetCanBeFocused(false);
  test::Click(Thumb());
  EXPECT_TRUE(edit.Focused());
  bar.SetCanBeFocused(true);
  test::Click(Thumb());
  EXPECT_TRUE(bar.Focused());
  test::PressKey(VK_TAB);
  EXPECT_TRUE(edit.Focused());
}

TEST_F(ScrollBarTest, LoadsANegativeRangeAndStoresNoChildren) {
  ReadComponentText("object Bar: TVUXScrollBar Max = -10 Min = -20 Position = -15 end", bar);
  EXPECT_EQ(std::tuple(bar.Min(), bar.Max(), bar.Position()), std::tuple(-20, -10, -15));
  EXPECT_EQ(ComponentToText(bar).find("SpinButton"), std::string::npos);
}

TEST_F(ScrollBarTest, TakesSettingsButNotTheirCursor) {
  TVUXScrollBarObject source;
  source.SetBackStyle(TVUXBackStyle::bsUser);
  source.SetThumbColor(clRed);
  source.SetCursor(crHandPoint);
  TVUXScrollBarObject copy;
  copy.Assign(source);
  copy.AssignToScrollBar(bar);
  EXPECT_EQ(copy.Cursor(), crDefault);
  const TBitmap shown = test::CaptureScreen(bar);
  EXPECT_EQ(test::PixelAt(shown, 24, 8), clRed);
  EXPECT_EQ(test::PixelAt(shown, 60, 8), clBlue);
}

}  // namespace

}  // namespace vux
