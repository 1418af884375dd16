#include <vux/design/appearance/VUXButtonFace3D.h>

#include <vux/controls/meters/VUXProgress.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Types.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace vux {
namespace {

using TRows = TPixelRows<TPixel24>;

/// The pixels of a picture. Like a canvas, it answers nothing for a pixel beyond its edges and ignores writes there,
/// which the generator relies on: the world outside counts as face.
template <class Pixel>
class TPixelsOf {
 public:
  explicit TPixelsOf(TPixelRows<Pixel> rows) : rows_(std::move(rows)) {}

  int Width() const { return rows_.Width(); }
  int Height() const { return rows_.Height(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
  bool Is(int x, int y, TPixel24 color) const { return Contains(x, y) && rows_[y][x] == color; }
  TPixel24 operator()(int x, int y) const { return rows_[y][x]; }
  void Set(int x, int y, TPixel24 color) {
    if (Contains(x, y)) rows_[y][x] = color;
  }
  std::span<Pixel> Row(int y) const { return rows_[y]; }

 private:
  TPixelRows<Pixel> rows_;
};

using TPixels = TPixelsOf<TPixel24>;
using TConstPixels = TPixelsOf<const TPixel24>;

/// A 24-bit picture of that size, all of one colour.
TBitmap Filled(TSize size, TPixel24 color) {
  TBitmap bitmap(size, TPixelFormat::pf24bit);
  const TRows rows = bitmap.Rows<TPixel24>();
  for (int y = 0; y < rows.Height(); ++y) std::ranges::fill(rows[y], color);
  return bitmap;
}

void DrawAt(TPixels& target, const TConstPixels& picture, int left, int top) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) target.Set(left + x, top + y, picture(x, y));
  }
}

struct TRgbColors {
  explicit TRgbColors(const TVUXFace3DColors& colors)
      : transparent(Of(colors.transparent)),
        light(Of(colors.light)),
        shadow(Of(colors.shadow)),
        disabled(Of(colors.disabled)),
        bevel(Of(colors.bevel)),
        semi(Of(colors.semi)),
        semi_source(Of(colors.semi_source)) {}

  static TPixel24 Of(TColor color) { return TPixel24::FromRGB(ColorToRGB(color)); }

  TPixel24 transparent, light, shadow, disabled, bevel, semi, semi_source;
};

void MakeSemiTransparent(TPixels& pixels, TPixel24 trans, TPixel24 source, TPixel24 other) {
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      if (pixels(x, y) == source) pixels.Set(x, y, (x % 2 == 0) != (y % 2 == 0) ? trans : other);
    }
  }
}

/// Grows the up picture and the pressed one, ring by ring. The disabled picture takes every write of the up picture,
/// and those go to pixels that were transparent at the start of the pass alone, so it is made from the up picture at
/// the end.
class TFaceGrower {
 public:
  TFaceGrower(const TBitmap& source, const TRgbColors& colors, bool semi_transparent, int width)
      : colors_(colors),
        semi_transparent_(semi_transparent),
        width_(width),
        source_(source.ReadRows<TPixel24>()),
        work_(source),
        up_(Filled({source.Width() + 2 * width, source.Height() + 2 * width}, colors.transparent)),
        pressed_(up_) {
    work_.SetPixelFormat(TPixelFormat::pf24bit);
    if (semi_transparent) {
      TPixels work(work_.Rows<TPixel24>());
      MakeSemiTransparent(work, colors.transparent, colors.semi_source, colors.semi);
    }
    const TConstPixels work(std::as_const(work_).ReadRows<TPixel24>());
    up_pixels_ = TPixels(up_.Rows<TPixel24>());
    pressed_pixels_ = TPixels(pressed_.Rows<TPixel24>());
    DrawAt(up_pixels_, work, width, width);
    DrawAt(pressed_pixels_, work, width + 1, width + 1);
    scan_.resize(3 * static_cast<std::size_t>(up_pixels_.Width()));
  }

  int Passes() const { return width_ + 2; }
  int Height() const { return up_pixels_.Height(); }

  void BeginPass(int pass) {
    pass_ = pass;
    Snapshot(0);
  }

