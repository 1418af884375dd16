#pragma once

#include <vux/core/containers/VUXListItem.h>
#include <vux/core/drawing/VUXDrawFlags.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/graphics/ImageList.h>

namespace vux {

using TVUXDrawingStyle = TDrawingStyle;
using TVUXImageType = TImageType;

/// A strip of images of one size, side by side in one bitmap, and optionally a strip of their masks (white where an
/// image is transparent).
///
/// A picture to be stored must have the height of an image and a multiple of its width, and its leftmost image is
/// taken; any other raises EInvalidGraphicOperation, and so does growing beyond kMaxWidth. A call that raises changes
/// nothing. An index that there is not raises the list-index error, unless it says otherwise.
class TVUXImageListItem : public TVUXListItem {
  VUX_CLASS(TVUXImageListItem, TVUXListItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr int kMaxWidth = 32768;

  TVUXImageListItem() : TVUXImageListItem(16, 16) {}
  TVUXImageListItem(int width, int height);

  void Assign(const TPersistent& source) override;

  /// The size of one image. Changing it removes all images; a value below 1 is ignored.
  int Width() const { return size_.cx; }
  void SetWidth(int value) { SetImageSize({value, Height()}); }
  int Height() const { return size_.cy; }
  void SetHeight(int value) { SetImageSize({Width(), value}); }
  TSize ImageSize() const { return size_; }

  /// Images that the strip holds when this is switched on are opaque.
  bool Masked() const { return masked_; }
  void SetMasked(bool value);

  /// How many images a full strip makes room for.
  int AllocBy() const { return alloc_by_; }
  void SetAllocBy(int value) { alloc_by_ = value; }

  /// The colour depth in which the strip is written.
  TVUXSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TVUXSavePixelFormat value) { pixel_format_ = value; }

  /// How Draw shows a masked image: as itself or as its mask; on BkColor, unless the style is dsTransparent, or is
  /// dsNormal and the colour clNone; and for dsFocus and dsSelected under a dither of BlendColor.
  TVUXImageType ImageType() const { return image_type_; }
  void SetImageType(TVUXImageType value) { image_type_ = value; }
  TVUXDrawingStyle DrawingStyle() const { return drawing_style_; }
  void SetDrawingStyle(TVUXDrawingStyle value) { drawing_style_ = value; }
  TColor BkColor() const { return bk_color_; }
  void SetBkColor(TColor value) { bk_color_ = value; }
  TColor BlendColor() const { return blend_color_; }
  void SetBlendColor(TColor value) { blend_color_ = value; }

  int Count() const { return count_; }
  int UsedWidth() const { return count_ * Width(); }
  bool GetEmpty() const override { return count_ == 0; }
  void FreeData() override { Clear(); }

  // Changing the images

  /// These return the new index. Without a mask the image is opaque; without an image, room is made for one.
  int Add(const TBitmap& image, const TBitmap* mask = nullptr);
  int Add();
  int AddMasked(const TBitmap& image, TColor mask_color);

  /// An index at or above the count appends.
  void Insert(int index, const TBitmap& image, const TBitmap* mask = nullptr);
  void InsertMasked(int index, const TBitmap& image, TColor mask_color);

  /// `source` must have the same image size, and may be this strip. Images that come without a mask are opaque when
  /// added, and masked by their transparent colour when inserted.
  void AddImages(const TVUXImageListItem& source);
  void InsertImages(int index, const TVUXImageListItem& source);

  void Replace(int index, const TBitmap& image, const TBitmap* mask = nullptr);
  void ReplaceMasked(int index, const TBitmap& image, TColor mask_color);

  /// Ignores an index at or above the count.
  void Delete(int index);

  /// A new index at or above the count means the end.
  void Move(int cur_index, int new_index);

  /// Notifies nobody.
  void Clear();

  /// Replaces everything by the `count` images that lie side by side in `bitmap`.
  void ConvertBmpToIML(const TBitmap& bitmap, int count, bool masked);

  // Reading the images

  /// The whole strips, with whatever room they have to spare.
  TBitmap& GetImageBitmap() { return strip_; }
  const TBitmap& GetImageBitmap() const { return strip_; }
  TBitmap& GetImageMaskBitmap() { return mask_; }
  const TBitmap& GetImageMaskBitmap() const { return mask_; }

  /// The place of an image in the strips.
  TRect GetImageRect(int index) const;

  void GetBitmap(int index, TBitmap& bitmap) const;
  /// Does nothing unless the strip is masked.
  void GetMaskBitmap(int index, TBitmap& bitmap) const;

  TColor GetColorAtPoint(TPoint point, int index) const;
  /// That of the bottom left pixel.
  TColor TransparentColor(int index) const { return GetColorAtPoint({0, Height() - 1}, index); }

  /// As those of TVUXCustomImageList.
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  TRect DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int index) const;
  void ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset, TColor transparent,
                int index) const;

  // Files

  /// ConvertBmpToIML of a bitmap file, whose name becomes the description. `count` must divide its width.
  void LoadFromBitmap(std::string_view file_name, int count, bool masked);

  /// An image list file, of which the first strip is read.
  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name);

  void DefineProperties(TFiler& filer) override;

 protected:
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;
  TFlags WriteFlag() const override { return (Base::WriteFlag() & ~kHasData) | FlagsOf(pixel_format_); }

 private:
  /// An image with its mask, which is empty where it has none.
  struct TMaskedImage {
    TBitmap image;
    TBitmap mask;

    const TBitmap* MaskOrNull() const { return mask.Empty() ? nullptr : &mask; }
  };

  static void CheckSize(bool is_valid);
  static void CheckWidth(std::int64_t strip_width);
  void CheckImage(const TBitmap& image, const TBitmap* mask) const;

  void SetImageSize(TSize size);
  TRect Span(int first, int count) const { return Bounds(first * Width(), 0, count * Width(), Height()); }
  TMaskedImage Separate(const TBitmap& image, TColor mask_color) const;
  TMaskedImage Extract(int index) const;

  // None of these notifies.
  void SetStripWidth(int width);
  void PrepareSpace(int extra_images);
  void Shift(int from, int to);
  void OpenGap(int index, int images);
  void CloseGap(int index);
  void Store(int index, const TBitmap& image, const TBitmap* mask);
  void TakeStrips(const TMaskedImage& strips);

  void DrawMasked(TCanvas& canvas, TPoint at, const TRect& source) const;
  void CreatePattern(TBitmap& bitmap, bool selected) const;

  void ReadStrip(TStream& stream, TSize size, bool masked);

  TBitmap strip_;
  TBitmap mask_;
  TSize size_;
  int count_ = 0;
  int alloc_by_ = 4;
  TColor bk_color_ = clNone;
  TColor blend_color_ = clNone;
  TVUXSavePixelFormat pixel_format_ = TVUXSavePixelFormat::spfDefault;
  TVUXDrawingStyle drawing_style_ = TVUXDrawingStyle::dsNormal;
  TVUXImageType image_type_ = TVUXImageType::itImage;
  bool masked_ = false;
};

/// Reads one strip of an image list file.
void VUXIMLGetItem(std::string_view file_name, int index, TVUXImageListItem& item);

}  // namespace vux
