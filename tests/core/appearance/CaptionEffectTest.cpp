/*
 * Checks that Assign on captions and layouts copies what source and target have in common, keeps
 * the rest and notifies once, and that a caption sums up its effects as text.
 */
#include <gtest/gtest.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/platform/runtime/Exception.h>

namespace vux {
namespace {

TEST(FxCaption, AssignCopiesWhatTheSourceHasAndNotifiesOnce) {
  TVUXFxCaption source;
  source.SetAngle(30);
  source.SetPosXY(10, 20);
  source.SetTracing(2);
  TVUXFxCaption caption;
  int changes = 0;
  caption.OnChange = [&](TObject*) { ++changes; };

  caption.Assign(source);
  caption.Assign(caption);
  // Assigning the caption to itself notifies nobody, so the count stays at one.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(caption.PosY(), 20);
  EXPECT_EQ(caption.Tracing(), 2);

  caption.Assign(TVUX3DCaption());
  // A 3D caption has a tracing but no angle: the tracing is reset to its 0 while the 30 degrees
  // stay.
  EXPECT_EQ(caption.Tracing(), 0);
  EXPECT_EQ(caption.Angle(), 30);
  EXPECT_THROW(caption.Assign(TVUXButtonLayout()), EConvertError);
}

TEST(FxCaption, SummarizesStyleAndAngle) {
  TVUXFxCaption caption;
  caption.SetAngle(90);
  EXPECT_EQ(caption.GetSetStr(), "{ rot: 90\xB0}");
  caption.SetStyle(TVUXThreeDStyle::tdSunken);
  EXPECT_EQ(caption.GetSetStr(), "{sunken, rot: 90\xB0}");
  // A full turn counts as no turn, so the angle leaves the summary.
  caption.SetAngle(360);
  EXPECT_EQ(caption.GetSetStr(), "{sunken}");
}

TEST(ButtonLayout, AssignCopiesWhatTheSourceHasAndNotifiesOnce) {
  TVUXButtonLayout source;
  source.SetArrow(true);
  source.SetSpacing(7);
  TVUXButtonLayout layout;
  int changes = 0;
  layout.OnChange = [&](TObject*) { ++changes; };

  layout.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(layout.Spacing(), 7);
  layout.Assign(TVUXGlyphTextLayout());
  EXPECT_EQ(layout.Alignment(), TVUXAlignment::agTopLeft);
  // The plain layout brings its alignment but has no arrow, so the one copied before stays.
  EXPECT_TRUE(layout.Arrow());
}

}  // namespace
}  // namespace vux
