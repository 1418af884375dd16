/*
 * Paints a section heading: the caption in bold, and a thin line that fills the rest of the width.
 */
#include <examples/gallery/Heading.h>

namespace vux::gallery {
namespace {

constexpr TSize kDefaultSize{344, 16};
constexpr int kGap = 8;
constexpr TColor kTextColor = RgbColor(33, 66, 115);

}  // namespace

THeading::THeading() { SetSize(kDefaultSize.cx, kDefaultSize.cy); }

void THeading::Describe(TClassBuilder<Self>& type) { type.Publish("Caption"); }

void THeading::Paint() {
  TCanvas& canvas = Canvas();
  canvas.SetFont(Font());
  canvas.Font().SetStyle({TFontStyle::fsBold});
  canvas.Font().SetColor(kTextColor);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.DrawText(Caption(), ClientRect(), DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  const int middle = Height() / 2;
  // The width is measured while the bold font is still set, or the line could run into the text. A
  // caption 100 pixels wide at the default size gives a line from 108 to 344 at height 8.
  canvas.FillRect({canvas.TextWidth(Caption()) + kGap, middle, Width(), middle + 1}, clBtnShadow);
}

}  // namespace vux::gallery
