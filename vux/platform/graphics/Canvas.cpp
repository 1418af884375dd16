/*
 * Draws through GDI on a DC that the canvas only borrows, and selects pen, brush and font as late
 * as possible. A drawing method names the tools it needs to Prepare, makes its GDI call and then
 * reports through Changed. Prepare compares revisions to find tools that changed since they were
 * last selected. The first selection of a tool records what the DC held before, and Refresh puts
 * that back, so Refresh has to run while the DC is still valid. The free functions at the end work
 * on bare DCs and restore the settings they change.
 */
#include <vux/platform/graphics/Canvas.h>

#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Contract.h>

namespace vux {
namespace {

int CountOf(const auto& range) { return static_cast<int>(range.size()); }

/// Gives a DC back its own object, or a stock object if that has been deleted meanwhile.
void PutBack(HDC dc, HGDIOBJ original, int stock_object) {
  if (SelectObject(dc, original) == nullptr) SelectObject(dc, GetStockObject(stock_object));
}

/// The canvas's DC with nothing of the canvas's in it.
HDC BareHandle(TCanvas& canvas) {
  // Handle comes first because it gets a DC if there is none. Refresh then takes out the tools
  // that Handle has just selected, so a state saved from this DC refers to none of the canvas's
  // objects, which may be gone when it is restored.
  const HDC dc = canvas.Handle();
  canvas.Refresh();
  return dc;
}

}  // namespace

// If a tool is still selected this writes to the DC, so a descendant that releases its DC must
// have called SetHandle(nullptr) before.
TCanvas::~TCanvas() { Refresh(); }

// The DC and what is selected into it

void TCanvas::SetHandle(HDC dc) {
  // The recorded originals belong to the old DC, so they go back before dc_ changes.
  Refresh();
  dc_ = dc;
}

void TCanvas::Refresh() {
  // A filled slot means that this tool has been selected; only then do the original values mean
  // anything.
  if (selected_pen_.slot) {
    PutBack(dc_, selected_pen_.original, BLACK_PEN);
    SetROP2(dc_, selected_pen_.original_mode);
  }
  if (selected_brush_.slot) {
    PutBack(dc_, selected_brush_.original, WHITE_BRUSH);
    SetBkColor(dc_, selected_brush_.original_color);
    SetBkMode(dc_, selected_brush_.original_mode);
  }
  if (selected_font_.slot) {
    PutBack(dc_, selected_font_.original, SYSTEM_FONT);
    SetTextColor(dc_, selected_font_.original_color);
  }
  // This comes last because a slot may hold the last reference to its GDI object, and an object
  // should not be deleted while a DC has it selected.
  selected_pen_ = selected_brush_ = selected_font_ = {};
}

HDC TCanvas::Prepare(unsigned tools) const {
  // Having a DC is not part of a canvas's visible state, so even a query may get one.
  if (dc_ == nullptr) const_cast<TCanvas*>(this)->CreateHandle();
  if (dc_ == nullptr) throw EInvalidOperation("Canvas does not allow drawing");

  // Tools that the caller does not name may stay out of date in the DC: after a change of pen,
  // Prepare(kBrush) leaves the old pen selected until something asks for kPen.
  if ((tools & kPen) != 0 && selected_pen_.revision != pen_.revision_) SelectPen();
  if ((tools & kBrush) != 0 && selected_brush_.revision != brush_.revision_) SelectBrush();
  if ((tools & kFont) != 0 && selected_font_.revision != font_.revision_) SelectFont();
  return dc_;
}

void TCanvas::Select(TSelected& selected, const TGraphicsObject& tool, HGDIOBJ object) const {
  // The revision is noted even if the slot is the same. A new font colour, for instance, needs
  // only SetTextColor, and without this line each later Prepare would set it again.
  selected.revision = tool.revision_;
  if (selected.slot == tool.slot_) return;
  const HGDIOBJ previous = SelectObject(dc_, object);
  // Only the first selection finds the DC's own object. When brush A is followed by brush B,
  // `previous` is A the second time and must not replace the original.
  if (!selected.slot) selected.original = previous;
  // Sharing the slot keeps the object alive while it is selected, even if the tool moves on to
  // another. The former slot is let go only now, after SelectObject has replaced its object.
  selected.slot = tool.slot_;
}

void TCanvas::SelectPen() const {
  const int mode = SetROP2(dc_, pen_.RasterOperation());
  // This must precede Select, which fills the slot; from then on the mode found in the DC is the
  // canvas's own. SelectBrush and SelectFont keep the same order.
  if (!selected_pen_.slot) selected_pen_.original_mode = mode;
  Select(selected_pen_, pen_, pen_.Handle());
}

void TCanvas::SelectBrush() const {
  const COLORREF color = SetBkColor(dc_, ColorToRGB(brush_.Color()));
  const int mode = SetBkMode(dc_, brush_.Style() == TBrushStyle::bsSolid ? OPAQUE : TRANSPARENT);
  if (!selected_brush_.slot) {
    selected_brush_.original_color = color;
    selected_brush_.original_mode = mode;
  }
  Select(selected_brush_, brush_, brush_.Handle());
}

void TCanvas::SelectFont() const {
  const COLORREF color = SetTextColor(dc_, ColorToRGB(font_.Color()));
  if (!selected_font_.slot) selected_font_.original_color = color;
  Select(selected_font_, font_, font_.Handle());
}

TRect TCanvas::ClipRect() const {
  TRect rect;
  GetClipBox(SourceHandle(), &rect);
  return rect;
}

// Lines. They need the brush too: it fills the gaps of a dashed pen.

void TCanvas::MoveTo(int x, int y) { MoveToEx(Prepare(0), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) {
  ::LineTo(Prepare(kPen | kBrush), x, y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  ::Polyline(Prepare(kPen | kBrush), points.data(), CountOf(points));
  Changed();
}

void TCanvas::Arc(const TRect& bounds, TPoint start, TPoint end) {
  ::Arc(Prepare(kPen | kBrush), bounds.left, bounds.top, bounds.right, bounds.bottom, start.x, start.y, end.x, end.y);
  Changed();
}

// Shapes

void TCanvas::Rectangle(const TRect& rect) {
  ::Rectangle(Prepare(kPen | kBrush), rect.left, rect.top, rect.right, rect.bottom);
  Changed();
}

void TCanvas::RoundRect(const TRect& rect, int corner_width, int corner_height) {
  ::RoundRect(Prepare(kPen | kBrush), rect.left, rect.top, rect.right, rect.bottom, corner_width, corner_height);
  Changed();
}

void TCanvas::Ellipse(const TRect& bounds) {
  ::Ellipse(Prepare(kPen | kBrush), bounds.left, bounds.top, bounds.right, bounds.bottom);
  Changed();
}

void TCanvas::Pie(const TRect& bounds, TPoint start, TPoint end) {
  ::Pie(Prepare(kPen | kBrush), bounds.left, bounds.top, bounds.right, bounds.bottom, start.x, start.y, end.x, end.y);
  Changed();
}

void TCanvas::Chord(const TRect& bounds, TPoint start, TPoint end) {
  ::Chord(Prepare(kPen | kBrush), bounds.left, bounds.top, bounds.right, bounds.bottom, start.x, start.y, end.x, end.y);
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  ::Polygon(Prepare(kPen | kBrush), points.data(), CountOf(points));
  Changed();
}

// Areas

HDC TCanvas::PrepareToFill() const {
  // A monochrome pattern takes one of its two colours from the text colour.
  return Prepare(brush_.Bitmap() != nullptr ? kBrush | kFont : kBrush);
}

void TCanvas::FillRect(const TRect& rect) {
  // The GDI call gets the brush as an argument, but the brush is selected all the same, because
  // that also sets the background colour, from which a monochrome pattern takes its other colour.
  const HDC dc = PrepareToFill();
  ::FillRect(dc, &rect, brush_.Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
  const HDC dc = PrepareToFill();
  ::FrameRect(dc, &rect, brush_.Handle());
  Changed();
}

void TCanvas::FillRect(const TRect& rect, TColor color) {
  FillSolid(Prepare(0), rect, ColorToRGB(color));
  Changed();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  // The system draws this rectangle by XOR, and the DC's colours take part in it. Fixed black and
  // white make the result independent of font and brush, so that a second drawing cancels the
  // first.
  const TDCColors inverting(Prepare(0), clBlack, clWhite);
  ::DrawFocusRect(inverting.Get(), &rect);
  Changed();
}

// Outside the clipping region GetPixel returns CLR_INVALID, 0xFFFFFFFF, which becomes -1 as a
// signed 32-bit number.
TColor TCanvas::Pixel(int x, int y) const { return ToColor(GetPixel(SourceHandle(), x, y)); }

void TCanvas::SetPixel(int x, int y, TColor color) {
  SetPixelV(Prepare(kPen), x, y, ColorToRGB(color));
  Changed();
}

// Text

void TCanvas::TextOut(int x, int y, std::string_view text) {
  // Text needs the brush too, for the background colour and mode.
  ExtTextOutA(Prepare(kBrush | kFont), x, y, 0, nullptr, text.data(), CountOf(text), nullptr);
  Changed();
}

void TCanvas::TextOut(int x, int y, std::string_view text, std::span<const int> advances, UINT options,
                      const TRect& rect) {
  // The system reads one advance for each byte of the text and would run past the end of a shorter
  // span.
  Expects(advances.size() == text.size(), "there is one advance for each character");
  const HDC dc = Prepare(kBrush | kFont);
  // The system adds the character extra to every given advance; the caller's advances hold it already.
  const int extra = SetTextCharacterExtra(dc, 0);
  ExtTextOutA(dc, x, y, options, &rect, text.data(), CountOf(text), advances.data());
  SetTextCharacterExtra(dc, extra);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::string_view text) {
  // ETO_OPAQUE fills with the background colour, so even a hatched or patterned brush gives a
  // plain area in its Color here.
  const UINT options = brush_.Style() == TBrushStyle::bsClear ? ETO_CLIPPED : ETO_CLIPPED | ETO_OPAQUE;
  ExtTextOutA(Prepare(kBrush | kFont), x, y, options, &rect, text.data(), CountOf(text), nullptr);
  Changed();
}

// DT_MODIFYSTRING is masked out because the system would write an ellipsis into text that the
// caller passed as read-only.
TRect TCanvas::DrawText(std::string_view text, TRect rect, UINT flags) {
  // Even with a count of 0 the system looks for a terminator.
  DrawTextA(Prepare(kBrush | kFont), text.empty() ? "" : text.data(), CountOf(text), &rect, flags & ~DT_MODIFYSTRING);
  // With DT_CALCRECT the text is only measured, so nothing on the surface has changed.
  if ((flags & DT_CALCRECT) == 0) Changed();
  return rect;
}

// Draws the text on a bitmap with spare columns at the right and looks for the last column with
// ink. For an extent of 50 by 16 the bitmap is 66 wide; if the rightmost ink is in column 52, the
// result is 52 + 1 - 50 = 3.
int TCanvas::InkOverhang(std::string_view text, UINT flags) {
  const TRect extent = DrawText(text, {}, flags | DT_CALCRECT);
  if (extent.IsEmpty()) return 0;
  // No letter reaches further past its place than the height of its line.
  const int slack = extent.Height();
  TBitmap sketch(extent.Width() + slack, extent.Height(), TPixelFormat::pf24bit);
  TCanvas& canvas = sketch.Canvas();
  canvas.SetFont(font_);
  // This has to follow SetFont, which copies the colour as well. Black makes the ink differ from
  // the white that the scan takes for paper, even if the canvas's own font is white.
  canvas.Font().SetColor(clBlack);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  // DT_NOCLIP lets the ink run into the spare columns; without it the overhang would be cut off at
  // the extent and never found.
  canvas.DrawText(text, {{}, extent.Size()}, (flags & ~DT_CALCRECT) | DT_NOCLIP);
  const TPixelRows<const TPixel24> rows = sketch.ReadRows<TPixel24>();
  constexpr TPixel24 kPaper = TPixel24::FromRGB(0xFFFFFF);
  // The scan goes from right to left, so the first ink it meets is the furthest, and it stops
  // where the extent begins.
  for (int x = rows.Width() - 1; x >= extent.Width(); --x) {
    for (int y = 0; y < rows.Height(); ++y) {
      if (rows[y][x] != kPaper) return x + 1 - extent.Width();
    }
  }
  return 0;
}

TSize TCanvas::TextExtent(std::string_view text) const {
  TSize extent;
  GetTextExtentPoint32A(Prepare(kFont), text.data(), CountOf(text), &extent);
  return extent;
}

// Pictures. The target's DC comes first: getting it may replace the source's, when both are one bitmap.

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& source_rect) {
  const HDC dc = Prepare(kBrush);
  // Of the font only the colour matters here, and most canvases that are copied to never need the GDI font.
  const bool has_font = selected_font_.revision == font_.revision_;
  // If the font has changed since it was selected, or was not selected yet, the DC's text colour
  // is not the font's, so it is worked out from font_ instead.
  const TDCColors colors(dc, has_font ? GetTextColor(dc) : ColorToRGB(font_.Color()), GetBkColor(dc));
  Blit(dc, dest, source.SourceHandle(), source_rect, copy_mode_);
  Changed();
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& source_rect, TColor color) {
  if (bitmap.Empty()) return;
  const HDC dc = PrepareToFill();
  ::FillRect(dc, &dest, brush_.Handle());
  // The brush is painted first and shows wherever this copy skips a pixel. With clNone as the
  // colour nothing is skipped, and the bitmap covers the fill.
  BlitTransparent(dc, dest, bitmap.Canvas().SourceHandle(), source_rect, color);
  Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) { StretchDraw({{x, y}, graphic.Size()}, graphic); }

void TCanvas::StretchDraw(const TRect& rect, const TGraphic& graphic) {
  if (graphic.Empty()) return;
  graphic.Draw(Prepare(0), rect, copy_mode_);
  Changed();
}

TSavedCanvas::TSavedCanvas(TCanvas& canvas)
    : canvas_(canvas), copy_mode_(canvas.CopyMode()), saved_dc_(BareHandle(canvas)) {
  pen_.Assign(canvas.Pen());
  brush_.Assign(canvas.Brush());
  font_.Assign(canvas.Font());
}

// The body runs before saved_dc_ is destroyed, so the canvas has already taken its objects out,
// and forgotten them, when the DC's state is restored. The tools set here are selected by the next
// drawing call that needs them.
TSavedCanvas::~TSavedCanvas() {
  canvas_.Refresh();
  canvas_.SetPen(pen_);
  canvas_.SetBrush(brush_);
  canvas_.SetFont(font_);
  canvas_.SetCopyMode(copy_mode_);
}

void FillSolid(HDC dc, const TRect& rect, COLORREF rgb) {
  // The stock DC_BRUSH paints in a colour kept by the DC, so there is no brush to create or
  // delete.
  const COLORREF previous = SetDCBrushColor(dc, rgb);
  FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
  SetDCBrushColor(dc, previous);
}

void Blit(HDC dest, const TRect& dest_rect, HDC source, const TRect& source_rect, DWORD operation) {
  // Equal sizes need no scaling, so the stretching mode is left alone.
  if (dest_rect.Size() == source_rect.Size()) {
    BitBlt(dest, dest_rect.left, dest_rect.top, dest_rect.Width(), dest_rect.Height(), source, source_rect.left,
           source_rect.top, operation);
    return;
  }
  const int previous_mode = SetStretchBltMode(dest, COLORONCOLOR);
  StretchBlt(dest, dest_rect.left, dest_rect.top, dest_rect.Width(), dest_rect.Height(), source, source_rect.left,
             source_rect.top, source_rect.Width(), source_rect.Height(), operation);
  SetStretchBltMode(dest, previous_mode);
}

void BlitTransparent(HDC dest, const TRect& dest_rect, HDC source, const TRect& source_rect, TColor transparent) {
  // clNone is a marker and no RGB value, so it means that no pixel is left out.
  if (transparent == clNone) return Blit(dest, dest_rect, source, source_rect);
  GdiTransparentBlt(dest, dest_rect.left, dest_rect.top, dest_rect.Width(), dest_rect.Height(), source,
                    source_rect.left, source_rect.top, source_rect.Width(), source_rect.Height(),
                    ColorToRGB(transparent));
}

}  // namespace vux
