#pragma once

#include <examples/gallery/Page.h>

namespace vux::gallery {

/// The gallery's window: the list of pages at the side, and the chosen page under its title.
class TGalleryForm : public TForm {
  VUX_CLASS(TGalleryForm, TForm);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TGalleryForm();

  /// An index into Pages().
  void ShowPage(int index);
  TPage* Page() const { return static_cast<TPage*>(page_.Get()); }

 protected:
  void DoCreate() override;

 private:
  void NavigatorChange(TObject* sender);

  TOwned<TComponent> page_;
};

}  // namespace vux::gallery
