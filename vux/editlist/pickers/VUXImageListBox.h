#pragma once

#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/pickers/VUXImageItems.h>

namespace vux {

extern template class TVUXImageItems<TVUXCustomListBox>;

/// A list box with a picture beside every item.
class TVUXCustomImageListBox : public TVUXImageItems<TVUXCustomListBox> {
  VUX_CLASS(TVUXCustomImageListBox, TVUXImageItems);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomImageListBox();

  std::string GetStringValue(int index) const override { return TextBeforeDelimiter(index); }

  /// 0 for an item without a picture.
  virtual int GetImageHeight(int index) const { return PictureSize(index).value_or(TSize()).cy; }
  virtual int GetImageWidth(int index) const { return PictureSize(index).value_or(TSize()).cx; }

 protected:
  void GetIMLChange(TObject*) override { RecreateWnd(); }
  void SetMeasuresItems(bool value) override { SetAutoHeight(value); }
  bool HoldsItems() const override { return !IsVirtual(); }
  bool CanEdit() const override { return Base::CanEdit() && !ImagesOnly(); }
  int GetHorzExtent(int index) override;
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override;

 private:
  std::string ShownText(int index) const;
};

class TVUXImageListBox : public TVUXCustomImageListBox {
  VUX_CLASS(TVUXImageListBox, TVUXCustomImageListBox);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
