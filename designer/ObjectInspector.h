#pragma once

#include <vux/platform/ide/Designer.h>
#include <vux/platform/windowing/CustomControl.h>

namespace vux {
class TComboBox;
}

namespace vux::designer {

class TPropertyGrid;
class TTabStrip;

/// The list of the form's components, the tabs of the views, and the grid with the selection's properties.
class TObjectInspector : public TCustomControl {
 public:
  TPropertyGrid& Grid() const { return *grid_; }
  TTabStrip& Tabs() const { return *tabs_; }

  void SetDesigner(IDesigner* value);
  void SelectionChanged();
  void FormChanged();

  /// Fires as the list of the component box is about to drop down.
  TNotifyEvent OnListDropDown;

 protected:
  void AfterConstruction() override;

 private:
  void ListComponents();
  void ChooserChange(TObject* sender);

  TWeakRef<IDesigner> designer_;
  TDesignerSelections listed_;  // what the chooser's lines stand for
  TComboBox* chooser_ = nullptr;
  TTabStrip* tabs_ = nullptr;
  TPropertyGrid* grid_ = nullptr;
};

}  // namespace vux::designer
