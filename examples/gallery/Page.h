#pragma once

#include <examples/gallery/Pages.h>
#include <vux/platform/windowing/Form.h>

namespace vux::gallery {

/// The base of the gallery's pages: a form without a frame, which the gallery shows inside its own.
class TPage : public TForm {
  VUX_CLASS(TPage, TForm);

 public:
  TPage();

  /// The dialogs that belong in the screenshots. The one named "Tips" opens with a click on "TipsButton".
  virtual std::vector<std::string> DialogNames() const { return {}; }

 protected:
  void AddLabel(TPoint at, std::string_view caption);
};

template <class Page>
TClass PageClass() {
  return TClass::Of<Page>();
}

}  // namespace vux::gallery
