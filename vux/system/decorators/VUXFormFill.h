#pragma once

#include <vux/core/appearance/VUXFillObject.h>
#include <vux/system/decorators/VUXCustomFormFill.h>

namespace vux {

/// Fills the client area of its owner form with a brush, a picture or a gradient. A form can have one: a second, at
/// design time, raises VUXEOneInstError.
class TVUXFormFill : public TVUXCustomFormFill {
  VUX_CLASS(TVUXFormFill, TVUXCustomFormFill);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXFormFill() { ForwardChangesOf(fill_object_); }

  TVUXFillObject& FillObject() { return fill_object_; }
  const TVUXFillObject& FillObject() const { return fill_object_; }
  void SetFillObject(const TVUXFillObject& value) { fill_object_.Assign(value); }

  void Loaded() override;
  void GetChange(TObject* sender) override;

 protected:
  void AfterConstruction() override;
  void GetIMLChange(TObject* sender) override;
  bool PaintClientArea(HDC dc) override;

 private:
  void UpdateEraseOnSize();
  void PaintGradient(TCanvas& canvas, const TRect& client);

  TVUXFillObject fill_object_;
  TBitmap gradient_cache_;
  TSystemColors cache_colors_;  ///< Those of the time when the cache was painted, since the gradient may use some.
};

}  // namespace vux
