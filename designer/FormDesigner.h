#pragma once

#include <designer/FormFile.h>
#include <vux/platform/ide/Designer.h>
#include <vux/platform/windowing/DesignerHook.h>
#include <vux/platform/windowing/Form.h>
#include <vux/platform/windowing/HelperWindow.h>

#include <memory>
#include <optional>

namespace vux::designer {

class TDesignSurface;

/// One form in design mode, with its file and its selection. The mouse and the keys are TDesignSurface's matter.
class TFormDesigner final : public IDesigner, public TDesignerHook {
 public:
  /// A new, empty form. It is hidden until `Show`.
  TFormDesigner();
  /// Raises an Exception that says what is wrong with the file.
  explicit TFormDesigner(std::string_view file_name);
  ~TFormDesigner() override;

  TForm& Form() const { return *form_; }
  TDesignSurface& Surface() const { return *surface_; }
  void Show();

  // The file

  /// Empty for a form that has never been saved.
  const std::string& FileName() const { return file_name_; }
  TFormFormat FileFormat() const { return file_info_.format; }
  bool IsModified() const { return is_modified_; }
  void Save(std::string_view file_name, TFormFormat format = TFormFormat::kText);

  // Editing

  /// Adds, names and selects a component. `bounds` are in the client area of `parent`, which is the form if null; a
  /// control keeps its own size where they are empty.
  TComponent& Place(const TClass& type, const TRect& bounds = {}, TWinControl* parent = nullptr);
  /// Frees the selected components; the form stays.
  void DeleteSelection();
  /// Selects all that lies directly on the form.
  void SelectAll();
  std::vector<TComponent*> SelectedComponents() const;

  /// The handler that `ShowMethod` was last asked for.
  const std::string& ShownMethod() const { return shown_method_; }

  // IDesigner

  TComponent& Root() const override { return *form_; }
  void Modified() override;
  TDesignerSelections Selections() const override;
  void SetSelections(const TDesignerSelections& selections) override;
  void ShowMethod(std::string_view name) override;

  /// The form, or the state of its file, has changed.
  TNotifyEvent OnChange;
  TNotifyEvent OnSelectionChange;
  TNotifyEvent OnShowMethod;

 private:
  bool IsDesignMsg(TControl& sender, TMessage& message) override;
  void Notification(TComponent* component, TOperation operation) override;
  void PaintGrid() override;

  void Open();
  void CatchUpLater();
  void CatchUp();
  void AnnounceSelection();

  TOwned<TForm> form_;
  std::unique_ptr<TDesignSurface> surface_;
  std::string file_name_;
  TFormFileInfo file_info_;
  std::string shown_method_;
  TDesignerSelections selections_;
  std::vector<TWeakRef<TComponent>> inserted_;  // and not yet announced: they are neither named nor whole at first
  THelperWindow postbox_;
  bool is_modified_ = false;
  bool is_behind_ = false;
};

}  // namespace vux::designer
