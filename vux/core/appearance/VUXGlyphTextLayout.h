#pragma once

#include <vux/core/base/VUXLayoutStyles.h>
#include <vux/core/base/VUXObject.h>

namespace vux {

/// How a glyph and a text stand beside each other, and where the two sit in a control.
class TVUXGlyphTextLayout : public TVUXObject {
  VUX_CLASS(TVUXGlyphTextLayout, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXGlyphTextLayout() = default;

  void Assign(const TPersistent& source) override;

  /// Where the block of glyph and text sits.
  TVUXAlignment Alignment() const { return placement_.alignment; }
  void SetAlignment(TVUXAlignment value) { StoreAndNotify(placement_.alignment, value); }

  /// The side of the glyph on which the text stands.
  TVUXTextArrange AlignText2Glyph() const { return placement_.text_side; }
  void SetAlignText2Glyph(TVUXTextArrange value) { StoreAndNotify(placement_.text_side, value); }

  int OffsetX() const { return placement_.offset_x; }
  void SetOffsetX(int value) { StoreAndNotify(placement_.offset_x, value); }
  int OffsetY() const { return placement_.offset_y; }
  void SetOffsetY(int value) { StoreAndNotify(placement_.offset_y, value); }

  /// The pixels between glyph and text.
  int Spacing() const { return placement_.spacing; }
  void SetSpacing(int value) { StoreAndNotify(placement_.spacing, value); }

 protected:
  explicit TVUXGlyphTextLayout(TVUXAlignment alignment) : placement_{.alignment = alignment} {}

 private:
  struct TPlacement {
    TVUXAlignment alignment = TVUXAlignment::agTopLeft;
    TVUXTextArrange text_side = TVUXTextArrange::taRight;
    int offset_x = 0;
    int offset_y = 0;
    int spacing = 2;
  };

  TPlacement placement_;
};

}  // namespace vux
