#pragma once

// Which picture a multimedia button shows in each state, and the forms in which that has been stored.

#include <vux/core/base/VUXButtonStyles.h>

namespace vux {

class TReader;
class TStream;

/// A picture of an image list.
struct TVUXButtonFaceIndex {
  int ListIndex = 0;
  int ImageIndex = 0;

  bool operator==(const TVUXButtonFaceIndex&) const = default;
};

constexpr TVUXButtonFaceIndex VUXFaceIndex(int list_index, int image_index) { return {list_index, image_index}; }

using TVUXButtonFaceIndices = TEnumArray<TVUXButtonState, TVUXButtonFaceIndex>;

/// The present form: the image indexes of all states, then their list indexes in reverse order.
void VUXReadFaceTable(TStream& stream, TVUXButtonFaceIndices& table);
void VUXWriteFaceTable(TStream& stream, const TVUXButtonFaceIndices& table);

// The older forms, which have no bsDefaultEd.

/// All list indexes, then all image indexes.
void VUXReadFaceColumns(TStream& stream, TVUXButtonFaceIndices& table);

/// List index and image index of each state in turn, as bare bytes without a type.
void VUXReadFacePairs(TReader& reader, TVUXButtonFaceIndices& table);

}  // namespace vux
