#pragma once

#include <vux/core/containers/VUXListItem.h>
#include <vux/platform/graphics/Bitmap.h>

namespace vux {

/// An item that is one bitmap.
class TVUXBitmapListItem : public TVUXListItem {
  VUX_CLASS(TVUXBitmapListItem, TVUXListItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBitmapListItem() { ForwardChangesOf(bitmap_); }

  void Assign(const TPersistent& source) override;

  /// At run time an empty bitmap is first fetched from the container's source, if it has one.
  TBitmap& Bitmap();
  const TBitmap& Bitmap() const { return const_cast<Self&>(*this).Bitmap(); }
  void SetBitmap(const TBitmap& value) { bitmap_.Assign(value); }

  /// The colour depth in which the bitmap is written.
  TVUXSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TVUXSavePixelFormat value) { pixel_format_ = value; }

  bool GetEmpty() const override { return Bitmap().Empty(); }
  void FreeData() override;

 protected:
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;
  TFlags WriteFlag() const override { return Base::WriteFlag() | FlagsOf(pixel_format_); }

 private:
  void Fetch(const TVUXCustomContainer& container);

  TBitmap bitmap_;
  TVUXSavePixelFormat pixel_format_ = TVUXSavePixelFormat::spfDefault;
};

/// Reads one picture of a bitmap list file.
void VUXBMLGetItem(std::string_view file_name, int index, TBitmap& bitmap);

/// These load a module's bitmap resource. False when there is no such resource, or no such module.
bool VUXBmpLoad(HINSTANCE module, int ident, TBitmap& bitmap);
bool VUXBmpLoadFromFile(const std::string& file_name, int ident, TBitmap& bitmap);

}  // namespace vux
