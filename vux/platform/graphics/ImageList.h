#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Enum.h>
#include <vux/platform/runtime/Event.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Types.h>

#include <vector>

struct _IMAGELIST;

namespace vux {

class TBitmap;
class TCanvas;
class TCustomImageList;
class TIcon;
class TStream;

VUX_ENUM(TDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent);
VUX_ENUM(TImageType, itImage, itMask);

/// Tells its owner when an image list changes. Either side may be freed first.
class TChangeLink : public TObject {
 public:
  /// The sender is the image list.
  TNotifyEvent OnChange;

  /// The list that the link is registered with, or null.
  TCustomImageList* Sender() const { return sender_; }

 private:
  friend class TCustomImageList;

  TWeakRef<TCustomImageList> sender_;
};

/// Images of one size, with or without masks, held by the system's image list control. A form stores them in the
/// binary property "Bitmap".
class TCustomImageList : public TComponent {
  VUX_CLASS(TCustomImageList, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TNotifyEvent OnChange;

  /// From another image list.
  void Assign(const TPersistent& source) override;

  /// The size of every image. Changing it, or Masked, empties the list; a size outside 1 to 32768 raises
  /// EInvalidOperation.
  int Width() const { return size_.cx; }
  void SetWidth(int value) { SetImageSize({value, Height()}); }
  int Height() const { return size_.cy; }
  void SetHeight(int value) { SetImageSize({Width(), value}); }
  void SetImageSize(TSize value);
  bool Masked() const { return masked_; }
  void SetMasked(bool value);

  /// How many images the list makes room for at a time.
  int AllocBy() const { return alloc_by_; }
  void SetAllocBy(int value) { alloc_by_ = value; }
  /// What Draw puts behind a masked image; clNone for nothing.
  TColor BkColor() const { return bk_color_; }
  void SetBkColor(TColor value) { StoreAndNotify(bk_color_, value); }
  /// What Draw blends in for dsFocus and dsSelected; clNone for the highlight colour.
  TColor BlendColor() const { return blend_color_; }
  void SetBlendColor(TColor value) { StoreAndNotify(blend_color_, value); }
  TDrawingStyle DrawingStyle() const { return drawing_style_; }
  void SetDrawingStyle(TDrawingStyle value) { StoreAndNotify(drawing_style_, value); }
  TImageType ImageType() const { return image_type_; }
  void SetImageType(TImageType value) { StoreAndNotify(image_type_, value); }

  int Count() const;

  /// The HIMAGELIST. The list keeps it, and may replace it at any change that its links are told of.
  _IMAGELIST* Handle() const;
  bool HandleAllocated() const { return static_cast<bool>(handle_); }

  /// These return the index of the first new image. A bitmap may hold several side by side; one that is smaller than
  /// an image raises EInvalidOperation. In a mask, white is transparent; without one the image is opaque.
  int Add(const TBitmap& image, const TBitmap* mask = nullptr);
  /// clDefault stands for the image's transparent colour.
  int AddMasked(const TBitmap& image, TColor mask_color);
  void AddImages(const TCustomImageList& source);

  /// These raise EListError for an index that the list does not have.
  void Insert(int index, const TBitmap& image, const TBitmap* mask = nullptr);
  void InsertMasked(int index, const TBitmap& image, TColor mask_color);
  void Replace(int index, const TBitmap& image, const TBitmap* mask = nullptr);
  void ReplaceMasked(int index, const TBitmap& image, TColor mask_color);
  void Move(int from, int to);
  void Delete(int index);

  void Clear();

  /// Draws nothing for an index that the list does not have. A disabled image shows its pure black pixels engraved
  /// in the button colours, as a disabled glyph does.
  void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

  /// Sizes `image` and draws into it, on the colour of its brush. False, and no change, for an unknown index.
  bool GetBitmap(int index, TBitmap& image) const;
  void GetIcon(int index, TIcon& icon) const;

  /// A link listens to one list at a time.
  void RegisterChanges(TChangeLink& link);
  void UnRegisterChanges(TChangeLink& link);

  void DefineProperties(TFiler& filer) override;

 protected:
  /// Tells the links, then fires OnChange.
  virtual void Changed();

 private:
  static void DestroyList(_IMAGELIST* list);
  using TListHandle = THandle<_IMAGELIST*, DestroyList>;

  template <class T>
  void StoreAndNotify(T& field, T value) {
    if (StoreIfChanged(field, value)) Changed();
  }

  TListHandle CreateList(TSize size, bool masked) const;
  bool HasImage(int index) const { return index >= 0 && index < Count(); }
  int Append(const TBitmap& image, const TBitmap* mask);
  bool HasSameImages(const TCustomImageList& other) const;
  void Shift(int from, int to);

  /// All images, or their masks, laid out in rows. A list without masks has an empty sheet of them.
  TBitmap Sheet(TImageType part) const;

  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;

  mutable TListHandle handle_;
  std::vector<TWeakRef<TChangeLink>> links_;
  TSize size_{16, 16};
  int alloc_by_ = 4;
  TColor bk_color_ = clNone;
  TColor blend_color_ = clNone;
  TDrawingStyle drawing_style_ = TDrawingStyle::dsNormal;
  TImageType image_type_ = TImageType::itImage;
  bool masked_ = true;
};

class TImageList : public TCustomImageList {
  VUX_CLASS(TImageList, TCustomImageList);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
