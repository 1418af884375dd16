/*
 * Measures and paints a border in one of four modes: built from lines and bands, a standard frame,
 * a system edge or a Windows border. UpdateExtents caches the room that the current look needs,
 * and ClientRect and PaintBevel rely on that cache, so whatever changes the look must refresh it,
 * as Change does. The painting methods shrink one rectangle step by step, from the outside in, and
 * must take the room that GetBevelExtend counts. A separate flag records that a change of mode
 * calls for a new window.
 */
#include <vux/core/appearance/VUXBevel.h>

#include <vux/core/drawing/VUXEdgeFlags.h>
#include <vux/core/drawing/VUXFrames.h>
#include <vux/core/routines/VUXNumbers.h>
#include <vux/platform/graphics/Canvas.h>

namespace vux {

using enum TVUXBevelMode;
using enum TVUXBevelStyle;

namespace {

/// The room for a border of bmEdge or bmWindows.
constexpr int kSystemEdgeWidth = 2;

// The two frame styles need one pixel more than their width: a width of 2 takes 3. Without a style
// the width does not count.
int LineExtent(TVUXBevelStyle style, int width) {
  if (style == bvNone) return 0;
  return IsOneOf(style, bvFrameLowered, bvFrameRaised) ? width + 1 : width;
}

}  // namespace

void TVUXBevel::Describe(TClassBuilder<Self>& type) {
  type.Publish("StyleInner", &Self::StyleInner, &Self::SetStyleInner).Default(bvNone);
  type.Publish("StyleOuter", &Self::StyleOuter, &Self::SetStyleOuter).Default(bvNone);
  type.Publish("WidthInner", &Self::WidthInner, &Self::SetWidthInner).As(kBevelWidthType).Default(1);
  type.Publish("WidthOuter", &Self::WidthOuter, &Self::SetWidthOuter).As(kBevelWidthType).Default(1);
  type.Publish("BorderColor", &Self::BorderColor, &Self::SetBorderColor).Default(clBtnFace);
  type.Publish("BorderSides", &Self::BorderSides, &Self::SetBorderSides).Default(TVUXFrameSides::All());
  type.Publish("BorderWidth", &Self::BorderWidth, &Self::SetBorderWidth).As(kBorderWidthType).Default(0);
  type.Publish("BorderInnerWidth", &Self::BorderInnerWidth, &Self::SetBorderInnerWidth).As(kBorderWidthType).Default(0);
  type.Publish("EdgeStyle", &Self::EdgeStyle, &Self::SetEdgeStyle).Default(TVUXEdgeStyle::etEtched);
  type.Publish("LightColor", &Self::LightColor, &Self::SetLightColor).Default(clBtnHighlight);
  // Mode is the one property here without a default.
  type.Publish("Mode", &Self::Mode, &Self::SetMode);
  type.Publish("ShadowColor", &Self::ShadowColor, &Self::SetShadowColor).Default(clBtnShadow);
  type.Publish("StandardStyle", &Self::StandardStyle, &Self::SetStandardStyle)
      .Default(TVUXBorderStyle::lsSingleLowered);
}

void TVUXBevel::Assign(const TPersistent& source) {
  const auto* bevel = dynamic_cast<const TVUXBevel*>(&source);
  if (bevel == nullptr) return Base::Assign(source);
  // Must come before the copy, since it compares the coming mode with the current one. The window
  // flags are not part of look_ and stay this object's own.
  NoteComingMode(bevel->Mode());
  look_ = bevel->look_;
  Change();
}

void TVUXBevel::Change() {
  // The room is brought up to date first, so that a listener that asks for ClientRect gets the new
  // one.
  UpdateExtents();
  Base::Change();
}

std::string TVUXBevel::GetSetStr() const {
  static constexpr TEnumArray<TVUXBevelMode, const char*> kSummaries = {"{Custom style}", "{Standard style}",
                                                                        "{Edged style}", "{Windows style}"};
  return kSummaries[Mode()];
}

// Settings

void TVUXBevel::SetMode(TVUXBevelMode value) {
  NoteComingMode(value);
  StoreAndNotify(look_.mode, value);
}

// Only a step into or out of bmWindows counts, and only with a window border. The flag then stays
// set until GetRecreateWnd takes it, even if the mode changes back.
void TVUXBevel::NoteComingMode(TVUXBevelMode mode) {
  if (window_border_ && (Mode() == bmWindows) != (mode == bmWindows)) need_recreate_ = true;
}

// bvShadow belongs to both lines or to neither. Setting it on one line sets it on the other, and
// replacing it on one resets the other to bvNone. The other line is changed first, so that the
// notification finds both in order.
void TVUXBevel::SetLineStyle(TVUXBevelStyle& line, TVUXBevelStyle& other_line, TVUXBevelStyle value) {
  if (line == value) return;
  if (line == bvShadow) other_line = bvNone;
  if (value == bvShadow) other_line = bvShadow;
  StoreAndNotify(line, value);
}

// The widths are clamped to a byte: 300 is kept as 255.
void TVUXBevel::SetWidthInner(TVUXBevelWidth value) { StoreAndNotify(look_.width_inner, VUXClampToByte(value)); }
void TVUXBevel::SetWidthOuter(TVUXBevelWidth value) { StoreAndNotify(look_.width_outer, VUXClampToByte(value)); }
void TVUXBevel::SetBorderWidth(TVUXBorderWidth value) { StoreAndNotify(look_.middle_band, VUXClampToByte(value)); }
void TVUXBevel::SetBorderInnerWidth(TVUXBorderWidth value) { StoreAndNotify(look_.inner_band, VUXClampToByte(value)); }

void TVUXBevel::SetStandardStyle(TVUXBorderStyle value) {
  // In the other modes the style is kept for later, but nothing visible changes.
  if (vux::StoreIfChanged(look_.standard_style, value) && Mode() == bmStandard) Change();
}

void TVUXBevel::SetWindowBorder(bool value) {
  window_border_ = value;
  UpdateExtents();
}

// Asking clears the flag, so a noted change is reported once. With a window border in bmWindows
// the answer is true at each call.
bool TVUXBevel::GetRecreateWnd() {
  return std::exchange(need_recreate_, false) || (Mode() == bmWindows && window_border_);
}

// Room

bool TVUXBevel::HasShadow() const { return Mode() == bmCustom && StyleOuter() == bvShadow; }

// Gives the room on one side. In bmCustom, a raised frame of width 1, a BorderWidth of 3, no inner
// line and an inner band of 1 make 2 + 3 + 0 + 1 = 6. For a shadow, its own width is left out
// here, as UpdateExtents adds it on two sides only.
int TVUXBevel::GetBevelExtend() const {
  const int band = BorderInnerWidth();
  switch (Mode()) {
    case bmCustom:
      if (HasShadow()) return WidthInner() + band;
      return LineExtent(StyleOuter(), WidthOuter()) + BorderWidth() + LineExtent(StyleInner(), WidthInner()) + band;
    case bmStandard:
      return VUXDrawStdFrameExt(StandardStyle()) + band;
    case bmEdge:
      return BorderSides().IsEmpty() ? band : kSystemEdgeWidth + band;
    case bmWindows:
      // The window's own border lies outside the client area, so no room is needed in it.
      return window_border_ ? 0 : kSystemEdgeWidth + band;
  }
  return 0;
}

void TVUXBevel::UpdateExtents() {
  extend_ = GetBevelExtend();
  // The shadow falls to the right and below. With WidthInner 1, WidthOuter 4 and no band, the left
  // and top lose 1 and the right and bottom 5, so 100 by 40 leaves 94 by 34.
  extend_rb_ = HasShadow() ? extend_ + WidthOuter() : extend_;
}

TRect TVUXBevel::ClientRect(const TRect& rect) const {
  return {rect.left + extend_, rect.top + extend_, rect.right - extend_rb_, rect.bottom - extend_rb_};
}

// Painting

TRect TVUXBevel::PaintBevel(TCanvas& canvas, const TRect& rect, bool transparent) const {
  // This also covers bmWindows with a window border, where the frame is not painted here.
  if (extend_ == 0) return rect;
  TRect inside = rect;
  switch (Mode()) {
    case bmCustom:
      PaintCustom(canvas, inside, transparent);
      break;
    case bmStandard:
      VUXDrawStdFrame(canvas, inside, StandardStyle());
      break;
    case bmEdge:
      PaintEdge(canvas, inside);
      break;
    case bmWindows:
      VUXDrawStdFrame(canvas, inside, TVUXBorderStyle::lsLoweredExt);
      break;
  }
  PaintBand(canvas, inside, BorderInnerWidth(), transparent);
  return inside;
}

void TVUXBevel::PaintCustom(TCanvas& canvas, TRect& rect, bool transparent) const {
  if (HasShadow()) {
    VUXDrawFrameShadow(canvas, rect, LightColor(), ShadowColor(), BorderColor(), WidthOuter(), WidthInner(),
                       transparent);
    return;
  }
  // The order is fixed: each step works on the rectangle that the one before has left.
  VUXDrawFrame3D(canvas, rect, StyleOuter(), LightColor(), ShadowColor(), WidthOuter());
  PaintBand(canvas, rect, BorderWidth(), transparent);
  VUXDrawFrame3D(canvas, rect, StyleInner(), LightColor(), ShadowColor(), WidthInner());
}

void TVUXBevel::PaintEdge(TCanvas& canvas, TRect& rect) const {
  // Without sides there is neither an edge nor room for one, as in GetBevelExtend.
  if (BorderSides().IsEmpty()) return;
  DrawEdge(canvas.Handle(), &rect, kVUXEdgeKinds[EdgeStyle()], VUXSideFlags(BorderSides()));
  // All four sides shrink, even those without an edge, because the extent does not depend on which
  // sides are chosen.
  rect = rect.Inflated(-kSystemEdgeWidth, -kSystemEdgeWidth);
}

// A transparent band is not painted but still takes its room.
void TVUXBevel::PaintBand(TCanvas& canvas, TRect& rect, int width, bool transparent) const {
  if (!transparent && width > 0) {
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    canvas.Brush().SetColor(BorderColor());
    // FrameRect draws a line one pixel wide, so a width of 3 takes rings inset by 0, 1 and 2.
    for (int ring = 0; ring < width; ++ring) canvas.FrameRect(rect.Inflated(-ring, -ring));
  }
  rect = rect.Inflated(-width, -width);
}

}  // namespace vux
