/*
 * Gives the pages their common ground: two classes registered for all of them, a borderless look
 * in Tahoma, and labels that code can add.
 */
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

void TPage::AddLabel(TPoint at, std::string_view caption) {
  TLabel& label = *Create<TLabel>(this);
  label.SetParent(this);
  label.SetLeft(at.x);
  label.SetTop(at.y);
  label.SetCaption(caption);
}

}  // namespace vux::gallery
