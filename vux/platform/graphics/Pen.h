/*
 * Declares a pen whose attributes sit together in one comparable struct, so that assignment can
 * store them in a single step. Handle resolves the colour to RGB before it asks the base class for
 * the GDI object, and CreateObject supplies the pen itself.
 */
#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/graphics/GraphicsObject.h>
#include <vux/platform/runtime/Enum.h>

namespace vux {

// CreateObject passes the ordinals to GDI as PS_ constants, so the order must not change.
VUX_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);
// RasterOperation uses the ordinal as a table index, so a mode added or moved here must be matched
// there.
VUX_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
         pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor);

/// How lines and outlines are drawn.
class TPen : public TGraphicsObject {
  VUX_CLASS(TPen, TGraphicsObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  TColor Color() const { return data_.color; }
  void SetColor(TColor value) { StoreAndNotify(data_.color, value); }
  TPenMode Mode() const { return data_.mode; }
  void SetMode(TPenMode value);
  TPenStyle Style() const { return data_.style; }
  void SetStyle(TPenStyle value) { StoreAndNotify(data_.style, value); }
  int Width() const { return data_.width; }
  /// A negative width is ignored.
  void SetWidth(int value);

  /// Valid until the pen changes.
  HPEN Handle() const { return static_cast<HPEN>(Object(ColorToRGB(data_.color))); }

  /// The mode as an R2_ constant.
  int RasterOperation() const;

 private:
  struct TData {
    // These initial values repeat the defaults published in Describe, and the two must stay in
    // step.
    TColor color = clBlack;
    int width = 1;
    TPenStyle style = TPenStyle::psSolid;
    TPenMode mode = TPenMode::pmCopy;

    bool operator==(const TData&) const = default;
  };

  HGDIOBJ CreateObject(COLORREF rgb) const override;

  TData data_;
};

}  // namespace vux
