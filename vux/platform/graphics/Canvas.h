#pragma once

#include <vux/platform/graphics/Brush.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/graphics/Pen.h>

#include <initializer_list>
#include <span>
#include <string_view>

namespace vux {

class TBitmap;
class TGraphic;

/// A surface to draw on: a DC that somebody else owns, with a pen, a brush and a font that are selected into it as
/// they are needed. Drawing without a DC raises EInvalidOperation. A canvas belongs to one thread.
class TCanvas : public TPersistent {
  VUX_CLASS(TCanvas, TPersistent);

 public:
  TCanvas() = default;
  explicit TCanvas(HDC dc) : dc_(dc) {}
  ~TCanvas() override;

  TPen& Pen() { return pen_; }
  const TPen& Pen() const { return pen_; }
  void SetPen(const TPen& value) { pen_.Assign(value); }
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  void SetBrush(const TBrush& value) { brush_.Assign(value); }
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& value) { font_.Assign(value); }

  /// The raster operation of CopyRect and of drawing an opaque bitmap: SRCCOPY, SRCAND and so on.
  DWORD CopyMode() const { return copy_mode_; }
  void SetCopyMode(DWORD value) { copy_mode_ = value; }

  /// The DC, with the present pen, brush and font selected, for plain GDI calls. The text colour is the font's, the
  /// background colour the brush's, and the background is opaque for a solid brush only. Whatever you select or set
  /// yourself, put back, or call Refresh.
  HDC Handle() { return Prepare(kPen | kBrush | kFont); }

  /// The DC, only to copy from: a bitmap's canvas does not have to stop sharing its pixels for that.
  virtual HDC SourceHandle() const { return Prepare(0); }

  /// Borrows `dc`, or nothing. The previous DC gets back the objects, colours and modes that it came with.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return dc_ != nullptr; }

  /// Takes pen, brush and font out of the DC, so that the next use selects them afresh.
  void Refresh();

  /// The smallest rectangle around what can be drawn on.
  TRect ClipRect() const;

  void MoveTo(int x, int y);
  void MoveTo(TPoint point) { MoveTo(point.x, point.y); }
  /// The end point itself is not drawn.
  void LineTo(int x, int y);
  void LineTo(TPoint point) { LineTo(point.x, point.y); }
  void Polyline(std::span<const TPoint> points);
  void Polyline(std::initializer_list<TPoint> points) { Polyline(std::span(points.begin(), points.size())); }
  /// Counter-clockwise along the ellipse in `bounds`, from the ray through `start` to the ray through `end`.
  void Arc(const TRect& bounds, TPoint start, TPoint end);

  // These are outlined with the pen and filled with the brush.
  void Rectangle(const TRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2) { Rectangle({x1, y1, x2, y2}); }
  void RoundRect(const TRect& rect, int corner_width, int corner_height);
  void Ellipse(const TRect& bounds);
  void Ellipse(int x1, int y1, int x2, int y2) { Ellipse({x1, y1, x2, y2}); }
  void Pie(const TRect& bounds, TPoint start, TPoint end);
  void Chord(const TRect& bounds, TPoint start, TPoint end);
  void Polygon(std::span<const TPoint> points);
  void Polygon(std::initializer_list<TPoint> points) { Polygon(std::span(points.begin(), points.size())); }

