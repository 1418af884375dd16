#pragma once

namespace vux {

/// Lets the designer's screenshots open the dialogs of the component editors: the status bar and section editors, and
/// the design window of the non-visual components.
void RegisterComponentSamples();

}  // namespace vux
