/*
 * Streams the four lists of Container() as binary properties of the form, and manages the private
 * container of design time.
 */
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/platform/runtime/Filer.h>

namespace vux {

void TVUXContainerCtrl::Describe(TClassBuilder<Self>& type) { type.Publish("About"); }

void TVUXContainerCtrl::AfterConstruction() {
  Base::AfterConstruction();
  if (IsDesigning()) private_container_ = Create<TVUXContainer>(this);
}

void TVUXContainerCtrl::BeforeDestruction() {
  if (private_container_ != nullptr) {
    // The global lists hold copies of the private ones, so they are emptied when the designer's
    // component goes.
    for (TVUXCustomContainer* list : VUXContainer().Lists()) list->Clear();
  }
  Base::BeforeDestruction();
}

void TVUXContainerCtrl::DefineProperties(TFiler& filer) {
  constexpr std::string_view kClassPrefix = "TVUX";
  Base::DefineProperties(filer);
  for (TVUXCustomContainer* list : Container().Lists()) {
    // The property is named after the class: "TVUXBitmapList" gives "BitmapList". An empty list is
    // not written.
    filer.DefineBinaryProperty(
        list->ClassName().substr(kClassPrefix.size()), [list](TStream& stream) { list->LoadFromStream(stream); },
        [list](TStream& stream) { list->SaveToStream(stream); }, !list->Empty());
  }
}

}  // namespace vux
