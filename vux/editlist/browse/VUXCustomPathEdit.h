#pragma once

#include <vux/editlist/browse/VUXCustomBrowseEdit.h>

namespace vux {

/// What the edits for folders and for files share: a path that is too long for the edit can be shown shortened.
class TVUXCustomPathEdit : public TVUXCustomBrowseEdit {
  VUX_CLASS(TVUXCustomPathEdit, TVUXCustomBrowseEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// While the focus is elsewhere, folders give way to an ellipsis in Text until it fits.
  bool MinimizeName() const { return minimize_name_; }
  void SetMinimizeName(bool value);

  void Loaded() override;

 protected:
  std::string FullName() const { return full_name_ ? *full_name_ : Text(); }
  void SetFullName(std::string_view value);

  /// Takes the focus, as the edit does before its dialog. False if a handler has freed it.
  bool FocusForBrowsing();

  void TextReplaced(TVUXTextRange removed, int inserted_length) override;
  void DoEnter() override;
  void DoExit() override;
  void WMSetFocus(TMessage& message) override;

 private:
  void UpdateText();
  void ShowFullName();

  std::optional<std::string> full_name_;  // held while the text is its shortened form
  bool minimize_name_ = false;
};

}  // namespace vux
