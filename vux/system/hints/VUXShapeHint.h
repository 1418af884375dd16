#pragma once

#include <vux/system/hints/VUXCustomShapeHint.h>

namespace vux {

/// Shows the application's hints as balloons. A form or data module can have one: a second, at design time, raises
/// VUXEOneInstError.
class TVUXShapeHint : public TVUXCustomShapeHint {
  VUX_CLASS(TVUXShapeHint, TVUXCustomShapeHint);
  static void Describe(TClassBuilder<Self>& type);

 public:
  ~TVUXShapeHint() override;

  void SetEnabled(bool value) override;

  /// Shows a balloon at a point of the screen, with the settings of the enabled component, and returns after `time`
  /// milliseconds. Messages are handled meanwhile.
  void ShowHint(std::string_view msg, int x, int y, WORD time);

  /// The same at the centre of a visible control. An empty message stands for the control's hint.
  void ShowControlHint(std::string_view msg, const TControl* control, WORD time);

 protected:
  void AfterConstruction() override;
};

}  // namespace vux