  void VisitRow(int y) {
    // Visiting row y writes rows y - 1 to y + 1 alone, so row y + 1 is still as the pass found it.
    Snapshot(y + 1);
    for (int x = 0; x < up_pixels_.Width(); ++x) {
      if (!IsClear(x, y)) VisitFace(x, y);
    }
  }

  void TakeResults(TBitmap& up, TBitmap& down, TBitmap& disabled) {
    TBitmap checkered = up_;
    TPixels pixels(checkered.Rows<TPixel24>());
    const TConstPixels work(std::as_const(work_).ReadRows<TPixel24>());
    for (int y = 0; y < work.Height(); ++y) {
      for (int x = 0; x < work.Width(); ++x) {
        const int at_x = x + width_;
        const int at_y = y + width_;
        if (work(x, y) != colors_.transparent && (at_x + at_y) % 2 == 1) pixels.Set(at_x, at_y, colors_.disabled);
      }
    }
    up = up_;
    down = pressed_;
    disabled = checkered;
  }

 private:
  /// Keeps row y of the up picture as it is now, in the ring of the three rows that a visit reads.
  void Snapshot(int y) {
    if (y >= Height()) return;
    const auto row = up_pixels_.Row(y);
    std::ranges::copy(row, ScanRow(y).begin());
  }
  std::span<TPixel24> ScanRow(int y) {
    const std::size_t width = up_pixels_.Width();
    return std::span(scan_).subspan((y % 3) * width, width);
  }

  /// Whether the pixel was transparent when the pass began; one outside the picture is not.
  bool IsClear(int x, int y) { return up_pixels_.Contains(x, y) && ScanRow(y)[x] == colors_.transparent; }
  bool IsSemiSource(int x, int y) const { return semi_transparent_ && source_.Is(x, y, colors_.semi_source); }

  void VisitFace(int x, int y) {
    const bool shading = pass_ < width_ + 1;  // the rings of light and shadow, before the bevel's ring
    const bool outlining = pass_ == width_ + 2;
    const TPixel24 dark = shading ? colors_.shadow : colors_.bevel;
    const TPixel24 lit = shading ? colors_.light : colors_.bevel;

    if (!outlining) {
      if (IsClear(x, y + 1) && IsClear(x - 1, y + 1)) {
        up_pixels_.Set(x - 1, y + 1, dark);
        if (shading) pressed_pixels_.Set(x, y + 2, colors_.light);
      }
      if (!IsClear(x - 1, y) && !IsClear(x, y - 1) && IsClear(x + 1, y + 1) && IsClear(x, y + 1) && IsClear(x + 1, y)) {
        for (const TPoint at : {TPoint(x + 1, y + 1), TPoint(x, y + 1), TPoint(x + 1, y)}) {
          up_pixels_.Set(at.x, at.y, dark);
          if (shading) pressed_pixels_.Set(at.x + 1, at.y + 1, colors_.light);
        }
      }
      if (IsClear(x + 1, y) && IsClear(x + 1, y - 1)) {
        up_pixels_.Set(x + 1, y - 1, dark);
        if (shading) pressed_pixels_.Set(x + 2, y, colors_.light);
      }
    }
    if (y > 0 && IsClear(x, y - 1) && !IsSemiSource(x - width_, y - width_ - 1)) {
      LitEdge({x, y - 1}, {x + 1, y}, lit, dark, outlining, {x, y});
    }
    if (x > 0 && IsClear(x - 1, y) && !IsSemiSource(x - width_ - 1, y - width_)) {
      LitEdge({x - 1, y}, {x, y + 1}, lit, dark, outlining, {x, y});
    }
    if (x >= 1 && y >= 1 && !IsClear(x + 1, y) && !IsClear(x, y + 1) && IsClear(x - 1, y - 1) && IsClear(x, y - 1) &&
        IsClear(x - 1, y)) {
      if (!outlining) {
        for (const TPoint at : {TPoint(x - 1, y - 1), TPoint(x, y - 1), TPoint(x - 1, y)})
          up_pixels_.Set(at.x, at.y, lit);
      }
      for (const TPoint at : {TPoint(x, y), TPoint(x + 1, y), TPoint(x, y + 1)}) pressed_pixels_.Set(at.x, at.y, dark);
    }
  }

