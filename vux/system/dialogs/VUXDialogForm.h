#pragma once

#include <vux/controls/buttons/VUXButton.h>
#include <vux/platform/windowing/Form.h>
#include <vux/system/decorators/VUXBack.h>
#include <vux/system/decorators/VUXFormStyler.h>

#include <vector>

namespace vux {

/// What the ready-made dialogs build their forms on: a dialog frame, a caption painter and a background filler that
/// are both disabled, and a hidden custom button.
class TVUXDialogForm : public TForm {
 public:
  explicit TVUXDialogForm(int font_height);

  TVUXFormStyler& Styler() const { return styler_; }
  TVUXBack& Back() const { return back_; }
  TVUXButton& CustomButton() const { return custom_button_; }

  /// The controls that take the lines of a dialog's Hints, in that order.
  virtual std::vector<TControl*> HintedControls() const = 0;

 protected:
  /// Windowed controls come in the tab order as they are put.
  template <class Control>
  Control& Put(Control& control, const TRect& bounds, TWinControl* parent = nullptr) {
    control.SetParent(parent != nullptr ? parent : this);
    control.SetBoundsRect(bounds);
    return control;
  }

  template <class Control>
  Control& Add(const TRect& bounds, TWinControl* parent = nullptr) {
    return Put(*Create<Control>(this), bounds, parent);
  }

  TVUXButton& AddButton(const TRect& bounds, std::string_view caption);
  TVUXButton& AddOKButton(const TRect& bounds);
  TVUXButton& AddCancelButton(const TRect& bounds);

  /// Ends the client area a margin to the right of `rightmost`.
  void FitClient(const TControl& rightmost, int height);

 private:
  TVUXFormStyler& styler_ = *Create<TVUXFormStyler>(this);
  TVUXBack& back_ = *Create<TVUXBack>(this);
  TVUXButton& custom_button_ = *Create<TVUXButton>(this);
};

}  // namespace vux
