#pragma once

#include <vux/core/appearance/VUXBitmapEffectObject.h>
#include <vux/core/containers/VUXImageSource.h>

namespace vux {

/// Gives a TVUXLibraryControl a picture from an image list, and effects for its background. A change of either comes
/// to GetChange.
template <class Root>
class TVUXPictured : public TVUXImageSource<Root> {
 public:
  TVUXBitmapEffectObject& BackFX() { return back_fx_; }
  const TVUXBitmapEffectObject& BackFX() const { return back_fx_; }
  void SetBackFX(const TVUXBitmapEffectObject& value) { back_fx_.Assign(value); }

  void Loaded() override {
    TVUXImageSource<Root>::Loaded();
    // The images of such a list belong to other components, which may have been read after this one.
    if (VUXIsCollectionImageList(this->ImageList())) GetIMLChange(nullptr);
  }

 protected:
  TVUXPictured() { this->ForwardChangesOf(back_fx_); }

  template <class Class>
  static void DeclarePictured(TClassBuilder<Class>& type) {
    TVUXImageSource<Root>::DeclareImageSource(type);
    type.Declare("BackFX", &TVUXPictured::BackFX);
  }

  void GetIMLChange(TObject* sender) override { this->GetChange(sender); }

 private:
  TVUXBitmapEffectObject back_fx_;
};

}  // namespace vux
