#include <vux/editlist/edits/VUXButtonPanel.h>

#include <vux/controls/buttons/VUXSpeedButton.h>

#include <algorithm>

namespace vux {

void TVUXButtonPanel::Describe(TClassBuilder<Self>& type) {
  type.Publish("Buttons", &Self::Buttons);
  type.Publish("ButtonWidth", &Self::ButtonWidth, &Self::SetButtonWidth).Default(20);
  type.Publish("ButtonHeight", &Self::ButtonHeight, &Self::SetButtonHeight).Default(20);
  type.Publish("ButtonStyle", &Self::ButtonStyle, &Self::SetButtonStyle).Default(TVUXUserButtonStyle::ubsAutoDetect);
  type.Publish({"About", "Bevel", "Color", "DockSite", "Enabled", "FillObject", "Flat", "PopupMenu", "Transparent",
                "UseDockManager"});
  type.Publish(kContainerProperties);
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kDragProperties);
  type.Publish(kHintProperties);
  type.Publish(kImageProperties);
  type.Publish("OnButtonClick", &Self::OnButtonClick);
  type.Publish(kPanelEvents);
  type.Publish(kKeyEvents);
  type.Publish(kHoverEvents);
}

TVUXButtonPanel::TVUXButtonPanel() { ExcludeStyle({csAcceptsControls, csSetCaption, csReplicatable}); }

void TVUXButtonPanel::AfterConstruction() {
  Base::AfterConstruction();
  SetBorders();
}

void TVUXButtonPanel::SetButtonWidth(int value) {
  if (value >= 1) StoreAndNotify(button_width_, value);
}

void TVUXButtonPanel::SetButtonStyle(TVUXUserButtonStyle value) {
  if (StoreIfChanged(button_style_, value)) SetBorders();
}

void TVUXButtonPanel::GetChange(TObject* sender) {
  const TLifeGuard alive(this);
  Base::GetChange(sender);
  if (alive) SetBorders();
}

void TVUXButtonPanel::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (alive) SetBorders();
}

// With or without a window, the panel keeps the size of its grid.
void TVUXButtonPanel::SetBounds(int left, int top, int width, int height) {
  Base::SetBounds(left, top, width, height);
  SetBorders();
}

void TVUXButtonPanel::SetBorders() {
  if (IsLoading() || is_laying_out_) return;
  const TLifeGuard alive(this);
  const TScopedMember laying_out(this, is_laying_out_, true);

  const int inset = Bevel().Mode() == TVUXBevelMode::bmWindows ? 0 : BevelExt();
  const int count = buttons_.Count();
  // The window's own border does not count against the columns, or each layout would lose one.
  const int columns = std::max(std::min((Width() - 2 * inset) / button_width_, count), 1);
  const int rows = std::max((count + columns - 1) / columns, 1);
  SetSize(columns * button_width_ + DblBevelExt(), rows * button_height_ + DblBevelExt());

  for (int index = 0; alive && index < buttons_.Count(); ++index) {
    TVUXSpeedButton* button = buttons_[index].Button();
    if (button == nullptr) continue;
    if (button->Style() != button_style_) button->SetStyle(button_style_);
    button->SetBounds(inset + index % columns * button_width_, inset + index / columns * button_height_, button_width_,
                      button_height_);
  }
}

bool TVUXButtonPanel::TakeClick(TObject* button, int index) {
  if (!OnButtonClick) return false;
  OnButtonClick(this, button, index);
  return true;
}

}  // namespace vux
