#pragma once

#include <vux/core/appearance/VUXFillObject.h>

namespace vux {

VUX_ENUM(TVUXMarginAlignment, maLeft, maRight);

/// A strip beside a memo's text, for the application's row numbers or marks.
class TVUXMarginObject : public TVUXObject {
  VUX_CLASS(TVUXMarginObject, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXMarginObject() { ForwardChangesOf(fill_object_); }

  void Assign(const TPersistent& source) override;

  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }

  /// With 0 there is no strip.
  int Width() const { return width_; }
  void SetWidth(int value) { StoreAndNotify(width_, value); }
  TVUXMarginAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXMarginAlignment value) { StoreAndNotify(alignment_, value); }

 private:
  TVUXFillObject fill_object_;
  int width_ = 0;
  TVUXMarginAlignment alignment_ = TVUXMarginAlignment::maLeft;
};

}  // namespace vux
