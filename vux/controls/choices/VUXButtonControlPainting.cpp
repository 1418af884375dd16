#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/Canvas.h>

#include <algorithm>
#include <climits>

namespace vux {
namespace {

using enum TVUXDrawTextStyle;
using enum TVUXGlyphTextFocusStyle;

/// The classic glyphs of the states unchecked, checked and grayed.
constexpr UINT kFrameStates[] = {0, DFCS_CHECKED, DFCS_CHECKED | DFCS_BUTTON3STATE};

/// A visual style numbers its glyphs from 1, with these four for each state.
enum TThemeLook { kNormal = 1, kHot, kPressed, kDisabled, kLooksPerState = kDisabled };

}  // namespace

int TVUXButtonControl::GetGlyphNumber(int forced) const {
  const int set_size = 2 * GetNumGlyphs();
  const int cell = 2 * std::clamp(PaintedState(forced), 0, GetNumGlyphs() - 1) + !Enabled();
  if (is_pressed_ && HasPressedSet()) return cell + set_size * (1 + Flat());
  const bool is_at_rest = Flat() && !MouseAbove() && (UseXP() || !Focused());
  return is_at_rest ? cell + set_size : cell;
}

const TBitmap& TVUXButtonControl::CreateGlyph() {
  if (!IMLEmpty()) {
    // Anew each time, because a list does not report changes inside its items.
    RemoveGlyph();
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), strip_);
    return strip_;
  }
  const TStripLook look{glyph_size_, UseXP(), glyph_flat_, Flat(), UseXP() && glyph_transparent_};
  if (look != strip_look_) CreateStandardGlyph(look);
  return strip_;
}

void TVUXButtonControl::CreateStandardGlyph(const TStripLook& look) {
  strip_ = TBitmap(look.size * CellCount(), look.size);
  strip_look_ = look;
  if (strip_.Empty()) return;
  strip_.Canvas().FillRect(strip_.Rect(), StandardGlyph().background);
  if (look.is_blank) return;
  for (int cell = 0; cell < CellCount(); ++cell) DrawStandardCell(strip_.Canvas().Handle(), CellRect(cell), cell);
}

TRect TVUXButtonControl::CellRect(int cell) const {
  const int width = strip_.Width() / CellCount();
  return Bounds(cell * width, 0, width, strip_.Height());
}

void TVUXButtonControl::DrawStandardCell(HDC dc, const TRect& rect, int cell) const {
  const TStandardGlyph glyph = StandardGlyph();
  const bool is_disabled = cell % 2 != 0;
  const int state = cell / 2 % glyph.state_count;
  const int set = cell / 2 / glyph.state_count;
  if (UseXP()) {
    constexpr TThemeLook kSets[] = {kHot, kNormal, kPressed};
    const int look = is_disabled ? kDisabled : kSets[Flat() ? set : set + 1];
    TVUXTheme(nullptr, L"BUTTON").DrawBackground(dc, glyph.theme_part, state * kLooksPerState + look, rect);
  } else {
    TRect frame = rect;
    const UINT looks = (is_disabled ? DFCS_INACTIVE : 0) | (glyph_flat_ ? DFCS_FLAT : 0);
    DrawFrameControl(dc, &frame, DFC_BUTTON, glyph.frame_kind | kFrameStates[state] | looks);
  }
}

// The soft edge of a themed glyph would take on the strip's transparent colour. So where the glyph is transparent the
// strip stays blank, and the glyph is drawn straight onto the background.
void TVUXButtonControl::BlendThemedGlyph(TCanvas& canvas, int cell) {
  if (HasThemedGlyph() && glyph_transparent_)
    DrawStandardCell(canvas.Handle(), TRect(layout_.Glyph.TopLeft(), CellRect(cell).Size()), cell);
}

