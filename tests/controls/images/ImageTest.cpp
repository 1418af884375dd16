/*
 * Checks the size, clipping, transparency and linking of image controls by counting coloured
 * pixels in screen captures. The tests share one small picture whose red square has 100 pixels, so
 * a scaled, cut or missing picture changes the count.
 */
#include <tests/support/FormTest.h>
#include <vux/controls/images/VUXLImage.h>
#include <vux/controls/images/VUXNImage.h>
#include <vux/core/containers/VUXBitmapList.h>

namespace vux {
namespace {

using enum TVUXBitmapStyle;
using ImageTest = test::TFormTest;

/// 40 x 30, blue with a red square of 10 x 10 in the middle.
TBitmap Picture() {
  TBitmap picture(40, 30);
  picture.Canvas().FillRect(picture.Rect(), clBlue);
  picture.Canvas().FillRect(Bounds(15, 10, 10, 10), clRed);
  return picture;
}

TEST_F(ImageTest, TakesThePicturesSizeOrPaintsInTheOneItMustKeep) {
  auto& image = Add<TVUXNImage>(Bounds(0, 0, 100, 100));
  image.SetStyle(sbAutosize);
  test::Pump();
  // Without a picture the automatic size is 20 x 20.
  EXPECT_EQ(image.BoundsRect().Size(), TSize(20, 20));
  image.SetBitmap(Picture());
  test::Pump();
  EXPECT_EQ(image.BoundsRect().Size(), TSize(40, 30));
  // The alignment now dictates the size, yet the red count shows that the picture isn't stretched.
  image.SetAlign(TAlign::alClient);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(image), clRed), 100);
}

TEST_F(ImageTest, ListImageIsTransparentAndClippedWhenPartlyScrolledOut) {
  auto& list = Add<TVUXBitmapList>();
  list.AddItem().SetBitmap(Picture());
  auto& image = Add<TVUXLImage>(Bounds(-5, -5, 30, 30));
  image.Bevel().SetStyleOuter(TVUXBevelStyle::bvRaised);
  image.SetImageList(&list);
  // The shift of 5 leaves 25 x 25 pixels on the form, and the bevel takes one at the right and
  // bottom edges. The red square lies wholly inside the remaining 24 x 24.
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(*form), clBlue), 24 * 24 - 100);
  image.SetForceTransparent(true);
  const TBitmap shown = test::CaptureScreen(*form);
  EXPECT_EQ(test::CountPixels(shown, clBlue), 0);
  EXPECT_EQ(test::CountPixels(shown, clRed), 100);
}

TEST_F(ImageTest, ShowsALinkedBitmapUntilItsControlGoes) {
  auto& source = Add<TVUXNImage>(Bounds(0, 0, 40, 30));
  source.SetBitmap(Picture());
  auto& image = Add<TVUXNImage>(Bounds(50, 0, 40, 30));
  image.SetControl(&source);
  // A control can't be linked to itself; the earlier link to the source stays.
  image.SetControl(&image);
  image.TransparentStyle().SetMode(TVUXTransparentMode::tpRestoreBack);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(image), form->Color()), 40 * 30 - 100);
  // Destroying the source must clear the link, and its picture must vanish with it.
  source.Free();
  EXPECT_EQ(image.Control(), nullptr);
  EXPECT_EQ(test::CountPixels(test::CaptureScreen(image), clRed), 0);
}

}  // namespace
}  // namespace vux
