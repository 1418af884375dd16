/*
 * Gives an edit its browse button and runs the steps of a click: the event before, the
 * descendant's dialog, the event after.
 */
#include <vux/editlist/browse/VUXCustomBrowseEdit.h>

namespace vux {
namespace {

constexpr int kButtonWidth = 18;

}  // namespace

void TVUXCustomBrowseEdit::Describe(TClassBuilder<Self>& type) {
  type.Publish(kSingleLineEditProperties);
  type.Publish("CustomButtonWidth").Default(kButtonWidth);
  type.Publish("Text");
  type.Publish("OnBeforeBrowse", &Self::OnBeforeBrowse);
  type.Publish("OnBrowse", &Self::OnBrowse);
}

void TVUXCustomBrowseEdit::AfterConstruction() {
  Base::AfterConstruction();
  // This becomes button 0, the one that SetBrowseGlyph and Loaded rely on.
  CustomButtons().Add().OnClick = {this, &Self::DoOnBrowseClick};
  SetCustomButtonWidth(kButtonWidth);
}

void TVUXCustomBrowseEdit::Loaded() {
  // A form brings its own buttons, but cannot name the edit's handler.
  if (CustomButtons().Count() > 0 && !CustomButtons()[0].OnClick) {
    // Only an empty handler is filled in, so one that was set already stays.
    CustomButtons()[0].OnClick = {this, &Self::DoOnBrowseClick};
  }
  Base::Loaded();
}

void TVUXCustomBrowseEdit::DoOnBrowseClick(TObject*, int) {
  const TLifeGuard alive(this);
  OnBeforeBrowse(this);
  if (alive) DoBrowse();
  // Either earlier step may have freed the edit, so the guard is asked again.
  if (alive) OnBrowse(this);
}

}  // namespace vux
