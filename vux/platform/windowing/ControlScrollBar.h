#pragma once

#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Persistent.h>
#include <vux/platform/windowing/Messages.h>

namespace vux {

class TScrollingWinControl;

VUX_ENUM(TScrollBarKind, sbHorizontal, sbVertical);
VUX_ENUM(TScrollBarStyle, ssRegular, ssFlat, ssHotTrack);

/// One of the two scroll bars in the border of a form or a scroll box. All measures are pixels.
class TControlScrollBar : public TPersistent {
  VUX_CLASS(TControlScrollBar, TPersistent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind) : control_(control), kind_(kind) {}

  void Assign(const TPersistent& source) override;
  TPersistent* GetOwner() const override;

  TScrollBarKind Kind() const { return kind_; }

  /// The length of the area that is scrolled over. Setting it turns the control's AutoScroll off.
  int Range() const { return range_; }
  void SetRange(int value);

  /// How far the contents are scrolled; kept between 0 and what the range leaves over.
  int Position() const { return position_; }
  void SetPosition(int value);
  int ScrollPos() const { return visible_ ? position_ : 0; }

  /// The step of an arrow button.
  int Increment() const { return increment_; }
  void SetIncrement(int value);

  /// The room that AutoScroll and ScrollInView leave beside a control.
  int Margin() const { return margin_; }
  void SetMargin(int value);

  /// Whether an arrow button scrolls by a tenth of the page in place of Increment.
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool value) { smooth_ = value; }

  /// Whether the contents follow while the thumb is dragged.
  bool Tracking() const { return tracking_; }
  void SetTracking(bool value) { tracking_ = value; }

  /// Whether the bar may appear, which it does when the range exceeds the client area.
  bool Visible() const { return visible_; }
  void SetVisible(bool value);

  /// Whether the window has the bar just now.
  bool IsScrollBarVisible() const;

  // Stored for the sake of form files: the bar always has the system's look.
  int ButtonSize() const { return button_size_; }
  void SetButtonSize(int value) { button_size_ = value; }
  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  bool ParentColor() const { return parent_color_; }
  void SetParentColor(bool value) { parent_color_ = value; }
  int Size() const { return size_; }
  void SetSize(int value) { size_ = value; }
  TScrollBarStyle Style() const { return style_; }
  void SetStyle(TScrollBarStyle value) { style_ = value; }
  int ThumbSize() const { return thumb_size_; }
  void SetThumbSize(int value) { thumb_size_ = value; }

 private:
  friend class TScrollingWinControl;

  bool IsHorizontal() const { return kind_ == TScrollBarKind::sbHorizontal; }
  int BarCode() const { return IsHorizontal() ? SB_HORZ : SB_VERT; }
  int Along(TPoint point) const { return IsHorizontal() ? point.x : point.y; }
  bool IsRangeStored() const;

  /// What the bar takes from the client area when it appears.
  int Thickness() const;
  bool IsNeededFor(int page) const { return visible_ && range_ > page; }
  int RangeOfChildren() const;
  void ApplyPage(int page);
  int ThumbPosition(const TMessage& message) const;
  void HandleScroll(const TMessage& message);
  void MoveBy(int distance);
  void Reveal(int start, int end);

  TScrollingWinControl& control_;
  TScrollBarKind kind_;
  int range_ = 0;
  int position_ = 0;
  int page_ = 0;
  int increment_ = 8;
  int margin_ = 0;
  int button_size_ = 0;
  int size_ = 0;
  int thumb_size_ = 0;
  TColor color_ = clBtnHighlight;
  TScrollBarStyle style_ = TScrollBarStyle::ssRegular;
  bool parent_color_ = true;
  bool smooth_ = false;
  bool tracking_ = false;
  bool visible_ = true;
};

}  // namespace vux
