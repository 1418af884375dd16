/*
 * Shows check boxes, radio buttons and their groups, and names in the Status label the group and
 * the item that changed last.
 */
#include <examples/gallery/Page.h>
#include <vux/controls/choices/VUXCheckGroup.h>
#include <vux/controls/choices/VUXRadioGroup.h>
#include <vux/platform/stock/Label.h>

namespace vux::gallery {

class TChoicesPage : public TPage {
  VUX_CLASS(TChoicesPage, TPage);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TChoicesPage() { RegisterClasses<TLabel, TVUXCheckBox, TVUXCheckGroup, TVUXRadioButton, TVUXRadioGroup>(); }

 private:
  void GroupChange(TObject* sender, int index) {
    // Works for every group with this base class; another kind of sender makes the cast throw
    // std::bad_cast.
    const auto& group = dynamic_cast<const TVUXCustomButtonGroup&>(*sender);
    Get<TLabel>("Status").SetCaption(group.Name() + " was changed by " + group.Items()[index] + ".");
  }
};

void TChoicesPage::Describe(TClassBuilder<Self>& type) { type.Handler("GroupChange", &Self::GroupChange); }

template TClass PageClass<TChoicesPage>();

}  // namespace vux::gallery
