#pragma once

#include <vux/system/hints/VUXCustomShapeHint.h>

namespace vux {

class TVUXShapeHintWindow;

/// Shows a message in a balloon until it is hidden. The application's own hints stay as they are.
class TVUXMessageHint : public TVUXCustomShapeHint {
  VUX_CLASS(TVUXMessageHint, TVUXCustomShapeHint);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Whether the first click or key closes the balloon.
  bool SetCapture() const { return set_capture_; }
  void SetSetCapture(bool value) { set_capture_ = value; }
  bool ClosesOnInput() const override { return set_capture_; }

  void SetEnabled(bool) override {}

  /// At a point of the screen, in place of the present message.
  void ShowMessage(std::string_view msg, int x, int y);
  /// At the centre of a visible control. An empty message stands for the control's hint.
  void ShowControlMessage(std::string_view msg, const TControl* control);
  void HideMessage();

  /// True from showing until HideMessage, also when a click has closed the balloon.
  bool GetState() const { return window_.Get() != nullptr; }

 protected:
  void BeforeDestruction() override;

 private:
  TWeakRef<TVUXShapeHintWindow> window_;
  bool set_capture_ = true;
};

}  // namespace vux
