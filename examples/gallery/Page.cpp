#include <examples/gallery/Page.h>

#include <examples/gallery/Heading.h>
#include <vux/platform/stock/Label.h>

namespace vux::gallery {

TPage::TPage() {
  RegisterClasses<THeading, TLabel>();
  SetBorderStyle(TFormBorderStyle::bsNone);
  Font().SetName("Tahoma");
  Font().SetHeight(-11);
}

void TPage::Describe(TClassBuilder<Self>&) {}

}  // namespace vux::gallery
