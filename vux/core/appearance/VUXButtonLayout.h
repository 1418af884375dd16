#pragma once

#include <vux/core/appearance/VUXGlyphTextLayout.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// The layout of a button: centred at first, and with a drop-down arrow if wanted.
class TVUXButtonLayout : public TVUXGlyphTextLayout {
  VUX_CLASS(TVUXButtonLayout, TVUXGlyphTextLayout);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXButtonLayout() : TVUXGlyphTextLayout(TVUXAlignment::agCenter) {}

  /// A plain TVUXGlyphTextLayout leaves the arrow as it is.
  void Assign(const TPersistent& source) override;

  bool Arrow() const { return arrow_.shown; }
  void SetArrow(bool value) { StoreAndNotify(arrow_.shown, value); }
  TColor ArrowColor() const { return arrow_.color; }
  void SetArrowColor(TColor value) { StoreAndNotify(arrow_.color, value); }

  /// The pixels between the arrow and what it stands beside.
  int ArrowIndent() const { return arrow_.indent; }
  void SetArrowIndent(int value) { StoreAndNotify(arrow_.indent, value); }
  TVUXArrowPosition ArrowPosition() const { return arrow_.position; }
  void SetArrowPosition(TVUXArrowPosition value) { StoreAndNotify(arrow_.position, value); }

  /// The arrow's height; its width is one less than twice that.
  std::uint8_t ArrowSize() const { return arrow_.size; }
  void SetArrowSize(std::uint8_t value) { StoreAndNotify(arrow_.size, value); }

 private:
  struct TArrow {
    bool shown = false;
    TVUXArrowPosition position = TVUXArrowPosition::apRightText;
    std::uint8_t size = 3;
    TColor color = clBlack;
    int indent = 3;
  };

  TArrow arrow_;
};

}  // namespace vux
