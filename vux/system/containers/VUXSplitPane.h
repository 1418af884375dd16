#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/stock/ScrollBox.h>

namespace vux {

/// One pane of a split control, which owns and places it.
class TVUXSplitPane : public TScrollBox {
  VUX_CLASS(TVUXSplitPane, TScrollBox);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXSplitPane();

  void ReadState(TReader& reader) override;
};

/// The settings of a pane, as its split control publishes them.
class TVUXPaneInfo : public TVUXObject {
  VUX_CLASS(TVUXPaneInfo, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  bool AutoScroll() const { return auto_scroll_; }
  void SetAutoScroll(bool value) { StoreAndNotify(auto_scroll_, value); }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { StoreAndNotify(color_, value); }

  /// Where the pane lies, with its frame. Setting it does not notify.
  const TRect& Rect() const { return rect_; }
  void SetRect(const TRect& value) { rect_ = value; }

  /// Takes the pane's settings, without notifying.
  void ReadFrom(const TVUXSplitPane& pane);
  void ApplyTo(TVUXSplitPane& pane) const;

 private:
  TRect rect_{0, 1, 0, 1};
  TColor color_ = clBtnFace;
  bool auto_scroll_ = true;
};

}  // namespace vux
