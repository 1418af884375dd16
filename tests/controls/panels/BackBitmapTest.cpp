/*
 * Checks that transparent controls show the part of a shared background that lies beneath them.
 * The background is a map whose colour at a point encodes its coordinates, so one pixel proves
 * whether an offset is right. The fixture loads the map into a bitmap list and gives that to a
 * back panel, which then serves as provider for the controls nested in it. The tests move, scroll,
 * resize or remove parts of this chain and compare the screen with the colour expected there. Two
 * of them use a themed parent or a form component as the source instead.
 */
#include <tests/support/FormTest.h>
#include <tests/support/Look.h>
#include <vux/controls/base/VUXBaseGraphicControl.h>
#include <vux/controls/panels/VUXBackPanel.h>
#include <vux/controls/panels/VUXPanelFill.h>
#include <vux/controls/panels/VUXScrollBox.h>
#include <vux/controls/panels/VUXSimplePanel.h>
#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXImageList.h>

namespace vux::test {
namespace {

// Kept below 256 so that each coordinate fits into one colour byte.
constexpr int kMapSize = 250;

/// The colour that the map has at a point: each pixel tells where it lies.
TColor Place(int x, int y) { return RgbColor(x, y, 0); }

// Draws the red columns and the green rows as stripes and joins them with a bitwise OR, which
// needs 500 fills instead of 62,500 single pixels.
TBitmap Map() {
  TBitmap map(kMapSize, kMapSize, TPixelFormat::pf24bit);
  for (int at = 0; at < kMapSize; ++at) map.Canvas().FillRect(Bounds(at, 0, 1, kMapSize), Place(at, 0));
  TBitmap rows(kMapSize, kMapSize, TPixelFormat::pf24bit);
  for (int at = 0; at < kMapSize; ++at) rows.Canvas().FillRect(Bounds(0, at, kMapSize, 1), Place(0, at));
  Blit(map.Canvas().Handle(), map.Rect(), rows.Canvas().Handle(), rows.Rect(), SRCPAINT);
  return map;
}

// Paints nothing but the background it receives, so its pixels tell directly what reached it.
class TGlass : public TVUXBaseGraphicControl {
 protected:
  void Paint() override { PaintBackground(Canvas(), ClientRect()); }
};

// A component without a window that offers the map to the form's controls. It keeps ownership of
// the bitmap, so the pointer it returns is valid just as long as the component lives.
class TWallpaper : public TComponent, public TVUXFormBackProvider {
 public:
  // TComponent is the first base and thus already constructed when it is passed to the second.
  TWallpaper() : TVUXFormBackProvider(static_cast<TComponent&>(*this)) {}
  bool BackBitmapCheck() const override { return true; }
  TBitmap* BackBitmap() override { return &map_; }

 private:
  TBitmap map_ = Map();
};

class BackBitmap : public TFormTest {
 protected:
  BackBitmap() {
    list.AddItem().SetBitmap(Map());
    provider.SetImageList(&list);
  }

  template <class T>
  T& AddTransparent(const TRect& bounds, TWinControl& parent) {
    T& control = Add<T>(bounds, &parent);
    control.SetTransparent(true);
    return control;
  }

  /// Whether the screen shows, at a client point of `control`, the part of the map that lies there.
  void ExpectSeeThrough(TControl& control, TPoint point = {2, 3}) {
    // Going through screen coordinates takes in every border, offset and scroll position between
    // the two controls, so the test need not add them up.
    const TPoint on_screen = control.ClientToScreen(point);
    const TPoint place = provider.ScreenToClient(on_screen);
    EXPECT_EQ(PixelAt(CaptureScreen(TRect(on_screen, TSize(1, 1))), 0, 0), Place(place.x, place.y));
  }