  // These use the brush alone.
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);

  /// Fills with a plain colour and leaves the brush alone.
  void FillRect(const TRect& rect, TColor color);

  /// Drawing it again removes it.
  void DrawFocusRect(const TRect& rect);

  /// -1 outside the surface. For many pixels of a bitmap use its rows.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  void TextOut(int x, int y, std::string_view text);
  /// Places each character `advances[i]` pixels after the one before it, one advance for each, so that the line lies
  /// where it was measured: left to itself the system may place the characters of a long line otherwise than it
  /// measures them. The ETO_ `options` may clip to `rect`; character extra is not added.
  void TextOut(int x, int y, std::string_view text, std::span<const int> advances, UINT options, const TRect& rect);
  /// Clips to `rect`, and fills it first unless the brush is clear.
  void TextRect(const TRect& rect, int x, int y, std::string_view text);
  /// DrawText with DT_ flags. Returns the rectangle as that leaves it: the text's extent with DT_CALCRECT.
  TRect DrawText(std::string_view text, TRect rect, UINT flags);
  /// How many columns the ink of `text`, drawn by DrawText with `flags` in the extent that DT_CALCRECT gives, reaches
  /// past that extent's right edge: an outline font's italics, or a letter whose ink the rasterizer puts to the right
  /// of where the font's metrics say. Draws the text once aside.
  int InkOverhang(std::string_view text, UINT flags);
  TSize TextExtent(std::string_view text) const;
  int TextWidth(std::string_view text) const { return TextExtent(text).cx; }
  int TextHeight(std::string_view text) const { return TextExtent(text).cy; }

  /// Copies with CopyMode, stretching if the sizes differ. The source may be this canvas. From a monochrome bitmap,
  /// black arrives in the font's colour and white in the brush's.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& source_rect);
  /// Copies part of a bitmap, with the brush in place of its pixels of `color`.
  void BrushCopy(const TRect& dest, const TBitmap& bitmap, const TRect& source_rect, TColor color);
  void Draw(int x, int y, const TGraphic& graphic);
  void StretchDraw(const TRect& rect, const TGraphic& graphic);

 protected:
  /// Called when a DC is needed and there is none. A descendant that can get one passes it to SetHandle, and calls
  /// SetHandle(nullptr) before it releases it.
  virtual void CreateHandle() {}

  /// Called after each drawing operation; calls through Handle are not seen.
  virtual void Changed() {}

 private:
  enum TTools : unsigned { kPen = 1, kBrush = 2, kFont = 4 };

  /// What the canvas has put into the DC for one tool, and what the DC held before.
  struct TSelected {
    std::shared_ptr<const void> slot;
    unsigned revision = 0;
    HGDIOBJ original = nullptr;
    COLORREF original_color = 0;
    int original_mode = 0;
  };

  HDC Prepare(unsigned tools) const;
  HDC PrepareToFill() const;
  void Select(TSelected& selected, const TGraphicsObject& tool, HGDIOBJ object) const;
  void SelectPen() const;
  void SelectBrush() const;
  void SelectFont() const;

  HDC dc_ = nullptr;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  DWORD copy_mode_ = SRCCOPY;
  mutable TSelected selected_pen_;
  mutable TSelected selected_brush_;
  mutable TSelected selected_font_;
};

/// Puts a canvas back as it was: its pen, brush, font and copy mode, and its DC's clipping, origin and modes. The
/// canvas must keep its DC meanwhile.
class [[nodiscard]] TSavedCanvas {
 public:
  explicit TSavedCanvas(TCanvas& canvas);
  ~TSavedCanvas();

 private:
  TCanvas& canvas_;
  TPen pen_;
  TBrush brush_;
  TFont font_;
  DWORD copy_mode_;
  TSavedDC saved_dc_;
};

/// A canvas on the whole screen, mostly for measuring text outside painting.
class TScreenCanvas : public TCanvas {
 public:
  TScreenCanvas() { SetHandle(screen_.Get()); }
  explicit TScreenCanvas(const TFont& font) : TScreenCanvas() { SetFont(font); }
  ~TScreenCanvas() override { SetHandle(nullptr); }

 private:
  TScreenDC screen_;
};

/// Fills with a plain colour, whatever the DC's brush.
void FillSolid(HDC dc, const TRect& rect, COLORREF rgb);

/// Copies between DCs with a raster operation. Where the sizes differ it stretches, by dropping or repeating pixels.
void Blit(HDC dest, const TRect& dest_rect, HDC source, const TRect& source_rect, DWORD operation = SRCCOPY);

/// Copies all pixels but those of the colour `transparent`, stretching where the sizes differ.
void BlitTransparent(HDC dest, const TRect& dest_rect, HDC source, const TRect& source_rect, TColor transparent);

}  // namespace vux
