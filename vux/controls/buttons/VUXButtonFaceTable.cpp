#include <vux/controls/buttons/VUXButtonFaceTable.h>

#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Stream.h>

#include <span>

namespace vux {

namespace {

std::span<TVUXButtonFaceIndex> OlderStates(TVUXButtonFaceIndices& table) {
  return std::span(table.entries.begin(), Ord(TVUXButtonState::bsDefaultEd));
}

}  // namespace

void VUXReadFaceTable(TStream& stream, TVUXButtonFaceIndices& table) {
  for (TVUXButtonFaceIndex& face : table.entries) face.ImageIndex = stream.ReadValue<std::int32_t>();
  for (auto face = table.entries.rbegin(); face != table.entries.rend(); ++face)
    face->ListIndex = stream.ReadValue<std::int32_t>();
}

void VUXWriteFaceTable(TStream& stream, const TVUXButtonFaceIndices& table) {
  for (const TVUXButtonFaceIndex& face : table.entries) stream.WriteValue<std::int32_t>(face.ImageIndex);
  for (auto face = table.entries.rbegin(); face != table.entries.rend(); ++face)
    stream.WriteValue<std::int32_t>(face->ListIndex);
}

void VUXReadFaceColumns(TStream& stream, TVUXButtonFaceIndices& table) {
  for (TVUXButtonFaceIndex& face : OlderStates(table)) face.ListIndex = stream.ReadValue<std::int32_t>();
  for (TVUXButtonFaceIndex& face : OlderStates(table)) face.ImageIndex = stream.ReadValue<std::int32_t>();
}

void VUXReadFacePairs(TReader& reader, TVUXButtonFaceIndices& table) {
  for (TVUXButtonFaceIndex& face : OlderStates(table)) {
    std::int32_t pair[2] = {};
    reader.Read(pair, sizeof pair);
    face = {pair[0], pair[1]};
  }
}

}  // namespace vux
