#include <vux/core/regions/VUXRegionMask.h>

#include <vux/core/streams/VUXBitmapStreams.h>
#include <vux/platform/graphics/Region.h>
#include <vux/platform/runtime/Exception.h>
#include <vux/platform/runtime/Writer.h>

#include <algorithm>
#include <cstring>

namespace vux {
namespace {

/// The bytes of the rectangles that the block's header announces; nothing if the block is too small for them.
std::optional<std::span<const std::uint8_t>> RectBytes(std::span<const std::uint8_t> block) {
  RGNDATAHEADER header;
  if (block.size() < sizeof header) return std::nullopt;
  std::memcpy(&header, block.data(), sizeof header);
  if (header.nCount > (block.size() - sizeof header) / sizeof(RECT)) return std::nullopt;
  return block.subspan(sizeof header, header.nCount * sizeof(RECT));
}

}  // namespace

void TVUXRegionMask::Describe(TClassBuilder<Self>& type) {
  type.Publish("RegionDataSize", &Self::RegionDataSize, &Self::SetDataSize).Stored(&Self::IsSizeTrue);
  type.Publish("Compressed", &Self::Compressed, &Self::SetCompressed).Default(false);
  type.Publish("PixelFormat", &Self::PixelFormat, &Self::SetPixelFormat).Default(TVUXSavePixelFormat::spfDefault);
}

void TVUXRegionMask::Assign(const TPersistent& source) {
  const auto* mask = dynamic_cast<const TVUXRegionMask*>(&source);
  if (mask == nullptr) return Base::Assign(source);
  if (mask == this) return;
  FreeMem();
  if (mask->data_size_ <= 0) return;
  data_size_ = mask->data_size_;
  data_ = mask->data_;
  border_bmp_.Assign(mask->border_bmp_);
  border_up_bmp_.Assign(mask->border_up_bmp_);
  border_dn_bmp_.Assign(mask->border_dn_bmp_);
}

void TVUXRegionMask::GetMem() { data_.assign(std::max(data_size_, 0), 0); }

void TVUXRegionMask::FreeMem() {
  data_ = TBytes();
  data_size_ = 0;
}

std::span<const std::uint8_t> TVUXRegionMask::UsableData() const {
  return RegionData().first(std::clamp(data_size_, 0, static_cast<int>(data_.size())));
}

DWORD TVUXRegionMask::GetRegionData(HRGN region) {
  const auto size = static_cast<DWORD>(UsableData().size());
  return size == 0 ? 0 : ::GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data_.data()));
}

void TVUXRegionMask::StoreRegion(HRGN region) {
  SetDataSize(region != nullptr ? static_cast<int>(::GetRegionData(region, 0, nullptr)) : 0);
  GetMem();
  GetRegionData(region);
}

TRegionHandle TVUXRegionMask::MakeRegion() const {
  const auto bytes = RectBytes(UsableData());
  if (!bytes) return {};
  return RectsRegion({reinterpret_cast<const TRect*>(bytes->data()), bytes->size() / sizeof(TRect)});
}

bool TVUXRegionMask::HasDataToStore() const { return data_size_ != 0 && RectBytes(data_).has_value(); }

bool TVUXRegionMask::IsSizeTrue() const { return !HasDataToStore() || std::cmp_equal(data_size_, data_.size()); }

void TVUXRegionMask::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  // Stands in for the published property, whose value would not fit the block that follows.
  filer.DefineProperty(
      "RegionDataSize", nullptr, [this](TWriter& writer) { writer.WriteInteger(std::ssize(data_)); }, !IsSizeTrue());
  filer.DefineBinaryProperty(
      "RegionData", [this](TStream& stream) { ReadRegionData(stream); },
      [this](TStream& stream) { stream.WriteBytes(data_); }, HasDataToStore());
  DefinePicture(filer, "BorderBmp", border_bmp_);
  DefinePicture(filer, "BorderUpBmp", border_up_bmp_);
  DefinePicture(filer, "BorderDnBmp", border_dn_bmp_);
}

void TVUXRegionMask::ReadRegionData(TStream& stream) {
  TBytes block = stream.ReadBytes(data_size_);
  if (!RectBytes(block)) RaiseReadError();
  data_ = std::move(block);
}

void TVUXRegionMask::DefinePicture(TFiler& filer, std::string_view name, TBitmap& picture) {
  const auto read = [&](TStream& stream) {
    compressed_ = stream.ReadValue<std::uint8_t>() != 0;
    stReadBitmap(stream, picture, compressed_);
  };
  const auto write = [&](TStream& stream) {
    stream.WriteValue<std::uint8_t>(compressed_);
    stWriteBitmap(stream, picture, compressed_, kOwnBitmapFormat);
  };
  filer.DefineBinaryProperty(name, read, write, !picture.Empty());
}

}  // namespace vux
