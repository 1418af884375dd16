#pragma once

// List files, in which containers keep their items. All numbers are Int32:
//
//   the signature of the kind of list, as a string field of 9 bytes
//   the number of items
//   for each item, the offset of its record from the start of the file
//   the records (see VUXListItem.h)

#include <vux/core/application/VUXApplicationTypes.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vux {

class TStream;
class TVUXListItem;

/// The extensions of list files.
inline constexpr TEnumArray<TVUXListItemClassType, std::string_view> VUXICEXTENSION = {"iml", "bml", "wvl", "sll",
                                                                                       "gll", "rtl", ""};

inline constexpr TEnumArray<TVUXListItemClassType, std::string_view> kListSignatures = {
    "VUXIML30", "VUXBML30", "VUXWVL30", "VUXSLL30", "VUXGLL50", "VUXRTL50", ""};

/// The extension of a list file, and that of a file which holds a single item.
std::string VUXICGetSuffix(TVUXListItemClassType class_type, bool with_dot);
std::string VUXICGetItemSuffix(TVUXListItemClassType class_type, bool with_dot);

/// What precedes the records of a list file.
struct TVUXListFileHead {
  TVUXListItemClassType class_type = TVUXListItemClassType::icInvalid;
  int count = -1;
  std::vector<std::int32_t> offsets;  ///< empty for icInvalid
};

TVUXListFileHead VUXListGetFileType(std::string_view file_name);

/// Reads the one record that `offsets[index]` points at.
void VUXListGetItemFromStream(TStream& stream, std::span<const std::int32_t> offsets, int index, TVUXListItem& item);
void VUXListGetItemFromFile(std::string_view file_name, std::span<const std::int32_t> offsets, int index,
                            TVUXListItem& item);

/// The same for a file whose head has not been read yet. Raises an exception if it is another kind of list.
void VUXListGetItemFromFile(std::string_view file_name, TVUXListItemClassType class_type, int index,
                            TVUXListItem& item);

/// icInvalid for a stream that does not begin with a signature.
TVUXListItemClassType ReadListSignature(TStream& stream);
void WriteListSignature(TStream& stream, TVUXListItemClassType class_type);

/// Raises "Cannot open file <file_name>: <detail>", for a file that is not of the kind asked for.
[[noreturn]] void RaiseWrongFile(std::string_view file_name, std::string_view detail);

}  // namespace vux