  /// An edge that is lit on the up picture and dark on the pressed one, whose face the last pass outlines instead.
  void LitEdge(TPoint up, TPoint pressed, TPixel24 lit, TPixel24 dark, bool outlining, TPoint face) {
    if (outlining) return pressed_pixels_.Set(face.x, face.y, colors_.bevel);
    up_pixels_.Set(up.x, up.y, lit);
    pressed_pixels_.Set(pressed.x, pressed.y, dark);
  }

  const TRgbColors& colors_;
  bool semi_transparent_;
  int width_;
  TConstPixels source_;
  TBitmap work_;
  TBitmap up_;
  TBitmap pressed_;
  TPixels up_pixels_{TRows()};
  TPixels pressed_pixels_{TRows()};
  std::vector<TPixel24> scan_;
  int pass_ = 0;
};

/// Shows how far a run has come, and lets the user stop it.
class TRunProgress {
 public:
  explicit TRunProgress(TVUXProgress* progress) : progress_(progress) {}

  /// False once the user has stopped the run.
  bool Report(int done, int total) {
    if (progress_ == nullptr) return true;
    Application().ProcessMessages();
    if (VUX3DEffectStopFlag()) return false;
    const int percent = Round(100.0 * done / std::max(total, 1));
    if (percent != shown_) progress_->SetPosition(static_cast<TVUXPercent>(shown_ = percent));
    return true;
  }

 private:
  TVUXProgress* progress_;
  int shown_ = -1;
};

}  // namespace

bool& VUX3DEffectStopFlag() {
  static bool stop = false;
  return stop;
}

bool VUXDrawButton3D(const TBitmap& source, TBitmap& up, TBitmap& down, TBitmap& disabled,
                     const TVUXFace3DColors& colors, bool semi_transparent, int width, TVUXProgress* progress) {
  const TRgbColors rgb(colors);
  TFaceGrower grower(source, rgb, semi_transparent, std::max(width, 0));
  TRunProgress run(progress);
  for (int pass = 1; pass <= grower.Passes(); ++pass) {
    grower.BeginPass(pass);
    const int height = grower.Height();
    for (int y = 0; y < height; ++y) {
      grower.VisitRow(y);
      // The message loop runs once a row, which is as often as the figure can change.
      if (!run.Report(height * (pass - 1) + y, height * grower.Passes())) return false;
    }
  }
  grower.TakeResults(up, down, disabled);
  return true;
}

void VUXMakeBmpSemiTransparent(TBitmap& bitmap, TColor trans_color, TColor source_color, TColor other_color) {
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  TPixels pixels(bitmap.Rows<TPixel24>());
  MakeSemiTransparent(pixels, TRgbColors::Of(trans_color), TRgbColors::Of(source_color), TRgbColors::Of(other_color));
}

void VUXDrawCaptionFace(TVUXCaption& caption, TBitmap& bitmap) {
  constexpr TColor kFaceColor = RgbColor(0xC0, 0xC0, 0xC0);
  const bool turned = caption.FontFX().Angle() != 0;
  UINT flags = TVUXALIGNFLAGS[caption.Alignment()] | DT_WORDBREAK | DT_EXPANDTABS;
  if (!caption.MultiLine() || turned) flags |= DT_SINGLELINE;
  if (turned) flags |= DT_NOPREFIX;
  const TRect extent = VUXDrawTextCalcExt(bitmap.Canvas(), caption.Caption(), &caption.FontFX(), TRect(),
                                          caption.Font(), caption.MultiLine(), !turned, 0, flags);
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  bitmap.SetSize(extent.Width(), extent.Height());
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().SetColor(kFaceColor);
  canvas.FillRect(bitmap.Rect());
  canvas.SetFont(caption.Font());
  VUXDrawTextExt(canvas, caption.Caption(), &caption.FontFX(), bitmap.Rect(), flags,
                 {TVUXDrawTextStyle::dtEnabled, TVUXDrawTextStyle::dtClip});
}

}  // namespace vux
