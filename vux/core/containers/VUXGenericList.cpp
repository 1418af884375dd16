/*
 * Holds the bytes of whole files with the name they came from, and streams them as records. A
 * record is the standard part, then the data section if there is data, then the name; ReadData and
 * WriteData must keep to the same order.
 */
#include <vux/core/containers/VUXGenericList.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/core/sysinfo/VUXDriveInfo.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>

namespace vux {

void TVUXGenericListItem::Assign(const TPersistent& source) {
  const auto* item = dynamic_cast<const TVUXGenericListItem*>(&source);
  if (item == nullptr) return Base::Assign(source);
  // SetData would otherwise load data_ from a view of its own buffer.
  if (item == this) return;
  AssignStd(*item);
  file_name_ = item->file_name_;
  SetData(item->data_.Bytes());
}

void TVUXGenericListItem::SetData(std::span<const std::uint8_t> bytes) {
  TSpanStream source(bytes);
  data_.LoadFromStream(source);
}

void TVUXGenericListItem::FreeData() {
  data_.Clear();
  file_name_.clear();
}

void TVUXGenericListItem::LoadFromFile(std::string_view file_name) {
  if (!FileExists(file_name)) return FreeData();
  data_.LoadFromFile(file_name);
  file_name_ = ExtractFileName(file_name);
}

// The file stays on disk after the call; nothing here deletes it.
std::string TVUXGenericListItem::SaveToTempFile() const {
  std::string file_name = VUXSITempFile();
  if (!file_name.empty()) SaveToFile(file_name);
  return file_name;
}

void TVUXGenericListItem::ReadData(TStream& stream) {
  // Without the kHasData flag no section follows in the stream, so none may be read. The empty
  // bytes then replace what the item held.
  SetData(ReadStd(stream) & kHasData ? stReadSection(stream, Compressed()) : TBytes());
  file_name_ = ReadShortString(stream);
}

void TVUXGenericListItem::WriteData(TStream& stream) {
  if (WriteStd(stream) & kHasData) {
    stWriteSection(stream, Compressed(), [this](TStream& content) { data_.SaveToStream(content); });
  }
  stWriteString(stream, file_name_);
}

void TVUXGenericList::Describe(TClassBuilder<Self>& type) { type.Publish("DefaultCompressed"); }

}  // namespace vux
