#pragma once

#include <designer/FormDesigner.h>

#include <memory>

namespace vux {
class TMenuItem;
}

namespace vux::designer {

class TObjectInspector;
class TPaletteBar;

/// The designer's window: menu, palette and inspector round a workspace over which the one open form floats.
class TMainWindow : public TForm {
  VUX_CLASS(TMainWindow, TForm);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// There is one from the first `NewForm` or `OpenForm` on.
  TFormDesigner& FormDesigner() const { return *designer_; }
  TPaletteBar& Palette() const { return *palette_; }
  TObjectInspector& Inspector() const { return *inspector_; }

  /// Both ask about unsaved changes first. A file that cannot be read raises and leaves the open form as it is.
  void NewForm();
  void OpenForm(std::string_view file_name);

  /// False when the user has cancelled.
  bool Save();
  bool SaveAs();

  /// Replaces the items of `menu` by the verbs of the selected component and the designer's own commands.
  void FillComponentMenu(TMenuItem& menu);

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Dispatch(TMessage& message) override;

 private:
  bool MayCloseForm();
  void Install(std::unique_ptr<TFormDesigner> designer);
  void MoveIntoWorkspace(TForm& form) const;
  void PlaceInCenter(const TClass& type);
  void Restack(bool to_front);
  void KeepOwnedWindowsInFront();
  void FormChanged();
  void ToolChanged();
  void Say(std::string_view text);

  void FormCloseQuery(TObject* sender, bool& can_close);
  void NewClick(TObject*) { NewForm(); }
  void OpenClick(TObject* sender);
  void SaveClick(TObject*) { Save(); }
  void SaveAsClick(TObject*) { SaveAs(); }
  void ExitClick(TObject*) { Close(); }
  void ComponentMenuClick(TObject* sender);

  std::unique_ptr<TFormDesigner> designer_;
  TPaletteBar* palette_ = nullptr;
  TObjectInspector* inspector_ = nullptr;
};

}  // namespace vux::designer
