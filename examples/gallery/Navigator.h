#pragma once

#include <vux/platform/windowing/CustomControl.h>

#include <string>
#include <vector>

namespace vux::gallery {

/// The list at the gallery's side, from which a page is chosen with the mouse or the arrow keys.
class TNavigator : public TCustomControl {
  VUX_CLASS(TNavigator, TCustomControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TNavigator();

  void Add(std::string_view title);

  /// -1 at first. An index that the list does not have is ignored.
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int value);

  TNotifyEvent OnChange;

 protected:
  void Dispatch(TMessage& message) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void Paint() override;

 private:
  int Count() const { return static_cast<int>(titles_.size()); }
  int RowHeight() const;
  void PaintRow(int index);
  void SetHotIndex(int value);

  std::vector<std::string> titles_;
  int item_index_ = -1;
  int hot_index_ = -1;
};

}  // namespace vux::gallery
