#pragma once

#include <string_view>

// The entry routines of the editors for lists and for pictures of lists. As with those of VUXCPGet.h, each answers
// whether the user has confirmed with OK, and changes its arguments only then.

namespace vux {

class IDesigner;
class TVUXBitmapList;
class TVUXCustomImageList;
class TVUXCustomMMButton;
class TVUXDateList;
class TVUXImageList;
class TVUXPointList;
class TVUXStringList;
class TVUXWaveList;

// Containers
bool VUXCPGetImageList(TVUXImageList& list);
bool VUXCPGetBitmapList(TVUXBitmapList& list);
bool VUXCPGetWaveList(TVUXWaveList& list);
bool VUXCPGetStringList(TVUXStringList& list);

// Values
/// Raises EConvertError for a line that cannot be read back, and then changes nothing.
bool VUXCPGetDateList(TVUXDateList& list);
bool VUXCPGetPointList(TVUXPointList& list);

// Pictures of an image list
/// The names by which the image selection and the image list properties offer the global container's two lists.
inline constexpr char VUX_ICGLOBALBML[] = "Global BitmapList";
inline constexpr char VUX_ICGLOBALIML[] = "Global ImageList";
/// With a designer the user may choose another list of its form, or a global one. "Clear" makes `image_list` null.
bool VUXCPGetIMLExt(IDesigner* designer, TVUXCustomImageList*& image_list, int& list_index, int& image_index);
bool VUXCPGetIML(TVUXCustomImageList* image_list, int& list_index, int& image_index);

/// Appends the pictures that the user picks from `source`: those of a bitmap list as items of `target`, all others to
/// its strip `list_index`. False if either list is null or nothing was picked.
bool VUXCPIMLAddItemsDlg(TVUXCustomImageList* source, TVUXCustomImageList* target, int list_index);
/// The same from a list file of the target's kind.
bool VUXCPIMLAddItemsFromFile(std::string_view file_name, TVUXCustomImageList* target, int list_index);

/// Only tells the user so if the button has no ButtonFaceImageList.
bool VUXCPGetButtonFaceMM(TVUXCustomMMButton& button);

}  // namespace vux
