#pragma once

// Rectangles, points and fonts as one line of comma-separated fields: the form in which settings hold them.

#include <vux/platform/runtime/Types.h>

#include <string>
#include <string_view>

namespace vux {

class TFont;

/// "left,top,right,bottom"
std::string VUXRectToString(const TRect& rect);

/// An empty rectangle unless there are exactly four fields. A field that is no number counts as 0.
TRect VUXStringToRect(std::string_view text);

/// "x,y"
std::string VUXPointToString(TPoint point);

/// (0, 0) unless there is text on both sides of a comma. A field that is no number counts as 0.
TPoint VUXStringToPoint(std::string_view text);

/// "name,size,colour,bold,italic,underline,strike-out", as in "Arial,10,clNavy,1,0,0,0".
std::string VUXFontToString(const TFont& font);

/// Leaves `font` alone unless there are exactly seven fields, so a name that has a comma is not read back. A size that
/// is no number counts as 10. A bad colour or style raises EConvertError, with the fields before it already set.
void VUXStringToFont(std::string_view text, TFont& font);

}  // namespace vux
