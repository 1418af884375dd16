#pragma once

#include <vux/platform/windowing/HintWindow.h>

namespace vux {

/// The window of TVUXHint. While none is enabled it paints like the platform's.
class TVUXHintWindow : public THintWindow {
  VUX_CLASS(TVUXHintWindow, THintWindow);

 public:
  void ActivateHint(TRect rect, std::string_view hint) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;
};

}  // namespace vux
