#pragma once

#include <vux/controls/choices/VUXGroupButton.h>
#include <vux/controls/choices/VUXRadioButton.h>

namespace vux {

/// A group of radio buttons. It declares "ItemIndex".
class TVUXCustomRadioGroup : public TVUXCustomButtonGroup {
  VUX_CLASS(TVUXCustomRadioGroup, TVUXCustomButtonGroup);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomRadioGroup() { SetGlyphTransparent(true); }

  /// The checked item, or -1. Setting it raises no event, and limits it to the items.
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int value);

  void Loaded() override;

 protected:
  /// For a descendant that shows a record's field.
  virtual int GetFieldValue() const { return item_index_; }

  void CreateButton() override;
  void CheckButtons() override;
  void ButtonChanged(int index) override;
  void ValidateItems() override;
  void Dispatch(TMessage& message) override;

 private:
  void CMDialogChar(TMessage& message);

  int item_index_ = -1;
};

class TVUXRadioGroup : public TVUXCustomRadioGroup {
  VUX_CLASS(TVUXRadioGroup, TVUXCustomRadioGroup);
  static void Describe(TClassBuilder<Self>& type);
};

/// A button of a radio group. The group hears its mouse messages first.
class TVUXRadioGroupButton : public TVUXGroupButton<TVUXRadioButton> {
  VUX_CLASS(TVUXRadioGroupButton, TVUXGroupButton);

 protected:
  void AfterConstruction() override;
  bool SharesKeyMessage(UINT msg) const override { return msg == WM_KEYUP || Base::SharesKeyMessage(msg); }
  void Dispatch(TMessage& message) override;
  void DblClick() override;

 private:
  void CompleteChoice();
};

}  // namespace vux
