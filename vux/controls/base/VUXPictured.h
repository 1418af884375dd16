#pragma once

#include <vux/core/appearance/VUXBitmapEffectObject.h>
#include <vux/core/containers/VUXImageSource.h>

#include <memory>

namespace vux {

/// Gives a TVUXLibraryControl a picture from an image list, and effects for its background. A change of either comes
/// to GetChange.
///
/// Few controls apply an effect, so the effects are made when something first asks for them; until then none is on
/// and nothing is buffered.
template <class Root>
class TVUXPictured : public TVUXImageSource<Root> {
 public:
  TVUXBitmapEffectObject& BackFX() {
    if (!back_fx_) {
      back_fx_ = std::make_unique<TVUXBitmapEffectObject>();
      this->ForwardChangesOf(*back_fx_);
    }
    return *back_fx_;
  }
  const TVUXBitmapEffectObject& BackFX() const { return const_cast<TVUXPictured*>(this)->BackFX(); }
  void SetBackFX(const TVUXBitmapEffectObject& value) { BackFX().Assign(value); }

  void Loaded() override {
    TVUXImageSource<Root>::Loaded();
    // The images of such a list belong to other components, which may have been read after this one.
    if (VUXIsCollectionImageList(this->ImageList())) GetIMLChange(nullptr);
  }

 protected:
  TVUXPictured() = default;

  template <class Class>
  static void DeclarePictured(TClassBuilder<Class>& type) {
    TVUXImageSource<Root>::DeclareImageSource(type);
    type.Declare("BackFX", &TVUXPictured::BackFX);
  }

  void GetIMLChange(TObject* sender) override { this->GetChange(sender); }

  // These leave the effects unmade where they have not been.

  /// Whether an effect other than Monochrome is on.
  bool BackFXEnabled() const { return back_fx_ && back_fx_->Enabled(); }
  /// Whether `sender` is the effects object.
  bool IsBackFX(const TObject* sender) const { return sender != nullptr && sender == back_fx_.get(); }
  /// Applies the effects to the whole bitmap.
  void DrawBackFX(TBitmap& bitmap) {
    if (back_fx_) back_fx_->Draw(bitmap);
  }
  /// Applies them to a bitmap that holds only the part `part` of a picture of the size `whole`.
  void DrawBackFX(TBitmap& bitmap, const TRect& part, TSize whole) {
    if (back_fx_) back_fx_->DrawPart(bitmap, part, whole);
  }
  void DestroyBackFXBuffer() {
    if (back_fx_) back_fx_->DestroyBuffer();
  }

 private:
  std::unique_ptr<TVUXBitmapEffectObject> back_fx_;
};

}  // namespace vux
