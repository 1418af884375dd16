#pragma once

#include <vux/core/containers/VUXCustomContainer.h>
#include <vux/core/drawing/VUXDrawFlags.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

class TBitmap;
class TCanvas;

/// A container that controls draw from. A picture is named by two numbers: the list index chooses an item, and the
/// image index an image within that item. Ask IsValidItem first: for a pair that is not valid, the operations that
/// name no other answer raise the list-index error.
class TVUXCustomImageList : public TVUXCustomContainer {
  VUX_CLASS(TVUXCustomImageList, TVUXCustomContainer);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The current list index. A value at or above the count raises EInvalidGraphicOperation.
  int Index() const { return index_; }
  void SetIndex(int value);

  /// What the editors give a new item. The list only keeps it.
  TVUXSavePixelFormat DefaultPixelFormat() const { return default_pixel_format_; }
  void SetDefaultPixelFormat(TVUXSavePixelFormat value) { default_pixel_format_ = value; }

  virtual bool IsValidItem(int list_index, int image_index) const = 0;

  /// The number of images in an item.
  virtual int ItemCount(int list_index) const = 0;

  /// The size of an item's images; empty for a list index that there is not.
  virtual TSize ImageSize(int list_index) const = 0;

  /// The images' width for `which` 0, their height for 1, and otherwise 0.
  int Dimensions(int list_index, int which) const;

  /// The canvas of the bitmap that holds an item's images, if there is one, and the place of an image on it.
  virtual TCanvas* BmpCanvas(int list_index) const = 0;
  virtual TRect ItemRect(int list_index, int image_index) const = 0;

  /// Makes `bitmap` a copy of the image.
  virtual void GetBitmapItem(int list_index, int image_index, TBitmap& bitmap) const = 0;

  virtual bool Masked(int list_index) const = 0;

  /// Null where there is none.
  virtual HPALETTE Palette(int list_index) const = 0;

  virtual TColor TransparentColor(int list_index, int image_index) const = 0;

  /// White for a list index that there is not.
  virtual TColor GetColorAtPoint(TPoint point, int list_index, int image_index) const = 0;

  /// In the image's own size.
  virtual void Draw(TCanvas& canvas, int x, int y, int list_index, int image_index) const = 0;

  /// As VUXBmpDraw does, with the image's transparent colour or its mask. Returns the area that is covered.
  virtual TRect DrawExt(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, int list_index,
                        int image_index) const = 0;

  /// As VUXBmpClipDraw does.
  virtual void ClipDraw(TCanvas& canvas, const TRect& rect, TVUXDrawFlags flags, TPoint clip_offset, TColor transparent,
                        int list_index, int image_index) const = 0;

  /// Whether every item is one picture, so that the image index plays no part.
  virtual bool HasSingleImageItems() const { return false; }

  /// Whether the items are image lists of the platform.
  virtual bool HasPlatformItems() const { return false; }

 protected:
  using TVUXCustomContainer::TVUXCustomContainer;

  void AssignContents(const TVUXCustomContainer& source) override;

  int index_ = 0;

 private:
  TVUXSavePixelFormat default_pixel_format_ = TVUXSavePixelFormat::spfDefault;
};

inline bool VUXIsSingleItemImageList(const TVUXCustomImageList* list) {
  return list != nullptr && list->HasSingleImageItems();
}

inline bool VUXIsCollectionImageList(const TVUXCustomImageList* list) {
  return list != nullptr && list->HasPlatformItems();
}

}  // namespace vux
