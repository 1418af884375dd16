/*
 * Reads and writes the head of list files and uses its offsets to load single items.
 * VUXListGetFileType identifies the kind by its signature and collects the offset table; the
 * overloads of VUXListGetItemFromFile end in VUXListGetItemFromStream, which seeks to the record
 * and lets the item read itself. The signature must be read first, as the count and the table are
 * found by the position it leaves behind.
 */
#include <vux/core/containers/VUXListFile.h>
#include <vux/core/containers/VUXListItem.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/FileStream.h>
#include <vux/platform/runtime/Format.h>

namespace vux {
namespace {

using enum TVUXListItemClassType;

constexpr int kSignatureLength = 8;
constexpr int kInt32Size = sizeof(std::int32_t);

constexpr TEnumArray<TVUXListItemClassType, std::string_view> kItemExtensions = {"iml", "bmp", "wav", "txt",
                                                                                 "*",   "rtf", ""};

std::string Suffix(std::string_view extension, bool with_dot) {
  // An empty extension gives an empty suffix, without a lone dot.
  return (with_dot && !extension.empty() ? "." : "") + std::string(extension);
}

}  // namespace

std::string VUXICGetSuffix(TVUXListItemClassType class_type, bool with_dot) {
  return Suffix(VUXICEXTENSION[class_type], with_dot);
}

std::string VUXICGetItemSuffix(TVUXListItemClassType class_type, bool with_dot) {
  return Suffix(kItemExtensions[class_type], with_dot);
}

TVUXListItemClassType ReadListSignature(TStream& stream) {
  // A stream with fewer than 9 bytes left is refused before anything is consumed. Otherwise all 9
  // are consumed, even if no signature matches, and the caller continues behind them.
  if (stream.Remaining() < 1 + kSignatureLength) return icInvalid;
  const int length = stReadByte(stream);
  const std::string signature = stream.ReadString(kSignatureLength);
  for (const TVUXListItemClassType class_type : TSet<TVUXListItemClassType>::All()) {
    if (length == kSignatureLength && signature == kListSignatures[class_type]) return class_type;
  }
  return icInvalid;
}

void WriteListSignature(TStream& stream, TVUXListItemClassType class_type) {
  stWriteString(stream, kListSignatures[class_type]);
}

void RaiseWrongFile(std::string_view file_name, std::string_view detail) {
  throw Exception(Format("%s: %s", Format(SFOpenError, file_name), detail));
}

TVUXListFileHead VUXListGetFileType(std::string_view file_name) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  TVUXListFileHead head;
  head.class_type = ReadListSignature(file);
  if (head.class_type == icInvalid) {
    // For an unknown kind the count is merely the next Int32, if 4 bytes remain; else it stays -1.
    // No offsets are read.
    if (file.Remaining() >= kInt32Size) head.count = stReadInteger(file);
    return head;
  }
  head.count = file.ReadValue<std::int32_t>();
  // Widened before multiplying: 600000000 entries would need 2400000000 bytes, which overflows an
  // int. The size is checked against the rest of the file before the vector grows to hold the
  // table.
  const std::int64_t table_size = std::int64_t{head.count} * kInt32Size;
  file.RequireRemaining(table_size);
  head.offsets.resize(head.count);
  file.ReadBuffer(head.offsets.data(), table_size);
  return head;
}

void VUXListGetItemFromStream(TStream& stream, std::span<const std::int32_t> offsets, int index, TVUXListItem& item) {
  // The index is checked before the stream moves. Offsets count from the start of the stream, so
  // its current position does not matter.
  stream.SetPosition(offsets[CheckedIndex(index, offsets.size())]);
  item.LoadFromStream(stream);
}

void VUXListGetItemFromFile(std::string_view file_name, std::span<const std::int32_t> offsets, int index,
                            TVUXListItem& item) {
  TFileStream file(file_name, TFileMode::fmOpenRead);
  VUXListGetItemFromStream(file, offsets, index, item);
}

void VUXListGetItemFromFile(std::string_view file_name, TVUXListItemClassType class_type, int index,
                            TVUXListItem& item) {
  // The head is read and the file closed again before the record is loaded through a second
  // opening. The kind is compared first, so `item` is not touched by a file of another kind.
  const TVUXListFileHead head = VUXListGetFileType(file_name);
  if (head.class_type != class_type) RaiseWrongFile(file_name, file_name);
  VUXListGetItemFromFile(file_name, head.offsets, index, item);
}

}  // namespace vux
