#pragma once

#include <vux/platform/windowing/Form.h>

#include <string_view>
#include <vector>

namespace vux {

/// The base of the editor dialogs: a form that is laid out by a text form beside its source.
///
///     constexpr std::string_view kLayout =
///     #include <vux/design/texts/VUXMaskEditDlg.form.inc>
///         ;
///     TVUXfrmMaskEditDlg::TVUXfrmMaskEditDlg() : TVUXEditorDialog(kLayout) {}
///
/// The layout may use every class of the library and the dialog's published handlers. It is loaded, and its components
/// can be reached with `Get`, once a descendant's `AfterConstruction` has called the base. Unless the layout says
/// otherwise, the form is centred on the screen, has a dialog's border and shows hints.
class TVUXEditorDialog : public TForm {
  VUX_CLASS(TVUXEditorDialog, TForm);

 public:
  /// Shows the dialog modally. True for OK.
  bool Execute() { return ShowModal() == mrOk; }

  /// Lets the layout's form styler give way to the system's own caption gradient.
  void RespectSystemGradient();

 protected:
  /// `layout` must outlive the dialog.
  explicit TVUXEditorDialog(std::string_view layout) : layout_(layout) {}

  void AfterConstruction() override;

  /// The dialog's components of one class, in the order of the layout.
  template <class T>
  std::vector<T*> ComponentsOf() const {
    std::vector<T*> found;
    for (int index = 0; index < ComponentCount(); ++index) {
      if (auto* component = dynamic_cast<T*>(Components(index))) found.push_back(component);
    }
    return found;
  }

 private:
  std::string_view layout_;
};

}  // namespace vux
