#pragma once

#include <vux/controls/panels/VUXCustomPanelFill.h>
#include <vux/core/base/VUXButtonStyles.h>
#include <vux/editlist/edits/VUXSpecialButtons.h>

namespace vux {

using TVUXBtnClickEvent = TEvent<void(TObject* sender, TObject* button, int index)>;

/// A grid of equal buttons. It has as many columns as its width holds, and then takes the size of the grid.
class TVUXButtonPanel : public TVUXCustomPanelFill, public TVUXSpecialButtonsHost {
  VUX_CLASS(TVUXButtonPanel, TVUXCustomPanelFill);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXButtonPanel();

  TVUXSpecialButtons& Buttons() { return buttons_; }
  const TVUXSpecialButtons& Buttons() const { return buttons_; }
  void SetButtons(const TVUXSpecialButtons& value) { buttons_.Assign(value); }

  /// Returns the new button's index.
  int AddButton() { return buttons_.Add().Index(); }
  TVUXSpecialButton& InsertButton(int index) { return buttons_.Insert(index); }

  int ButtonWidth() const { return button_width_; }
  /// A width below 1 is ignored.
  void SetButtonWidth(int value);
  int ButtonHeight() const { return button_height_; }
  void SetButtonHeight(int value) { StoreAndNotify(button_height_, value); }
  TVUXUserButtonStyle ButtonStyle() const { return button_style_; }
  void SetButtonStyle(TVUXUserButtonStyle value);

  /// Lays the grid out.
  void SetBorders();

  void GetChange(TObject* sender) override;
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;
  /// None: the buttons are stored by their collection.
  void GetChildren(const TGetChildProc&, TComponent*) override {}

  /// While it is assigned, it gets the user's clicks in place of the items.
  TVUXBtnClickEvent OnButtonClick;

 protected:
  void AfterConstruction() override;
  bool GetEmpty() const override { return buttons_.Count() == 0; }
  void ButtonsChanged() override { SetBorders(); }
  bool TakeClick(TObject* button, int index) override;

 private:
  TVUXSpecialButtons buttons_{*this, true};
  int button_width_ = 20;
  int button_height_ = 20;
  TVUXUserButtonStyle button_style_ = TVUXUserButtonStyle::ubsAutoDetect;
  bool is_laying_out_ = false;
};

}  // namespace vux
