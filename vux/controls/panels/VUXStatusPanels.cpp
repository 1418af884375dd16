/*
 * Manages the sections of a status bar and the child windows that sections of style spPanel own.
 * Setters report through Changed, which ends in TVUXStatusPanels::Update and repaints one panel or
 * the whole bar. At run time SetStyle creates the child window, while on loading the window
 * attaches itself in ReadState by the number both have stored. Host is the one place that replaces
 * and frees a hosted window.
 */
#include <vux/controls/panels/VUXStatusPanels.h>

#include <vux/controls/panels/VUXStatusBar.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>
#include <algorithm>

namespace vux {
namespace {

using enum TVUXStatusPanelStyle;

// Works on the caller's field by reference, and the closing `true` has the number written even
// when it is 0.
void DefineBarPanelId(TFiler& filer, int& id) {
  filer.DefineProperty(
      "BarPanelId", [&](TReader& reader) { id = reader.ReadInteger(); },
      [&](TWriter& writer) { writer.WriteInteger(id); }, true);
}

}  // namespace

// TVUXStatusCustomPanel

void TVUXStatusCustomPanel::Describe(TClassBuilder<Self>& type) { type.Publish(kColorProperties); }

void TVUXStatusCustomPanel::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  DefineBarPanelId(filer, bar_panel_id_);
}

// The base reads first, since the stored number is needed for the search. The bar's Panels must
// have been read by then, as the search is not repeated.
void TVUXStatusCustomPanel::ReadState(TReader& reader) {
  Base::ReadState(reader);
  auto* bar = dynamic_cast<TVUXStatusBar*>(Parent());
  if (bar == nullptr) return;
  for (TVUXStatusPanel& panel : bar->Panels().Items()) {
    if (panel.BarPanelId() == bar_panel_id_) return panel.Host(this);
  }
}

// TVUXStatusPanel

void TVUXStatusPanel::Describe(TClassBuilder<Self>& type) {
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TVUXAlignment::agTopLeft);
  type.Publish("Bevel", &Self::Bevel, &Self::SetBevel);
  type.Publish("Style", &Self::Style, &Self::SetStyle);
  type.Publish("Text", &Self::Text, &Self::SetText).Default("");
  type.Publish("Size", &Self::Size, &Self::SetSize).Default(50);
  type.Publish("Left", &Self::Left, &Self::SetLeft).Default(3);
  type.Publish("Font", &Self::Font, &Self::SetFont);
  type.Publish("Font3D", &Self::Font3D, &Self::SetFont3D);
}

TVUXStatusPanel::TVUXStatusPanel() { bevel_.SetMode(TVUXBevelMode::bmStandard); }

void TVUXStatusPanel::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXStatusPanel*>(&source);
  if (other == nullptr) return Base::Assign(source);
  bevel_.Assign(other->bevel_);
  font_.Assign(other->font_);
  font_3d_.Assign(other->font_3d_);
  text_ = other->text_;
  alignment_ = other->alignment_;
  style_ = other->style_;
  left_ = other->left_;
  size_ = other->size_;
  // The fields are set directly so that the bar is told once, after all of them. The number and
  // the hosted window stay this panel's own.
  Changed(true);
}

void TVUXStatusPanel::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  DefineBarPanelId(filer, bar_panel_id_);
}

void TVUXStatusPanel::SetText(std::string_view value) {
  // `false` repaints this panel alone, which is enough as long as no other one moves.
  if (StoreIfChanged(text_, value)) Changed(false);
}

void TVUXStatusPanel::SetAlignment(TVUXAlignment value) {
  if (StoreIfChanged(alignment_, value)) Changed(false);
}

void TVUXStatusPanel::SetSize(int value) {
  // `true` repaints the whole bar, because a new width shifts the panels that follow.
  if (StoreIfChanged(size_, value)) Changed(true);
}

void TVUXStatusPanel::SetLeft(int value) {
  if (StoreIfChanged(left_, value)) Changed(true);
}

void TVUXStatusPanel::AssignPart(TPersistent& part, const TPersistent& value) {
  part.Assign(value);
  Changed(false);
}

void TVUXStatusPanel::SetStyle(TVUXStatusPanelStyle value) {
  if (value == style_) return;
  if (style_ == spPanel) Host(nullptr);
  style_ = value;
  TVUXStatusBar* bar = Bar();
  // During loading no window is made, as the stored one arrives later and finds this panel by its
  // number.
  if (style_ == spPanel && !hosted_panel_ && bar != nullptr && !bar->IsLoading()) CreateHostedPanel(*bar);
  Changed(false);
}

TVUXStatusBar* TVUXStatusPanel::Bar() const {
  const auto* panels = dynamic_cast<const TVUXStatusPanels*>(Collection());
  return panels != nullptr ? &panels->Bar() : nullptr;
}

void TVUXStatusPanel::CreateHostedPanel(TVUXStatusBar& bar) {
  auto* hosted = Create<TVUXStatusCustomPanel>(bar.Owner());
  hosted->Hide();  // until a painting has placed it
  hosted->SetParent(&bar);

  // Counts the new window too, as it has its parent by now: with two controls there before, the
  // search starts at 4, and takes 5 if another panel holds 4.
  int id = bar.ControlCount() + 1;
  const auto holds_id = [&](const TVUXStatusPanel& other) { return &other != this && other.bar_panel_id_ == id; };
  while (std::ranges::any_of(bar.Panels().Items(), holds_id)) ++id;
  bar_panel_id_ = id;
  hosted->bar_panel_id_ = id;
  Host(hosted);
}

void TVUXStatusPanel::Host(TVUXStatusCustomPanel* panel) {
  // Emptied before the old window is freed. The bar's Notification then finds no panel with that
  // window and leaves the style alone.
  TVUXStatusCustomPanel* const previous = std::exchange(hosted_panel_, panel);
  // Lets the bar hear when something else frees the window.
  if (panel != nullptr) panel->FreeNotification(Bar());
  if (previous != nullptr && previous != panel) previous->Free();
}

// TVUXStatusPanels

TVUXStatusPanels::TVUXStatusPanels(TVUXStatusBar& bar) : TCollectionOf(&bar), bar_(bar) {}

void TVUXStatusPanels::Update(TCollectionItem* item) {
  // A null item means that more than one panel may have changed.
  if (item != nullptr) return bar_.UpdatePanel(item->Index());
  bar_.Repaint();
}

}  // namespace vux
