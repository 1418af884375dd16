#pragma once

#include <tests/support/FormTest.h>
#include <vux/platform/windowing/CustomControl.h>
#include <vux/platform/windowing/GraphicControl.h>

#include <string>

// The plainest controls of both kinds, for testing what all controls share.

namespace vux::test {

/// Fills itself with its colour.
class TPatch : public TGraphicControl {
  VUX_CLASS(TPatch, TGraphicControl);
  static void Describe(TClassBuilder<Self>& type);

 protected:
  // Beyond its bounds, which the clipping has to prevent.
  void Paint() override { Canvas().FillRect(ClientRect().Inflated(5, 5), Color()); }
};

inline void TPatch::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish(kColorProperties);
}

/// A tab stop that holds other controls.
class TPane : public TCustomControl {
  VUX_CLASS(TPane, TCustomControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TPane() {
    IncludeStyle({csAcceptsControls});
    SetTabStop(true);
  }

  LRESULT dialog_code = 0;

 protected:
  void Dispatch(TMessage& message) override {
    Base::Dispatch(message);
    if (message.Msg == WM_GETDLGCODE) message.Result = dialog_code;
  }
};

inline void TPane::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish(kColorProperties);
  type.Publish(kFontProperties);
  type.Publish("BorderWidth");
  type.Publish("TabOrder");
}

/// Collects the names of what has happened.
class TTrace {
 public:
  void Add(std::string_view entry) { text_ += (text_.empty() ? "" : " ") + std::string(entry); }

  /// A handler, of any signature, that adds `entry`.
  auto Handler(std::string entry) {
    return [this, entry](auto&&...) { Add(entry); };
  }

  /// What has been added since the last call.
  std::string Take() { return std::exchange(text_, {}); }

 private:
  std::string text_;
};

inline std::string ToText(TPoint point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

/// "left,top widthxheight"
inline std::string PlaceOf(const TControl& control) {
  return ToText(control.BoundsRect().TopLeft()) + " " + std::to_string(control.Width()) + "x" +
         std::to_string(control.Height());
}

}  // namespace vux::test
