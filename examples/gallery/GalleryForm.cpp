#include <examples/gallery/GalleryForm.h>

#include <examples/gallery/Navigator.h>
#include <examples/gallery/Page.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/Panel.h>

namespace vux::gallery {

TGalleryForm::TGalleryForm() { RegisterClasses<TLabel, TNavigator, TPanel>(); }

void TGalleryForm::Describe(TClassBuilder<Self>& type) { type.Handler("NavigatorChange", &Self::NavigatorChange); }

void TGalleryForm::DoCreate() {
  Base::DoCreate();
  for (const TPageInfo& page : Pages()) Get<TNavigator>("Navigator").Add(page.title);
}

void TGalleryForm::ShowPage(int index) { Get<TNavigator>("Navigator").SetItemIndex(index); }

/// Only the page that is seen exists, so that the timers and hooks of the others are out of the way.
void TGalleryForm::NavigatorChange(TObject*) {
  const TPageInfo& info = Pages()[Get<TNavigator>("Navigator").ItemIndex()];
  Get<TLabel>("Title").SetCaption(info.title);
  Get<TLabel>("Summary").SetCaption(info.summary);

  page_.Reset();
  page_.Reset(Create(info.page_class(), this));
  auto& page = static_cast<TPage&>(*page_);
  page.SetParent(&Get<TPanel>("Stage"));
  page.SetAlign(alClient);
  page.SetVisible(true);
}

}  // namespace vux::gallery