TVUXGlyphTextRects TVUXButtonControl::DrawFace(TCanvas& canvas, const TRect& area, const TVUXGlyphTextLayout& layout,
                                               TVUXDrawTextStyles style, int cell) {
  canvas.Brush().SetColor(Color());
  canvas.SetFont(Font());
  const TVUXGlyphSource glyph{&CreateGlyph().Canvas(), CellRect(cell), nullptr, glyph_transparent_color_};
  style += {Enabled() ? dtEnabled : dtDisabled, dt3DDisabled};
  return VUXDrawTextAndGlyphExt(canvas, Caption(), &font_3d_, area, glyph, layout,
                                {.word_wrap = true,
                                 .show_accel_char = true,
                                 .transparent = glyph_transparent_,
                                 .style = style,
                                 .flags = DrawTextBiDiModeFlags(0)});
}

void TVUXButtonControl::CorrectBounds() {
  if (!AutoSize() || IsLoading()) return;
  TVUXGlyphTextLayout at_origin;
  at_origin.Assign(alignment_);
  at_origin.SetAlignment(TVUXAlignment::agTopLeft);
  TScreenCanvas canvas;
  // In the present width a longer caption would wrap, and the control could only ever grow narrower.
  TRect area = TextArea();
  area.right = SHRT_MAX;
  const TRect needed = DrawFace(canvas, area, at_origin, {dtCalculate}, 0).Focus;
  SetSize(needed.right, needed.bottom);
}

void TVUXButtonControl::Paint() { PaintToControl(0); }

void TVUXButtonControl::PaintToControl(int forced) {
  if (!HandleAllocated() || ClientRect().IsEmpty()) return;
  if (use_bitmap_) {
    TBitmap buffer(ClientRect().Size());
    PaintBackground(buffer.Canvas(), buffer.Rect());
    DrawItem(buffer.Canvas(), forced);
    Canvas().Draw(0, 0, buffer);
  } else {
    FillControl();
    DrawItem(Canvas(), forced);
  }
}

void TVUXButtonControl::DrawItem(TCanvas& canvas, int forced) {
  const int cell = GetGlyphNumber(forced);
  layout_ = DrawFace(canvas, TextArea(), alignment_, VUXConvertFocusStyle(focus_style_), cell);
  BlendThemedGlyph(canvas, cell);
  if (Focused() && focus_style_ != fcNone)
    DrawFocus(canvas, focus_style_ == fcControl ? ClientRect() : FocusMark(layout_));
}

void TVUXButtonControl::DrawGlyph() {
  if (!HandleAllocated()) return;
  // Until the waiting paint has run, the layout may be that of another size or caption.
  if (layout_.Glyph.IsEmpty() || GetUpdateRect(WindowHandle(), nullptr, FALSE)) return Invalidate();

  TCanvas& canvas = Canvas();
  const TBitmap& strip = CreateGlyph();
  const int cell = GetGlyphNumber();
  TVUXDrawFlags flags;
  if (glyph_transparent_) {
    flags.Include(TVUXDrawFlag::dsfTransparent);
    PaintBackground(canvas, layout_.Glyph);
  }
  const TColor transparent = glyph_transparent_ ? RedrawTransparentColor(strip) : clNone;
  VUXBmpDrawExt(canvas, layout_.Glyph, strip.Canvas(), CellRect(cell), flags, transparent);
  BlendThemedGlyph(canvas, cell);
  if (focus_style_ == fcGlyph && Focused()) DrawFocus(canvas, GetFocusRect());
}

TRect TVUXButtonControl::GetFocusRect() const {
  if (focus_style_ == fcText) return layout_.Text;
  return focus_style_ == fcGlyph ? layout_.Glyph : layout_.Both;
}

void TVUXButtonControl::DrawFocus(TCanvas& canvas, const TRect& rect) const {
  if (!use_focus_color_) {
    canvas.Brush().SetStyle(TBrushStyle::bsSolid);
    return canvas.DrawFocusRect(rect);
  }
  const TSavedCanvas saved(canvas);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetStyle(TPenStyle::psDot);
  canvas.Pen().SetColor(focus_color_);
  canvas.Rectangle(rect);
}

}  // namespace vux
