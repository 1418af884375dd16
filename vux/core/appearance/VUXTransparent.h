#pragma once

#include <vux/core/base/VUXFillStyles.h>
#include <vux/core/base/VUXObject.h>
#include <vux/platform/graphics/Color.h>

namespace vux {

/// How an image is made transparent.
class TVUXTransparent : public TVUXObject {
  VUX_CLASS(TVUXTransparent, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  /// The colour that is left out.
  TColor Color() const { return color_; }
  void SetColor(TColor value) { StoreAndNotify(color_, value); }
  TVUXTransparentMode Mode() const { return mode_; }
  void SetMode(TVUXTransparentMode value) { StoreAndNotify(mode_, value); }

  /// Whether the background behind the control has to be restored.
  bool GetTransparent() const;

 private:
  TColor color_ = clBtnFace;
  TVUXTransparentMode mode_ = TVUXTransparentMode::tpNone;
};

}  // namespace vux
