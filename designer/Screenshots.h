#pragma once

#include <string>

namespace vux::designer {

class TMainWindow;

/// Writes "designer-LOOK.bmp" of the window with a sample form, and "editor-CLASS-LOOK.bmp" of each dialog that a
/// property or a verb of a palette class opens.
void SaveScreenshots(TMainWindow& window, const std::string& folder, const std::string& look);

}  // namespace vux::designer
