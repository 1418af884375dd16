/*
 * Works out how a picture is laid, clipped and sized inside a control's bevel. A descendant's
 * paint first calls CorrectBounds, which can use FitTo, and then DrawStyled, which turns Style
 * into draw flags and hands them to the descendant's callback. UsePalette returns a guard that the
 * caller has to keep until its drawing ends.
 */
#include <vux/controls/images/VUXBaseImage.h>

#include <vux/controls/base/VUXSelfSizing.h>
#include <vux/core/drawing/VUXPlacementFlags.h>

namespace vux {
namespace {

using enum TVUXBitmapStyle;
using enum TVUXDrawFlag;

constexpr TSize kSizeWithoutPicture(20, 20);

}  // namespace

void TVUXBaseImage::Describe(TClassBuilder<Self>& type) {
  type.Declare("QuickDraw", &Self::QuickDraw, &Self::SetQuickDraw).Default(true);
  type.Declare("Style", &Self::Style, &Self::SetStyle).Default(sbNone);
  type.Publish("About");
}

void TVUXBaseImage::AddStyleFlags(TVUXDrawFlags& flags) const {
  flags += VUXBitmapStyleFlags(style_);
  if (!IsOneOf(style_, sbStretch, sbKeepAspRatio)) flags.Set(dsfClip, true);
  // With sbNone and no bevel, the line above sets dsfClip and this one clears it again, so
  // DrawStyled draws unclipped.
  if (BevelExt() == 0) flags.Set(dsfClip, !flags.Contains(dsfClip));
}

bool TVUXBaseImage::FitTo(TSize picture) {
  if (style_ != sbAutosize) return false;
  // With a DblBevelExt of 4, an empty autosized control becomes 24 by 24.
  const TSize inside = GetEmpty() ? kSizeWithoutPicture : picture;
  return VUXResizeForPaint(*this, TSize(inside.cx + DblBevelExt(), inside.cy + DblBevelExt()));
}

void TVUXBaseImage::DrawStyled(TCanvas& canvas, const TRect& area, TVUXDrawFlags flags,
                               TFunctionRef<void(TVUXDrawFlags)> draw) {
  AddStyleFlags(flags);
  if (!flags.Contains(dsfClip)) return draw(flags);
  // The painters would clip in device coordinates, which a control cannot know while it is painted off screen.
  flags.Set(dsfClip, false);
  const TSavedClip clip(canvas.Handle(), area);
  draw(flags);
}

TPaletteSelection TVUXBaseImage::UsePalette(HPALETTE palette) {
  return {Canvas().Handle(), quick_draw_ ? nullptr : palette, true};
}

}  // namespace vux
