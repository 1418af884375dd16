#pragma once

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/ImageList.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

VUX_ENUM(TTabPosition, tpTop, tpBottom, tpLeft, tpRight);
VUX_ENUM(TTabStyle, tsTabs, tsButtons, tsFlatButtons);

class TCustomTabControl;

using TDrawTabEvent = TEvent<void(TCustomTabControl* control, int tab_index, const TRect& rect, bool active)>;
/// `image_index` starts as the tab's own index.
using TTabGetImageEvent = TEvent<void(TObject* sender, int tab_index, int& image_index)>;

/// The system's row of tabs, round an area in which its children are aligned.
class TCustomTabControl : public TWinControl {
  VUX_CLASS(TCustomTabControl, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TCustomTabControl();

  TStrings& Tabs() { return tabs_; }
  /// -1 for none, as any index beyond the tabs becomes. Setting it raises no event.
  int TabIndex() const { return tab_index_; }
  void SetTabIndex(int value);

  /// The area beside the tabs; without a window, the whole client area.
  TRect DisplayRect() const;

  bool HotTrack() const { return hot_track_; }
  void SetHotTrack(bool value) { UpdateWindowStyle(hot_track_, value); }
  /// Tabs at a side, and ScrollOpposite, have several rows whatever this says.
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value) { UpdateWindowStyle(multi_line_, value); }
  bool MultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool value) { UpdateWindowStyle(multi_select_, value); }
  bool OwnerDraw() const { return owner_draw_; }
  void SetOwnerDraw(bool value) { UpdateWindowStyle(owner_draw_, value); }
  bool RaggedRight() const { return ragged_right_; }
  void SetRaggedRight(bool value) { UpdateWindowStyle(ragged_right_, value); }
  bool ScrollOpposite() const { return scroll_opposite_; }
  void SetScrollOpposite(bool value) { UpdateWindowStyle(scroll_opposite_, value); }
  TTabStyle Style() const { return style_; }
  void SetStyle(TTabStyle value) { UpdateWindowStyle(style_, value); }
  TTabPosition TabPosition() const { return tab_position_; }
  void SetTabPosition(TTabPosition value) { UpdateWindowStyle(tab_position_, value); }

  /// 0 lets the text decide.
  std::int16_t TabHeight() const { return tab_height_; }
  void SetTabHeight(std::int16_t value) { UpdateWindowStyle(tab_height_, value); }
  std::int16_t TabWidth() const { return tab_width_; }
  void SetTabWidth(std::int16_t value) { UpdateWindowStyle(tab_width_, value); }

  TCustomImageList* Images() const { return images_link_.Sender(); }
  void SetImages(TCustomImageList* value);

  /// For OnDrawTab.
  TCanvas& Canvas() { return canvas_; }

  /// The user has chosen another tab.
  TNotifyEvent OnChange;
  TDrawTabEvent OnDrawTab;
  TTabGetImageEvent OnGetImageIndex;

  void Notification(TComponent* component, TOperation operation) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  void AdjustClientRect(TRect& rect) override { rect = DisplayRect(); }

  /// Asked before the user's choice takes effect.
  virtual bool CanChange() { return true; }
  virtual void Change() { OnChange(this); }

 private:
  template <class T>
  void UpdateWindowStyle(T& field, T value) {
    if (vux::StoreIfChanged(field, value)) RecreateWnd();
  }

  DWORD TabStyles() const;
  void SendTabs(TObject* sender = nullptr);
  void CNNotify(TMessage& message);
  void CNDrawItem(const DRAWITEMSTRUCT& item);
  bool SelectByAccelerator(WORD character);

  TStringList tabs_;
  TChangeLink images_link_;
  TCanvas canvas_;
  int tab_index_ = -1;
  std::int16_t tab_height_ = 0;
  std::int16_t tab_width_ = 0;
  TTabStyle style_ = TTabStyle::tsTabs;
  TTabPosition tab_position_ = TTabPosition::tpTop;
  bool hot_track_ = false;
  bool multi_line_ = false;
  bool multi_select_ = false;
  bool owner_draw_ = false;
  bool ragged_right_ = false;
  bool scroll_opposite_ = false;
};

}  // namespace vux
