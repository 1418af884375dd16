#pragma once

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/editlist/combos/VUXComboBox.h>
#include <vux/editlist/pickers/VUXImageItems.h>

namespace vux {

extern template class TVUXImageItems<TVUXCustomComboBox>;

/// A combo box with a picture beside every item.
class TVUXCustomImageComboBox : public TVUXImageItems<TVUXCustomComboBox> {
  VUX_CLASS(TVUXCustomImageComboBox, TVUXImageItems);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomImageComboBox();

  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);

  /// The part of an item before the delimiter; empty for an item that there is not.
  std::string GetStringValue(int index) const { return TextBeforeDelimiter(index); }

 protected:
  void GetIMLChange(TObject* sender) override;
  void SetMeasuresItems(bool value) override { SetStyle(value ? csOwnerDrawVariable : csOwnerDrawFixed); }
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;

  /// For a descendant that is bound to data: the item that a painted copy shows.
  virtual int GetFieldValue() const { return -1; }
  /// The text that is measured and shown for an item.
  virtual std::string GetItemString(int index) const;

 private:
  TVUX3DCaption font_3d_;
  bool multi_line_ = false;
};

class TVUXImageComboBox : public TVUXCustomImageComboBox {
  VUX_CLASS(TVUXImageComboBox, TVUXCustomImageComboBox);
};

}  // namespace vux
