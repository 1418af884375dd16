#pragma once

#include <vux/core/base/VUXButtonStyles.h>
#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// The colours that fill a shape button in its states.
class TVUXShapeButtonColor : public TVUXObject {
  VUX_CLASS(TVUXShapeButtonColor, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  TColor Disabled() const { return colors_.disabled; }
  void SetDisabled(TColor value) { StoreAndNotify(colors_.disabled, value); }
  TColor Down() const { return colors_.down; }
  void SetDown(TColor value) { StoreAndNotify(colors_.down, value); }
  TColor MouseOver() const { return colors_.mouse_over; }
  void SetMouseOver(TColor value) { StoreAndNotify(colors_.mouse_over, value); }
  /// Also while the menu is open.
  TColor OptionSet() const { return colors_.option_set; }
  void SetOptionSet(TColor value) { StoreAndNotify(colors_.option_set, value); }
  TColor Up() const { return colors_.up; }
  void SetUp(TColor value) { StoreAndNotify(colors_.up, value); }

  /// White for the states that no button takes by itself.
  TColor ColorOf(TVUXButtonState state) const;

 private:
  struct TColors {
    TColor disabled = clBtnFace;
    TColor down = clBtnFace;
    TColor mouse_over = clBtnFace;
    TColor option_set = clBtnFace;
    TColor up = clBtnFace;
  };

  TColors colors_;
};

}  // namespace vux
