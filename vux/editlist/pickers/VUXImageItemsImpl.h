#pragma once

// The members of TVUXImageItems, for the source files that instantiate it.

#include <vux/core/base/VUXConst.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/core/text/VUXCodedStrings.h>
#include <vux/editlist/pickers/VUXImageItems.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Conversions.h>

namespace vux {

template <std::derived_from<TCustomListControl> Root>
TVUXImageItems<Root>::TVUXImageItems(std::string_view blank_item) : blank_item_(blank_item) {
  link_.OnChange = {this, &TVUXImageItems::SourceChanged};
  layout_.OnChange = {this, &TVUXImageItems::GetIMLChange};
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::SetImageList(TVUXCustomImageList* value) {
  link_.SetList(value);
  SourceChanged(nullptr);
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::SetListIndex(int value) {
  if (value >= 0 && vux::StoreIfChanged(list_index_, value) && ImageList() != nullptr) SourceChanged(nullptr);
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::SourceChanged(TObject* sender) {
  if (this->IsDestroying()) return;
  FillWithImages();
  GetIMLChange(sender);
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::SetOptions(TVUXImageBoxOptions value) {
  if (!vux::StoreIfChanged(options_, value)) return;
  SetMeasuresItems(value.Contains(lboCalcHeight));
  if (!this->IsLoading()) this->RecreateWnd();
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::SetImagesOnly(bool value) {
  if (!vux::StoreIfChanged(images_only_, value)) return;
  if (value) {
    FillWithImages();
  } else {
    this->Items().Clear();
  }
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::FillWithImages() {
  if (!images_only_ || this->IsLoading() || !HoldsItems()) return;
  const TUpdateScope update(this->Items());
  this->Items().Clear();
  for (int left = PictureCount(); left > 0; --left) this->Items().Add(blank_item_);
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::Loaded() {
  const TLifeGuard alive(this);
  const int index = this->ItemIndex();
  Root::Loaded();
  if (!alive || !images_only_) return;
  FillWithImages();
  this->SetItemIndex(index);
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::DefineProperties(TFiler& filer) {
  Root::DefineProperties(filer);
  DefineGlobalIdent(filer, IDS_INTERNAL, ImageList(), [this](TVUXCustomImageList* list) { SetImageList(list); });
}

template <std::derived_from<TCustomListControl> Root>
int TVUXImageItems<Root>::PictureCount() const {
  const TVUXCustomImageList* source = ImageList();
  if (source == nullptr) return 0;
  if (source->HasSingleImageItems()) return source->Count();
  return list_index_ < source->Count() ? source->ItemCount(list_index_) : 0;
}

template <std::derived_from<TCustomListControl> Root>
int TVUXImageItems<Root>::GetImageIndex(int index) const {
  if (ImageList() == nullptr || ImageList()->Count() == 0 || !this->HasItem(index)) return -1;
  if (options_.Contains(lboImageListOrder)) return index < PictureCount() ? index : -1;
  const std::string item = this->Items()[index];
  if (item.find(delimiter_) == std::string::npos) return default_item_;
  return StrToIntDef(VUXGetSecondString(item, delimiter_), -1);
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::SetImageIndex(int index, int image_index) {
  if (!this->HasItem(index)) return;
  this->Items().Put(index, TextBeforeDelimiter(index) + delimiter_ + IntToStr(image_index));
  this->Invalidate();
}

template <std::derived_from<TCustomListControl> Root>
std::string TVUXImageItems<Root>::TextBeforeDelimiter(int index) const {
  return this->HasItem(index) ? VUXGetFirstString(this->Items()[index], delimiter_) : std::string();
}

template <std::derived_from<TCustomListControl> Root>
auto TVUXImageItems<Root>::FindPicture(int index) const -> std::optional<TPicturePlace> {
  const int picture = GetImageIndex(index);
  if (picture < 0) return std::nullopt;
  const TPicturePlace place =
      VUXIsSingleItemImageList(ImageList()) ? TPicturePlace{picture, 0} : TPicturePlace{list_index_, picture};
  return link_.IsValidItem(place.list_index, place.image_index) ? std::optional(place) : std::nullopt;
}

template <std::derived_from<TCustomListControl> Root>
std::optional<TSize> TVUXImageItems<Root>::PictureSize(int index) const {
  const auto place = FindPicture(index);
  return place ? std::optional(ImageList()->ImageSize(place->list_index)) : std::nullopt;
}

template <std::derived_from<TCustomListControl> Root>
bool TVUXImageItems<Root>::IsTextAboveOrBelow() const {
  using enum TVUXTextArrange;
  const TVUXTextArrange side = layout_.AlignText2Glyph();
  return side == taTop || side == taTopLeft || side == taBottom || side == taBottomLeft;
}

template <std::derived_from<TCustomListControl> Root>
void TVUXImageItems<Root>::DrawPictureAndText(int index, std::string_view text, TVUX3DCaption& font_3d,
                                              const TRect& rect, bool word_wrap, TVUXDrawTextStyles style, UINT flags) {
  const TVUXTextAndGlyphOptions options{.word_wrap = word_wrap,
                                        .show_accel_char = false,
                                        .transparent = options_.Contains(lboTransparentImages),
                                        .style = style,
                                        .flags = flags};
  TCanvas& canvas = this->Canvas();
  TVUXGlyphSource glyph;
  if (const auto place = FindPicture(index)) {
    const TVUXCustomImageList& source = *ImageList();
    const auto [list, image] = *place;
    if (source.BmpCanvas(list) == nullptr) {
      TBitmap copy;
      source.GetBitmapItem(list, image, copy);
      return VUXDrawTextAndGlyph(canvas, text, &font_3d, rect, &copy, nullptr, layout_, options);
    }
    glyph = {source.BmpCanvas(list), source.ItemRect(list, image), nullptr, source.TransparentColor(list, image)};
  }
  VUXDrawTextAndGlyphExt(canvas, text, &font_3d, rect, glyph, layout_, options);
}

}  // namespace vux
