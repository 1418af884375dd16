#include <vux/core/appearance/VUXShapeFill.h>

namespace vux {

using enum TVUXFillStyle;

void TVUXShapeFill::Describe(TClassBuilder<Self>& type) {
  type.Publish("Bitmap", &Self::Bitmap);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(sfBrush);
  type.Publish("Gradient", &Self::Gradient);
  type.Publish("TileMode", &Self::TileMode, &Self::SetTileMode).Default(TVUXTileMode::tmTile);
}

void TVUXShapeFill::Assign(const TPersistent& source) {
  const auto* fill = dynamic_cast<const TVUXShapeFill*>(&source);
  if (fill == nullptr) return Base::Assign(source);
  BeginUpdate();
  SetBitmap(fill->bitmap_);
  SetListBitmap(fill->list_bitmap_);
  SetGradient(fill->gradient_);
  style_ = fill->style_;
  tile_mode_ = fill->tile_mode_;
  EndUpdate(true);
}

std::string TVUXShapeFill::GetSetStr() const {
  static constexpr TEnumArray<TVUXFillStyle, const char*> kSummaries = {"{Disabled}", "{}",           "{Brush}",
                                                                        "{Bitmap}",   "{BitmapList}", "{Gradient}"};
  return kSummaries[style_];
}

const TBitmap* TVUXShapeFill::GetBitmap() const {
  if (style_ == sfBitmap) return &bitmap_;
  return style_ == sfBitmapList ? &list_bitmap_ : nullptr;
}

bool TVUXShapeFill::GetEmpty() const {
  const TBitmap* picture = GetBitmap();
  return picture != nullptr ? picture->Empty() : style_ == sfNone;
}

bool TVUXShapeFill::GetMustRedraw() const {
  return GetBitmap() != nullptr ? tile_mode_ != TVUXTileMode::tmTile : IsOneOf(style_, sfNone, sfGradient);
}

HPALETTE TVUXShapeFill::GetPalette() const {
  switch (style_) {
    case sfBrushBitmap:
    case sfBitmap:
      return bitmap_.Palette();
    case sfBitmapList:
      return list_bitmap_.Palette();
    case sfGradient:
      return gradient_.GetPalette();
    default:
      return nullptr;
  }
}

}  // namespace vux
