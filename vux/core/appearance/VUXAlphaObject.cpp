/*
 * Blends a fill over bitmaps and keeps the fill's list picture in step with an image list. The
 * list setters and the link's OnChange meet in GetIMLChange, which refreshes that picture and then
 * notifies as if the fill had changed. The blending methods draw the fill into a 24-bit overlay
 * first and mix it with the bitmap by strength_. They differ in how the overlay is aligned with
 * the bitmap.
 */
#include <vux/core/appearance/VUXAlphaObject.h>

#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXBitmapEffects.h>
#include <vux/platform/graphics/GdiHandles.h>
#include <vux/platform/runtime/Conversions.h>

namespace vux {

void TVUXAlphaObject::Describe(TClassBuilder<Self>& type) {
  type.Publish("ImageList", &Self::ImageList, &Self::SetImageList).Stored(&Self::IsImageListStored);
  type.Publish("ImageIndex", &Self::ImageIndex, &Self::SetImageIndex).Default(0);
  type.Publish("ListIndex", &Self::ListIndex, &Self::SetListIndex).Default(0);
  type.Publish("Strength", &Self::Strength, &Self::SetStrength).Stored(&Self::IsStrengthStored);
  type.Publish("FillObject", &Self::FillObject);
}

TVUXAlphaObject::TVUXAlphaObject() {
  ForwardChangesOf(fill_);
  image_link_.OnChange = {this, &Self::GetIMLChange};
}

void TVUXAlphaObject::Assign(const TPersistent& source) {
  const auto* alpha = dynamic_cast<const TVUXAlphaObject*>(&source);
  if (alpha == nullptr) return Base::Assign(source);
  // Fields and link are set directly, since the setters would notify while only some of the values
  // have been taken over.
  strength_ = alpha->strength_;
  list_index_ = alpha->list_index_;
  image_index_ = alpha->image_index_;
  image_link_.SetList(alpha->ImageList());
  SetFillObject(alpha->fill_);  // last, since this notifies
}

std::string TVUXAlphaObject::GetSetStr() const {
  // Indexed by the fill style, so the order must match the enumeration. The strength gets three
  // decimals: 0.6 reads 0.600.
  static constexpr TEnumArray<TVUXFillStyle, const char*> kWords = {"", "", "brush", "bmp", "bmp", "grad"};
  constexpr int kPrecision = 5;
  constexpr int kDecimals = 3;
  if (!HasFill()) return "{Disabled}";
  return std::string("{Enabled (") + kWords[fill_.Style()] +
         "), strength: " + FloatToStrF(strength_, TFloatFormat::ffFixed, kPrecision, kDecimals) + "}";
}

void TVUXAlphaObject::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  DefineGlobalIdent(filer, IDS_INTERNAL, ImageList(), [this](TVUXCustomImageList* list) { SetImageList(list); });
}

// Compares only six decimals, so that rounding does not count as a change: 0.6000005 becomes
// 600000, as the default does, and is not stored.
bool TVUXAlphaObject::IsStrengthStored() const {
  const auto millionths = [](double strength) { return std::trunc(strength * 1e6); };
  return millionths(strength_) != millionths(kDefaultStrength);
}

void TVUXAlphaObject::SetImageList(TVUXCustomImageList* value) {
  image_link_.SetList(value);
  GetIMLChange(this);
}

void TVUXAlphaObject::SetListIndex(int value) {
  list_index_ = value;
  GetIMLChange(this);
}

void TVUXAlphaObject::SetImageIndex(int value) {
  image_index_ = value;
  GetIMLChange(this);
}

void TVUXAlphaObject::GetIMLChange(TObject* /*sender*/) {
  if (IMLEmpty()) {
    // Without this the fill would go on showing the picture of an item that is no longer valid.
    fill_.ListBitmap().Clear();
  } else {
    ImageList()->GetBitmapItem(list_index_, image_index_, fill_.ListBitmap());
  }
  GetChange(&fill_);
}

// The overlay shares the bitmap's origin, so it is read at the same place that is written. For an
// area at (10, 20), its pixel (10, 20) goes to the bitmap's (10, 20), and the pattern does not
// start anew at the area's corner.
void TVUXAlphaObject::BlendArea(TBitmap& bitmap, const TRect& area, TSize fill_size) const {
  if (!HasFill() || bitmap.Empty()) return;
  TBitmap overlay(fill_size, TPixelFormat::pf24bit);
  if (overlay.Empty()) return;
  fill_.FillCanvas(overlay.Canvas(), overlay.Rect(), clWhite);
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  VUXBMPAlphaBlend(bitmap, overlay, area, area.TopLeft(), bitmap, strength_, area.TopLeft());
}

// The bitmap's origin is the corner of `part`, so the fill is drawn for the whole and shifted
// back. With a part at (30, 10), the fill's point (30, 10) lands on the overlay's (0, 0).
void TVUXAlphaObject::BlendPart(TBitmap& bitmap, const TRect& part, TSize whole) const {
  if (!HasFill() || bitmap.Empty()) return;
  TBitmap overlay(bitmap.Size(), TPixelFormat::pf24bit);
  {
    // The block limits the shift to the filling; the blend below counts from the overlay's own
    // corner.
    const TOriginShift to_whole(overlay.Canvas().Handle(), -part.TopLeft());
    fill_.FillCanvas(overlay.Canvas(), TRect({}, whole), clWhite);
  }
  bitmap.SetPixelFormat(TPixelFormat::pf24bit);
  VUXBMPAlphaBlend(bitmap, overlay, bitmap.Rect(), {}, bitmap, strength_, {});
}

// The bitmap itself stays unchanged. `part_rect` counts from the corner of `source_rect`, not from
// that of the bitmap. Without a fill, the plain copy still reaches the canvas.
void TVUXAlphaObject::ControlBlend(const TBitmap& bitmap, const TRect& source_rect, const TRect& dest_rect,
                                   TCanvas& canvas, const TRect& part_rect) const {
  if (source_rect.IsEmpty()) return;
  TBitmap blended(source_rect.Size(), TPixelFormat::pf24bit);
  blended.Canvas().CopyRect(blended.Rect(), bitmap.Canvas(), source_rect);
  AlphaBlend(blended);
  canvas.CopyRect(dest_rect, blended.Canvas(), part_rect);
}

}  // namespace vux
