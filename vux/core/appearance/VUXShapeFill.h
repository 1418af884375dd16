#pragma once

#include <vux/core/appearance/VUXGradient.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

/// What a shape is filled with: a brush, a pattern, a picture or a gradient.
class TVUXShapeFill : public TVUXObject {
  VUX_CLASS(TVUXShapeFill, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXShapeFill() : TVUXShapeFill(TVUXFillStyle::sfBrush) {}

  void Assign(const TPersistent& source) override;
  std::string GetSetStr() const override;

  TVUXFillStyle Style() const { return style_; }
  void SetStyle(TVUXFillStyle value) { StoreAndNotify(style_, value); }

  /// How the picture of sfBitmap and sfBitmapList is laid.
  TVUXTileMode TileMode() const { return tile_mode_; }
  void SetTileMode(TVUXTileMode value) { StoreAndNotify(tile_mode_, value); }

  /// The picture of sfBitmap and the pattern of sfBrushBitmap.
  TBitmap& Bitmap() { return bitmap_; }
  const TBitmap& Bitmap() const { return bitmap_; }
  void SetBitmap(const TBitmap& value) { bitmap_.Assign(value); }

  /// The picture of sfBitmapList, which the owner takes from its image list. Changing it notifies nobody.
  TBitmap& ListBitmap() { return list_bitmap_; }
  const TBitmap& ListBitmap() const { return list_bitmap_; }
  void SetListBitmap(const TBitmap& value) { list_bitmap_.Assign(value); }

  TVUXGradient& Gradient() { return gradient_; }
  const TVUXGradient& Gradient() const { return gradient_; }
  void SetGradient(const TVUXGradient& value) { gradient_.Assign(value); }

  /// The picture of sfBitmap or sfBitmapList; null for the other styles.
  const TBitmap* GetBitmap() const;

  /// Whether there is nothing to paint: the style is sfNone or its picture is empty.
  bool GetEmpty() const;

  /// Whether the fill depends on the size of the area, so that all of it must be repainted after a resize.
  bool GetMustRedraw() const;

  /// That of the style's bitmap or gradient, or null.
  HPALETTE GetPalette() const;

 protected:
  explicit TVUXShapeFill(TVUXFillStyle style) : style_(style) { ForwardChangesOf(bitmap_, gradient_); }

 private:
  TBitmap bitmap_;
  TBitmap list_bitmap_;
  TVUXGradient gradient_;
  TVUXFillStyle style_;
  TVUXTileMode tile_mode_ = TVUXTileMode::tmTile;
};

}  // namespace vux
