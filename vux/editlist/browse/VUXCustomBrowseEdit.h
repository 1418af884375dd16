#pragma once

#include <vux/editlist/edits/VUXCustomEdit.h>

namespace vux {

/// An edit with a button that opens a dialog, whose result becomes the text.
class TVUXCustomBrowseEdit : public TVUXCustomEdit {
  VUX_CLASS(TVUXCustomBrowseEdit, TVUXCustomEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Loaded() override;

  TNotifyEvent OnBeforeBrowse;
  /// After the dialog, confirmed or not.
  TNotifyEvent OnBrowse;

 protected:
  void AfterConstruction() override;

  /// Runs the dialog.
  virtual void DoBrowse() {}
  void DoOnBrowseClick(TObject* sender, int index);

  /// For a descendant's AfterConstruction.
  void SetBrowseGlyph(const TBitmap& glyph) { CustomButtons()[0].SetGlyph(glyph); }
};

}  // namespace vux
