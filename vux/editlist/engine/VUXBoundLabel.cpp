// The label of an edit, and the edit's side of their bond.

#include <vux/editlist/engine/VUXBoundLabel.h>

#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/platform/runtime/Text.h>

namespace vux {
namespace {

TPoint LabelOrigin(TLabelPosition position, const TRect& edit, TSize label, int spacing) {
  const int centered_top = edit.top + (edit.Height() - label.cy) / 2;
  switch (position) {
    case TLabelPosition::lpAbove:
      return {edit.left, edit.top - label.cy - spacing};
    case TLabelPosition::lpBelow:
      return {edit.left, edit.bottom + spacing};
    case TLabelPosition::lpLeft:
      return {edit.left - label.cx - spacing, centered_top};
    case TLabelPosition::lpRight:
      break;
  }
  return {edit.right + spacing, centered_top};
}

}  // namespace

void TVUXBoundLabel::Describe(TClassBuilder<Self>& type) {
  type.Publish("Left", &Self::Left);
  type.Publish("Top", &Self::Top);
  type.Publish("Transparent").Default(true);
}

void TVUXBoundLabel::AfterConstruction() {
  Base::AfterConstruction();
  SetName("SubLabel");
  SetSubComponent(true);
  SetTransparent(true);
  if (Owner() != nullptr) SetCaption(Owner()->Name());
}

void TVUXBoundLabel::CorrectBounds() {
  Base::CorrectBounds();
  if (auto* edit = dynamic_cast<TVUXBaseEdit*>(Owner())) edit->PlaceLabel();
}

void TVUXBaseEdit::SetHasLabel(bool value) {
  if (value == HasLabel()) return;
  if (!value) return label_->Free();
  label_ = Create<TVUXBoundLabel>(this);
  label_->SetFocusControl(this);
  label_->SetParent(Parent());
  UpdateLabel();
  PlaceLabel();
}

void TVUXBaseEdit::SetLabelPosition(TLabelPosition value) {
  if (!label_) return;
  label_position_ = value;
  PlaceLabel();
}

void TVUXBaseEdit::SetLabelSpacing(int value) {
  label_spacing_ = value;
  PlaceLabel();
}

void TVUXBaseEdit::SetParent(TWinControl* parent) {
  const TLifeGuard alive(this);
  Base::SetParent(parent);
  if (!alive || !label_ || IsDestroying()) return;
  label_->SetParent(parent);
  UpdateLabel();
}

void TVUXBaseEdit::SetName(std::string_view name) {
  const std::string old_name = Name();
  const TLifeGuard alive(this);
  Base::SetName(name);
  if (!alive || !IsDesigning() || IsLoading()) return;
  if (label_ && (label_->Caption().empty() || SameText(label_->Caption(), old_name))) label_->SetCaption(Name());
  SetText({});
}

void TVUXBaseEdit::PlaceLabel() {
  if (!label_) return;
  const TSize size = label_->BoundsRect().Size();
  label_->SetBoundsRect({LabelOrigin(label_position_, BoundsRect(), size, label_spacing_), size});
}

void TVUXBaseEdit::UpdateLabel() {
  if (!label_) return;
  label_->SetVisible(Visible());
  label_->SetEnabled(Enabled());
  label_->SetBiDiMode(BiDiMode());
}

}  // namespace vux
