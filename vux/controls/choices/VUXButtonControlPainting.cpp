#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/core/drawing/VUXBitmapDraw.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/graphics/Canvas.h>

#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <map>

namespace vux {
namespace {

using enum TVUXDrawTextStyle;
using enum TVUXGlyphTextFocusStyle;

/// The classic glyphs of the states unchecked, checked and grayed.
constexpr UINT kFrameStates[] = {0, DFCS_CHECKED, DFCS_CHECKED | DFCS_BUTTON3STATE};

/// A visual style numbers its glyphs from 1, with these four for each state.
enum TThemeLook { kNormal = 1, kHot, kPressed, kDisabled, kLooksPerState = kDisabled };

/// The system's colours and the count of changes of visual style, which a strip of the system's glyphs is drawn with.
struct TSystemLook {
  static TSystemLook Now() { return {TSystemColors::Now(), Application().ThemeChanges()}; }

  TSystemColors colors;
  unsigned theme_changes;

  auto operator<=>(const TSystemLook&) const = default;
};

}  // namespace

/// Strips alike, which every check box and radio button of a form would otherwise draw for itself, are shared. Each
/// lives as long as a control shows it.
struct TVUXButtonControl::TSharedStripKey {
  TStripLook look;
  int cell_count;
  int state_count;
  UINT frame_kind;
  int theme_part;
  COLORREF background;
  TSystemLook system;

  auto operator<=>(const TSharedStripKey&) const = default;
};

std::shared_ptr<const TBitmap> TVUXButtonControl::SharedStrip(const TSharedStripKey& key,
                                                              TFunctionRef<void(TBitmap& strip)> draw) {
  static std::map<TSharedStripKey, std::weak_ptr<const TBitmap>> strips;
  std::erase_if(strips, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<const TBitmap>& entry = strips[key];
  if (std::shared_ptr<const TBitmap> strip = entry.lock()) return strip;
  auto strip = std::make_shared<TBitmap>(key.look.size * key.cell_count, key.look.size);
  if (!strip->Empty()) draw(*strip);
  entry = strip;
  return strip;
}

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
  return *standard_strip_;
}

void TVUXButtonControl::CreateStandardGlyph(const TStripLook& look) {
  const TStandardGlyph glyph = StandardGlyph();
  const TSharedStripKey key{look,
                            CellCount(),
                            glyph.state_count,
                            glyph.frame_kind,
                            glyph.theme_part,
                            ColorToRGB(glyph.background),
                            TSystemLook::Now()};
  standard_strip_ = SharedStrip(key, [&](TBitmap& strip) {
    strip.Canvas().FillRect(strip.Rect(), glyph.background);
    if (look.is_blank) return;
    for (int cell = 0; cell < key.cell_count; ++cell) {
      DrawStandardCell(strip.Canvas().Handle(), CellOf(strip, key.cell_count, cell), cell);
    }
  });
  strip_look_ = look;
}

TRect TVUXButtonControl::CellOf(const TBitmap& strip, int cell_count, int cell) {
  const int width = strip.Width() / cell_count;
  return Bounds(cell * width, 0, width, strip.Height());
}

TRect TVUXButtonControl::CellRect(int cell) const {
  return CellOf(strip_look_ ? *standard_strip_ : strip_, CellCount(), cell);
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
