#pragma once

#include <vux/platform/stock/ButtonControl.h>
#include <vux/platform/windowing/ModalResult.h>

namespace vux {

/// The system's push button.
class TButton : public TButtonControl {
  VUX_CLASS(TButton, TButtonControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TButton();

  /// Gives the form the button's ModalResult, if it has one, and then raises OnClick.
  void Click() override;

  /// Whether Escape clicks the button.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  /// Whether Enter clicks the button while no other button has the focus.
  bool Default() const { return default_; }
  void SetDefault(bool value);

  TModalResult ModalResult() const { return modal_result_; }
  void SetModalResult(TModalResult value) { modal_result_ = value; }

 protected:
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;

  /// Shows whether Enter would click this button now.
  virtual void SetButtonStyle(bool is_default);

 private:
  void FollowFocus(const TWinControl* focused);
  bool AnswersKey(const TMessage& message) const;
  const TWinControl* ActiveControlOfForm() const;

  TModalResult modal_result_ = mrNone;
  bool cancel_ = false;
  bool default_ = false;
  bool takes_enter_ = false;
};

}  // namespace vux
