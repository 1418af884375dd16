/*
 * Shows every region outline as a small shaped form on the page, each with a button that opens a
 * larger one in the middle of the screen. AddSample and Open both take a borderless form from
 * NewForm and pass it to Shape, which colours it, supplies the data that some outlines need, and
 * applies the region. The form must have its size by then, since the outline is measured from its
 * client area.
 */
#include <examples/gallery/Page.h>
#include <vux/core/regions/VUXFormShape.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/stock/Button.h>

namespace vux::gallery {
namespace {

using enum TVUXRegionShape;

/// Two circles that overlap.
TRegionHandle Peanut(TSize size) {
  // For a size of 100 by 100 the first circle's box runs from (0, 0) to (60, 80) and the second's
  // from (40, 20) to (100, 100), so they share a strip 20 wide.
  TRegionHandle peanut = EllipticRegion({0, 0, size.cx * 3 / 5, size.cy * 4 / 5});
  UniteRegion(peanut.Get(), EllipticRegion({size.cx * 2 / 5, size.cy / 5, size.cx, size.cy}).Get());
  return peanut;
}

void FillMask(TVUXRegionMask& mask, TSize size) {
  constexpr int kStripe = 8;
  TBitmap picture(size);
  for (int y = 0; y < size.cy; y += kStripe) {
    // The number of the stripe decides its colour: y = 8 is stripe 1, which is odd and gets
    // clMoneyGreen.
    picture.Canvas().FillRect(Bounds(0, y, size.cx, kStripe), y / kStripe % 2 == 0 ? clTeal : clMoneyGreen);
  }
  mask.SetBorderBmp(picture);
  mask.StoreRegion(Peanut(size).Get());
}

// Walks round an arrow that points right. For 120 by 80 the shaft runs from y = 20 to y = 60, the
// head begins at x = 60, and the tip is at (120, 40).
std::vector<TPoint> Arrow(TSize size) {
  const int neck = size.cx / 2;
  return {{0, size.cy / 4}, {neck, size.cy / 4},     {neck, 0},           {size.cx, size.cy / 2},
          {neck, size.cy},  {neck, size.cy * 3 / 4}, {0, size.cy * 3 / 4}};
}

/// Gives a form that has its size and its parent an outline.
void Shape(TForm& form, TVUXRegionShape outline) {
  auto& shape = *Create<TVUXFormShape>(&form);
  shape.FillObject().SetStyle(TVUXFillStyle::sfBrush);
  shape.FillObject().Brush().SetColor(clSkyBlue);

  TVUXRegion& region = shape.Region();
  region.Border().SetSingleColor(clNavy);
  region.Shadow().SetStyle(TVUXShadowStyle::hssSolid);
  // The remainder keeps the value from 0 to the ordinal of epLeftBottom, so neighbouring outlines
  // get different positions and the cast stays in that range.
  region.SetExtPos(static_cast<TVUXExtPos>(Ord(outline) % (Ord(TVUXExtPos::epLeftBottom) + 1)));
  const TSize size = region.Shadow().ShapeRect(form.ClientRect()).Size();
  // These three outlines have no form of their own and need a mask, a region or points, which are
  // supplied before the outline is chosen and applied.
  if (outline == rsBitmap) FillMask(region.Mask(), size);
  if (outline == rsUserRegion) shape.SetRegionShape(Peanut(size).Get());
  if (outline == rsPointList) shape.SetPolygonShape(Arrow(size));
  region.SetShape(outline);
  shape.Init();
  shape.ReRegion();
}

TButton& AddButton(TForm& form, std::string_view caption, const TRect& bounds) {
  auto& button = *Create<TButton>(&form);
  button.SetParent(&form);
  button.SetBoundsRect(bounds);
  button.SetCaption(caption);
  return button;
}

}  // namespace

class TShapedWindowsPage : public TPage {
  VUX_CLASS(TShapedWindowsPage, TPage);

 public:
  TShapedWindowsPage() {
    // A form shape holds on to one window, and the page gets new ones until it is in its place.
    OnShow = [this](TObject*) {
      OnShow = nullptr;
      for (const TVUXRegionShape outline : TSet<TVUXRegionShape>::All()) AddSample(outline);
    };
  }

 private:
  TForm& NewForm(const TRect& bounds) {
    auto& form = *Create<TForm>(this);
    form.SetBorderStyle(TFormBorderStyle::bsNone);
    form.SetBoundsRect(bounds);
    return form;
  }

  void AddSample(TVUXRegionShape outline) {
    constexpr int kColumns = 5;
    // Places the samples in rows of five: ordinal 7 falls in column 2 of row 1, at x = 24 + 2 *
    // 144 = 312 and y = 52 + 134 = 186.
    const TPoint corner(24 + Ord(outline) % kColumns * 144, 52 + Ord(outline) / kColumns * 134);
    TForm& form = NewForm(Bounds(corner.x + 8, corner.y, 120, 94));
    // The parent comes before Shape, which expects the form to be in its place.
    form.SetParent(this);
    Shape(form, outline);
    form.SetVisible(true);
    AddButton(*this, EnumName(outline), Bounds(corner.x, corner.y + 98, 136, 24)).OnClick = [this, outline](TObject*) {
      Open(outline);
    };
  }

  void Open(TVUXRegionShape outline) {
    TForm& form = NewForm(Bounds(0, 0, 320, 240));
    form.SetPosition(TPosition::poScreenCenter);
    Shape(form, outline);
    // The form is released and not deleted on the spot, because the button whose click is being
    // handled belongs to it.
    AddButton(form, "Close", Bounds(120, 104, 75, 25)).OnClick = [&form](TObject*) { form.Release(); };
    form.Show();
  }
};

template TClass PageClass<TShapedWindowsPage>();

}  // namespace vux::gallery
