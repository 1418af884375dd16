#pragma once

#include <vux/core/base/VUXConst.h>
#include <vux/core/containers/VUXImageListLink.h>

namespace vux {

/// Gives the component class `Root` a picture: the properties ImageList, ListIndex and ImageIndex, and "Internal" for
/// a list of the global container. The descendant's `Describe` calls DeclareImageSource.
template <std::derived_from<TComponent> Root>
class TVUXImageSource : public Root {
 public:
  TVUXCustomImageList* ImageList() const { return image_link_.List(); }
  virtual void SetImageList(TVUXCustomImageList* value) {
    image_link_.SetList(value);
    GetIMLChange(nullptr);
  }

  /// Negative values are ignored.
  int ListIndex() const { return list_index_; }
  virtual void SetListIndex(int value) { UpdateIndex(list_index_, value); }
  int ImageIndex() const { return image_index_; }
  virtual void SetImageIndex(int value) { UpdateIndex(image_index_, value); }

  /// Whether the three name no picture.
  bool IMLEmpty() const { return !image_link_.IsValidItem(list_index_, image_index_); }

  /// Whether the list is one of the global container's, and whether it is any other.
  bool CheckCont() const { return VUXIsGlobalIdent(ImageList()); }
  bool HasControl() const { return image_link_.IsStoredByName(); }

  void DefineProperties(TFiler& filer) override {
    Root::DefineProperties(filer);
    DefineGlobalIdent(filer, IDS_INTERNAL, ImageList(), [this](TVUXCustomImageList* list) { SetImageList(list); });
  }

 protected:
  TVUXImageSource() { image_link_.OnChange = {this, &TVUXImageSource::ImageListChanged}; }

  template <class Class>
  static void DeclareImageSource(TClassBuilder<Class>& type) {
    using Source = TVUXImageSource;
    type.Declare("ImageList", &Source::ImageList, &Source::SetImageList).Stored(&Source::HasControl);
    type.Declare("ListIndex", &Source::ListIndex, &Source::SetListIndex).Default(0);
    type.Declare("ImageIndex", &Source::ImageIndex, &Source::SetImageIndex).Default(0);
  }

  /// The picture may be another now. The sender is the list if that has changed, and null if a property has.
  virtual void GetIMLChange(TObject* /*sender*/) {}

  int list_index_ = 0;
  int image_index_ = 0;

 private:
  void UpdateIndex(int& index, int value) {
    if (value >= 0 && vux::StoreIfChanged(index, value) && ImageList() != nullptr) GetIMLChange(nullptr);
  }

  void ImageListChanged(TObject* sender) {
    if (this->IsDestroying()) return;
    if (sender != nullptr) {
      GetIMLChange(sender);
    } else {
      SetImageList(nullptr);
    }
  }

  TVUXImageListLink image_link_;
};

}  // namespace vux
