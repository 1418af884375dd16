#pragma once

#include <examples/gallery/Pages.h>
#include <vux/platform/windowing/Form.h>

namespace vux::gallery {

/// The base of the gallery's pages: a form without a frame, which the gallery shows inside its own.
class TPage : public TForm {
  VUX_CLASS(TPage, TForm);

 public:
  TPage();
};

template <class Page>
TClass PageClass() {
  return TClass::Of<Page>();
}

}  // namespace vux::gallery
