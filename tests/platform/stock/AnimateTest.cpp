/*
 * Plays generated clips in the animation control and checks what it reports and what appears on
 * the screen. Every frame has its own colour, so one captured pixel tells which frame is shown.
 */
#include <tests/support/AviClip.h>
#include <tests/support/FormTest.h>
#include <tests/support/TempFolder.h>
#include <vux/platform/stock/Animate.h>

namespace vux {
namespace {

using AnimateTest = test::TFormTest;

TColor FrameColor(int index) { return RgbColor(index * 40, 255 - index * 40, 128); }

TEST_F(AnimateTest, OpensAClipAndShowsTheStartFrame) {
  const test::TTempFolder folder;
  const std::string clip = folder.Path("clip.avi");
  test::WriteAviClip(clip, 32, 24, 5, FrameColor);
  auto& animate = Add<TAnimate>(Bounds(8, 8, 64, 48));
  // Keeps the 32 by 24 frame in the top left corner, where the pixel at 10, 10 belongs to it.
  animate.SetCenter(false);
  animate.SetTransparent(false);
  int opened = 0;
  animate.OnOpen = [&](TObject*) { ++opened; };
  animate.SetFileName(clip);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(animate.FrameCount(), 5);
  EXPECT_EQ(animate.FrameWidth(), 32);
  EXPECT_EQ(animate.FrameHeight(), 24);

  for (int frame : {1, 4}) {
    animate.SetStartFrame(frame);
    test::Pump();
    const TBitmap shot = test::CaptureScreen(animate);
    // Start frames count from 1 but colours from 0: start frame 4 shows FrameColor(3).
    EXPECT_EQ(shot.Canvas().Pixel(10, 10), FrameColor(frame - 1)) << frame;
  }
}

TEST_F(AnimateTest, RefusesAFileThatIsNoClipAndKeepsItsOwn) {
  const test::TTempFolder folder;
  const std::string clip = folder.Path("clip.avi");
  test::WriteAviClip(clip, 16, 16, 2, FrameColor);
  auto& animate = Add<TAnimate>(Bounds(8, 8, 64, 48));
  animate.SetFileName(clip);
  const std::string text = folder.Write("text.avi", "not a clip at all, but long enough to be read as a header...");
  // A refused file must leave the name and the frames of the open clip as they were.
  EXPECT_THROW(animate.SetFileName(text), Exception);
  EXPECT_EQ(animate.FileName(), clip);
  EXPECT_EQ(animate.FrameCount(), 2);
  animate.SetFileName("");
  EXPECT_FALSE(animate.Open());
  EXPECT_EQ(animate.FrameCount(), 0);
}

}  // namespace
}  // namespace vux