  TVUXBitmapList& list = Add<TVUXBitmapList>();
  TVUXBackPanel& provider = Add<TVUXBackPanel>(Bounds(10, 10, 240, 240));
};

TEST_F(BackBitmap, ShowsThroughNestedBordersAndFollowsAMove) {
  // Each level has a different kind of border, and its left and top differ except for the
  // innermost. An offset that is forgotten, doubled or swapped on the way therefore leads to
  // another colour.
  auto& outer = AddTransparent<TVUXSimplePanel>(Bounds(20, 30, 150, 150), provider);
  outer.Bevel().SetMode(TVUXBevelMode::bmWindows);
  auto& box = AddTransparent<TVUXScrollBox>(Bounds(7, 9, 120, 120), outer);
  box.Bevel().SetMode(TVUXBevelMode::bmCustom);
  box.Bevel().SetStyleOuter(TVUXBevelStyle::bvShadow);
  box.Bevel().SetWidthOuter(6);
  // Taller than the box, which gives the box something to scroll.
  auto& inner = AddTransparent<TVUXBackPanel>(Bounds(11, 13, 60, 300), box);
  auto& glass = AddTransparent<TGlass>(Bounds(15, 15, 20, 20), inner);

  // The second pass moves just the outermost panel; the controls inside keep their positions in
  // their parents but still have to repaint.
  for (const int left : {20, 45}) {
    SCOPED_TRACE(testing::Message() << "left " << left);
    outer.SetLeft(left);
    for (TControl* control : std::initializer_list<TControl*>{&outer, &box, &inner, &glass}) {
      SCOPED_TRACE(control->ClassName());
      ExpectSeeThrough(*control);
    }
  }
  box.Perform(WM_VSCROLL, SB_LINEDOWN);
  ExpectSeeThrough(box);
  ExpectSeeThrough(inner, {2, 40});
  ExpectSeeThrough(glass);
}

TEST_F(BackBitmap, AShiftedChildOfTheProvidersSizeGetsItsOwnPart) {
  // Equal size must not be taken for equal position: at its point (2, 3) the glass has to show the
  // map at (32, 23).
  ExpectSeeThrough(AddTransparent<TGlass>(provider.ClientRect().Moved(30, 20), provider));
}

TEST_F(BackBitmap, ChildrenFallBackToTheirColourWhenThePictureGoes) {
  auto& panel = AddTransparent<TVUXSimplePanel>(Bounds(20, 30, 50, 50), provider);
  panel.SetColor(clLime);
  ExpectSeeThrough(panel);
  // The list is destroyed while the provider still refers to it, so the provider must let go of it
  // and have its children repainted.
  list.Free();
  EXPECT_EQ(CountPixels(CaptureScreen(panel), clLime), 50 * 50);
}

TEST_F(BackBitmap, TheThemedParentStandsInForAProvider) {
  SetLook(TLook::kThemed);
  auto& parent = Add<TVUXSimplePanel>(Bounds(260, 10, 80, 80));
  parent.SetColor(clYellow);
  auto& panel = AddTransparent<TVUXSimplePanel>(Bounds(10, 10, 20, 20), parent);
  panel.SetColor(clLime);
  // No provider exists on this side, so under themes the transparent panel shows its parent's
  // yellow. Without theming it goes back to its own colour.
  EXPECT_EQ(PixelAt(CaptureScreen(panel), 5, 5), clYellow);
  panel.SetCtlXP(false);
  EXPECT_EQ(PixelAt(CaptureScreen(panel), 5, 5), clLime);
}

TEST_F(BackBitmap, EffectsApplyOnceWhetherPassedOrNot) {
  auto& panel = AddTransparent<TVUXPanelFill>(Bounds(20, 30, 50, 50), provider);
  AddTransparent<TGlass>(Bounds(10, 10, 20, 20), panel);
  panel.BackFX().SetInvert(true);
  for (const bool buffered : {false, true}) {
    for (const bool pass : {false, true}) {
      SCOPED_TRACE(testing::Message() << "buffered " << buffered << ", passed " << pass);
      panel.BackFX().SetBuffered(buffered);
      panel.SetPassBackFX(pass);
      // The move requires a new piece of the map in each round, so a background kept from the
      // round before would show.
      panel.SetLeft(panel.Left() + 5);
      const TBitmap seen = CaptureScreen(panel);
      // Point 2 lies on the panel and point 15 in the glass, which begins at 10. Inverting a
      // second time for the glass would bring back the plain map there.
      for (const int at : {2, 15}) {
        EXPECT_EQ(PixelAt(seen, at, at), Place(panel.Left() + at, 30 + at) ^ 0xFFFFFF) << "at " << at;
      }
    }
  }
}

// The effects work on a bitmap of the client area's own size: a larger one would mirror its spare edge into view.
TEST_F(BackBitmap, AFlipMirrorsExactlyTheClientArea) {
  auto& panel = AddTransparent<TVUXSimplePanel>(Bounds(20, 30, 50, 40), provider);
  panel.BackFX().SetFlipHorizontal(true);
  const TBitmap seen = CaptureScreen(panel);
  // Column 0 shows the map at 20 + 49 = 69 and column 49 shows it at 20; row 5 of the panel is row
  // 35 of the map.
  for (const int at : {0, 1, 25, 49}) EXPECT_EQ(PixelAt(seen, at, 5), Place(20 + 49 - at, 35)) << at;
}

TEST_F(BackBitmap, AMaskedPictureLiesOnThePanelsColour) {
  auto& images = Add<TVUXImageList>();
  auto& strip = images.AddItem();
  strip.SetWidth(10);
  strip.SetHeight(10);
  strip.SetMasked(true);
  TBitmap picture(10, 10);
  picture.Canvas().FillRect(Bounds(0, 0, 10, 10), clFuchsia);
  picture.Canvas().FillRect(Bounds(0, 0, 5, 10), clRed);
  // Fuchsia becomes the transparent colour, which leaves the right half of the picture open.
  strip.AddMasked(picture, clFuchsia);
  auto& panel = Add<TVUXBackPanel>(Bounds(260, 10, 40, 40));
  panel.SetColor(clLime);
  panel.SetImageList(&images);
  const TBitmap seen = CaptureScreen(panel);
  EXPECT_EQ(PixelAt(seen, 2, 2), clRed);
  EXPECT_EQ(PixelAt(seen, 7, 2), clLime);
  // The picture repeats every 10 pixels, so (17, 12) corresponds to (7, 2) in the open half.
  EXPECT_EQ(PixelAt(seen, 17, 12), clLime) << "tiled";
}

TEST_F(BackBitmap, ShrinkingKeepsTheBitmapAndGrowingRebuildsIt) {
  provider.SetWidth(100);
  // The larger bitmap still covers the smaller panel, so it is kept at 240.
  EXPECT_EQ(provider.BackBitmap()->Width(), 240);
  provider.SetWidth(300);
  // Column 254 is beyond the map's 250 and shows its column 4 again; the old bitmap of 240 could
  // not reach that far.
  EXPECT_EQ(PixelAt(CaptureScreen(provider), kMapSize + 4, 9), Place(4, 9));
}

TEST_F(BackBitmap, AFormsComponentProvidesWhileItLives) {
  auto& glass = AddTransparent<TGlass>(Bounds(2, 100, 6, 6), *form);
  auto& wallpaper = Add<TWallpaper>();
  // The map starts at the form's client origin: 2 + 1 and 100 + 1 give (3, 101).
  EXPECT_EQ(PixelAt(PaintToBitmap(glass), 1, 1), Place(3, 101));
  wallpaper.Free();
  // The freed component must have withdrawn as provider, or the glass would go on using a bitmap
  // that is gone.
  EXPECT_FALSE(glass.CheckOptimized());
}

}  // namespace
}  // namespace vux::test
