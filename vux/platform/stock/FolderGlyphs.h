#pragma once

#include <vux/platform/runtime/Types.h>

#include <string_view>

namespace vux {

class TCanvas;

enum class TFolderGlyph { kClosed, kOpen, kDrive };

/// Draws a line of a directory or drive list: the brush's colour, and after `indent` pixels a picture and a text.
void DrawFolderLine(TCanvas& canvas, const TRect& rect, int indent, TFolderGlyph glyph, std::string_view text);

}  // namespace vux
