#pragma once

#include <vux/controls/panels/VUXCustomBevelPanel.h>
#include <vux/system/containers/VUXFormHost.h>

namespace vux {

/// Where a listed form lies: in its own size at one of the places of TVUXAlignment, or filling the display.
VUX_ENUM(TVUXFormDisplayPosition, fdpTopLeft, fdpTopCenter, fdpTopRight, fdpCenterLeft, fdpCenter, fdpCenterRight,
         fdpBottomLeft, fdpBottomCenter, fdpBottomRight, fdpClient);

/// A panel that shows a form inside itself: either a single one, or one out of a list.
class TVUXFormDisplay : public TVUXFormHost<TVUXCustomBevelPanel> {
  VUX_CLASS(TVUXFormDisplay, TVUXFormHost);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFormDisplay();

  /// Shows `form` as the single form, and frees the previous one. False if it is that already; raises for null.
  bool Execute(TForm* form);
  /// The same for a new form, which the display owns; null on failure.
  TForm* ExecuteEnh(const TClass& form_class);

  TForm* Form() const { return form_; }
  void SetForm(TForm* form) { Execute(form); }

  /// At run time setting it shows the existing form of exactly that name, if there is one; an empty name unloads.
  const std::string& FormName() const { return form_name_; }
  void SetFormName(std::string_view value);

  /// Frees the single form, whoever made it.
  void UnLoad();
  /// Hides the single form, and lets go of it.
  void Hide();

  TVUXFormDisplayPosition Position() const { return position_; }
  void SetPosition(TVUXFormDisplayPosition value);

  /// Another of the listed forms is shown.
  TNotifyEvent OnChange;

  void GetChange(TObject* sender) override;
  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Resize() override;

  void ActiveFormChanged() override;
  void FormAdded(TCustomForm& form) override;
  void FormHiding(TCustomForm& form) override;
  TCustomForm* ShownForm() const override { return ActiveForm() != nullptr ? ActiveForm() : Form(); }

 private:
  void CheckFormName(std::string_view name);
  TForm* ReleaseForm();
  void PlaceListedForm(TCustomForm& form);
  void Present(TCustomForm& form);
  void FitForm();

  TWeakRef<TForm> form_;
  std::string form_name_;
  TVUXFormDisplayPosition position_ = TVUXFormDisplayPosition::fdpClient;
};

}  // namespace vux
