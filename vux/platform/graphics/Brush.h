#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/graphics/GraphicsObject.h>
#include <vux/platform/runtime/Enum.h>

namespace vux {

class TBitmap;

VUX_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross);

/// How areas and the background of text are filled.
class TBrush : public TGraphicsObject {
  VUX_CLASS(TBrush, TGraphicsObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  TColor Color() const { return data_.color; }
  /// Whoever sets a colour wants to paint with it, so this also makes a clear brush solid and drops a pattern.
  void SetColor(TColor value);
  TBrushStyle Style() const { return data_.style; }
  void SetStyle(TBrushStyle value) { StoreAndNotify(data_.style, value); }

  /// The pattern, or null. While there is one, a brush that is not clear paints with it.
  const TBitmap* Bitmap() const { return data_.pattern.get(); }
  /// Takes a copy. Null or an empty bitmap removes the pattern.
  void SetBitmap(const TBitmap* value);

  /// Valid until the brush changes.
  HBRUSH Handle() const { return static_cast<HBRUSH>(Object(ColorToRGB(data_.color))); }

 private:
  struct TData {
    TColor color = clWhite;
    TBrushStyle style = TBrushStyle::bsSolid;
    std::shared_ptr<const TBitmap> pattern;

    bool operator==(const TData&) const = default;
  };

  HGDIOBJ CreateObject(COLORREF rgb) const override;

  TData data_;
};

}  // namespace vux
