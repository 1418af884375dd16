#pragma once

#include <vux/platform/windowing/GraphicControl.h>

#include <string>
#include <vector>

namespace vux::designer {

/// A row of captions on a dark bar, of which one is chosen.
class TTabStrip : public TGraphicControl {
 public:
  explicit TTabStrip(std::vector<std::string> captions);

  int TabIndex() const { return tab_index_; }
  /// Raises OnChange.
  void SetTabIndex(int value);
  TRect TabRect(int index);

  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  std::vector<TRect> TabRects();

  std::vector<std::string> captions_;
  int tab_index_ = 0;
};

}  // namespace vux::designer
