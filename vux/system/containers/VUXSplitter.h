#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/core/base/VUXPropertyTypes.h>
#include <vux/platform/graphics/Color.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

/// How a bar lies: a vertical one divides left from right.
VUX_ENUM(TVUXSplitDirection, sdHorizontal, sdVertical);

using TVUXSplitWidth = int;
inline constexpr TTypeInfo kSplitWidthType = IntegerRangeType("TVUXSplitWidth", 0, 20);

/// A bar between the panes of a split control.
class TVUXCustomSplitter : public TVUXObject {
  VUX_CLASS(TVUXCustomSplitter, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Leaves Width as it is.
  void Assign(const TPersistent& source) override;

  TColor Color() const { return color_; }
  void SetColor(TColor value) { StoreAndNotify(color_, value); }
  TVUXSplitDirection Direction() const { return direction_; }
  void SetDirection(TVUXSplitDirection value) { StoreAndNotify(direction_, value); }
  bool IsVertical() const { return direction_ == TVUXSplitDirection::sdVertical; }

  /// The smallest sizes of the pane before the bar and of the pane after it.
  int Min() const { return min_; }
  void SetMin(int value) { StoreAndNotify(min_, value); }
  int Max() const { return max_; }
  void SetMax(int value) { StoreAndNotify(max_, value); }

  int Position() const { return position_; }
  void SetPosition(int value) { StoreAndNotify(position_, value); }
  TVUXSplitWidth Width() const { return width_; }
  void SetWidth(TVUXSplitWidth value);

  // For the split control. None of these notifies.

  const TRect& Bar() const { return bar_; }

  /// Lays the bar across `strip`, lowering Max, Min and Position for good where they do not fit into it.
  void Fit(const TRect& strip);
  /// Turns this bar at right angles to the other.
  void Cross(const TVUXCustomSplitter& other);
  /// Moves the bar, but not Position, as far as its limits allow. Returns the part of `wish` that it has not followed.
  TPoint Drag(TPoint wish);
  /// Takes Position from where the bar has been dragged.
  void Drop() { position_ = IsVertical() ? bar_.left : bar_.top; }

 private:
  TColor color_ = clBtnFace;
  TVUXSplitDirection direction_ = TVUXSplitDirection::sdVertical;
  int min_ = 0;
  int max_ = 0;
  int position_ = 50;
  TVUXSplitWidth width_ = 3;
  TRect bar_;
  TRect area_;  // in which the bar may move
};

/// The bar whose direction the others follow.
class TVUXMainSplitter : public TVUXCustomSplitter {
  VUX_CLASS(TVUXMainSplitter, TVUXCustomSplitter);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
