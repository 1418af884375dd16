#pragma once

namespace vux {

/// Lets the designer's screenshots open the text editors, the one-string dialog, the about box and the wave editor.
void RegisterTextSamples();

}  // namespace vux
