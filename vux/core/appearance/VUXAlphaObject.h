#pragma once

#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/containers/VUXImageListLink.h>

namespace vux {

/// A fill that is blended over a picture. The fill's sfBitmapList picture comes from an image list.
class TVUXAlphaObject : public TVUXObject {
  VUX_CLASS(TVUXAlphaObject, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXAlphaObject();

  void Assign(const TPersistent& source) override;
  std::string GetSetStr() const override;
  void DefineProperties(TFiler& filer) override;

  TVUXFillObject& FillObject() { return fill_; }
  const TVUXFillObject& FillObject() const { return fill_; }
  void SetFillObject(const TVUXFillObject& value) { fill_.Assign(value); }

  /// The weight of the picture: 1 leaves it as it is, 0 gives the fill alone.
  float Strength() const { return strength_; }
  void SetStrength(float value) { StoreAndNotify(strength_, value); }

  /// These three setters fetch the picture and notify even for an unchanged value.
  TVUXCustomImageList* ImageList() const { return image_link_.List(); }
  void SetImageList(TVUXCustomImageList* value);
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);

  /// Whether the three name no picture.
  bool IMLEmpty() const { return !image_link_.IsValidItem(list_index_, image_index_); }

  /// Copies their picture into the fill's ListBitmap, or empties that, and notifies.
  void GetIMLChange(TObject* sender);

  /// Whether the fill has a style, whatever the strength.
  bool HasFill() const { return fill_.Style() != TVUXFillStyle::sfNone; }
  /// Whether blending changes a picture.
  bool Enabled() const { return HasFill() && strength_ != 1.0F; }

  HPALETTE GetPalette() const { return fill_.GetPalette(); }

  /// Blends the fill over the whole bitmap, which gets 24 bits a pixel. Does nothing without a fill.
  void AlphaBlend(TBitmap& bitmap) const { BlendArea(bitmap, bitmap.Rect(), bitmap.Size()); }

  /// The same for `area` alone, with a fill that is laid out for `fill_size` from the bitmap's origin.
  void BlendArea(TBitmap& bitmap, const TRect& area, TSize fill_size) const;

  /// Blends the fill over the whole of a bitmap that holds only the part `part` of a picture of the size `whole`, as
  /// AlphaBlend of that picture would there: the fill is laid out for the whole.
  void BlendPart(TBitmap& bitmap, const TRect& part, TSize whole) const;

  /// Blends a copy of `source_rect` of the bitmap, and copies `part_rect` of the result to `dest_rect` of the canvas.
  void ControlBlend(const TBitmap& bitmap, const TRect& source_rect, const TRect& dest_rect, TCanvas& canvas,
                    const TRect& part_rect) const;

 private:
  static constexpr float kDefaultStrength = 0.6F;

  bool IsImageListStored() const { return image_link_.IsStoredByName(); }
  bool IsStrengthStored() const;

  TVUXFillObject fill_;
  TVUXImageListLink image_link_;
  float strength_ = kDefaultStrength;
  int list_index_ = 0;
  int image_index_ = 0;
};

}  // namespace vux
