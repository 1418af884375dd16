#include <vux/controls/base/VUXControlRoutines.h>
#include <vux/controls/labels/VUXCustomGlyphLabel.h>
#include <vux/controls/labels/VUXLabelPainting.h>
#include <vux/controls/panels/VUXCustomStatusBar.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/platform/graphics/Bitmap.h>

#include <algorithm>

namespace vux {

void TVUXCustomGlyphLabel::Describe(TClassBuilder<Self>& type) {
  DeclareBevel(type);
  type.Declare("Alignment", &Self::Alignment);
  type.Declare("Font3D", &Self::Font3D);
}

TVUXCustomGlyphLabel::TVUXCustomGlyphLabel() { ForwardChangesOf(layout_, font_3d_); }

HPALETTE TVUXCustomGlyphLabel::GetPalette() { return IMLEmpty() ? nullptr : ImageList()->Palette(ListIndex()); }

void TVUXCustomGlyphLabel::CorrectBounds() {
  using enum TVUXTextArrange;
  if (!SizesItself()) return;
  TSize size = MeasureText(GetLabelText(), font_3d_, BevelExt(), 0);
  size.cx += VUXControlGapOf(*this);
  const TSize glyph = IMLEmpty() ? TSize() : ImageList()->ItemRect(ListIndex(), ImageIndex()).Size();
  if (IsOneOf(layout_.AlignText2Glyph(), taLeft, taLeftTop, taRight, taRightTop)) {
    size = {size.cx + layout_.Spacing() + glyph.cx, std::max(size.cy, glyph.cy)};
  } else {
    size = {std::max(size.cx, glyph.cx), size.cy + layout_.Spacing() + glyph.cy};
  }
  SetSize(size.cx + layout_.OffsetX(), size.cy + layout_.OffsetY());
}

void TVUXCustomGlyphLabel::PaintLabel() {
  if (!Transparent()) FillControl();
  const TRect area = BevelExt() != 0 ? VUXPaintLabelBevel(*this, Bevel(), RectAfterGap()) : RectAfterGap();
  TBitmap glyph;
  if (!IMLEmpty()) ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), glyph);
  TCanvas& canvas = Canvas();
  canvas.Brush().SetColor(Color());
  canvas.SetFont(Font());
  VUXDrawTextAndGlyph(canvas, GetLabelText(), &font_3d_, area, IMLEmpty() ? nullptr : &glyph, nullptr, layout_,
                      {.word_wrap = MultiLine(),
                       .show_accel_char = ShowAccelChar(),
                       .transparent = Transparent(),
                       .style = VUXTextStyleOf(*this),
                       .flags = DrawTextBiDiModeFlags(0)});
}

}  // namespace vux
