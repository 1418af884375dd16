#pragma once

#include <string>
#include <string_view>

namespace vux {

class TCanvas;

/// Shortens a file name until it is at most `max_width` pixels wide in the canvas's font. The folders give way to an
/// ellipsis one by one, from the left ("C:\...\Data\Notes.txt"), and then the drive goes. The last part of the name
/// stays, even if it is too wide.
std::string MinimizeName(std::string_view file_name, const TCanvas& canvas, int max_width);

}  // namespace vux
