#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/Stream.h>

namespace vux {

/// A region that can be stored with a form, and the picture that it was made from. No setter notifies.
class TVUXRegionMask : public TVUXObject {
  VUX_CLASS(TVUXRegionMask, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Copies the region and the pictures. A source without a region only empties this one's region.
  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;

  /// Makes the data that of `region`: SetDataSize, GetMem and GetRegionData in one. Null empties it.
  void StoreRegion(HRGN region);
  /// A region made from the data; none if there is no data or it is damaged.
  TRegionHandle MakeRegion() const;

  /// The size that GetMem allocates. Whatever it says, nothing is read or written beyond the block.
  int RegionDataSize() const { return data_size_; }
  void SetDataSize(int value) { data_size_ = value; }

  /// The block, in the layout of RGNDATA.
  std::span<const std::uint8_t> RegionData() const { return data_; }
  void SetRegionData(TBytes value) { data_ = std::move(value); }

  /// Replaces the block with one of RegionDataSize bytes.
  void GetMem();
  /// Releases the block and sets the size to 0.
  void FreeMem();
  /// Fills the block. Returns 0, with the block unchanged, if it is too small.
  DWORD GetRegionData(HRGN region);

  /// The face of a shaped window.
  TBitmap& BorderBmp() { return border_bmp_; }
  const TBitmap& BorderBmp() const { return border_bmp_; }
  void SetBorderBmp(const TBitmap& value) { border_bmp_.Assign(value); }

  /// The face with a raised and with a lowered edge. They are only kept.
  TBitmap& BorderUpBmp() { return border_up_bmp_; }
  const TBitmap& BorderUpBmp() const { return border_up_bmp_; }
  void SetBorderUpBmp(const TBitmap& value) { border_up_bmp_.Assign(value); }
  TBitmap& BorderDnBmp() { return border_dn_bmp_; }
  const TBitmap& BorderDnBmp() const { return border_dn_bmp_; }
  void SetBorderDnBmp(const TBitmap& value) { border_dn_bmp_.Assign(value); }

  /// Whether the pictures are stored compressed.
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }

  /// For the editor; the pictures are stored in their own format.
  TVUXSavePixelFormat PixelFormat() const { return pixel_format_; }
  void SetPixelFormat(TVUXSavePixelFormat value) { pixel_format_ = value; }

 private:
  /// The part of the block that RegionDataSize covers.
  std::span<const std::uint8_t> UsableData() const;
  bool HasDataToStore() const;
  /// False where storing RegionDataSize as it is would make the stored block unreadable.
  bool IsSizeTrue() const;

  void ReadRegionData(TStream& stream);
  void DefinePicture(TFiler& filer, std::string_view name, TBitmap& picture);

  TBytes data_;
  int data_size_ = 0;
  TBitmap border_bmp_;
  TBitmap border_up_bmp_;
  TBitmap border_dn_bmp_;
  TVUXSavePixelFormat pixel_format_ = TVUXSavePixelFormat::spfDefault;
  bool compressed_ = false;
};

}  // namespace vux
