#include <designer/ObjectInspector.h>

#include <designer/PropertyGrid.h>
#include <designer/TabStrip.h>
#include <designer/Theme.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/ComboBox.h>

#include <algorithm>

namespace vux::designer {
namespace {

constexpr int kWidth = 290;
constexpr int kMargin = 6;
constexpr int kChooserBandHeight = 30;
constexpr int kChooserLines = 20;

}  // namespace

void TObjectInspector::AfterConstruction() {
  TCustomControl::AfterConstruction();
  SetColor(kBarColor);
  SetWidth(kWidth);

  auto* head = Create<TWinControl>(this);
  head->SetParent(this);
  head->SetWidth(kWidth);
  head->SetAlign(alTop);

  chooser_ = Create<TComboBox>(this);
  chooser_->SetStyle(TComboBoxStyle::csDropDownList);
  chooser_->SetDropDownCount(kChooserLines);
  chooser_->SetParent(head);
  chooser_->SetBounds(kMargin, kMargin, kWidth - 2 * kMargin, chooser_->Height());
  chooser_->OnChange = {this, &TObjectInspector::ChooserChange};
  chooser_->OnDropDown = [this](TObject*) { OnListDropDown(this); };

  tabs_ = Create<TTabStrip>(this, std::vector<std::string>{"Properties", "Events", "By Category"});
  head->SetHeight(kChooserBandHeight + tabs_->Height());
  tabs_->SetParent(head);
  tabs_->SetAlign(alBottom);
  tabs_->OnChange = [this](TObject*) { grid_->SetView(static_cast<TInspectorView>(tabs_->TabIndex())); };
  // The strip cannot hold the focus, and the component box would go on showing it as its own.
  tabs_->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
    if (grid_->CanFocus()) grid_->SetFocus();
  };

  grid_ = Create<TPropertyGrid>(this);
  grid_->SetParent(this);
  grid_->SetAlign(alClient);
}

void TObjectInspector::SetDesigner(IDesigner* value) {
  designer_ = value;
  grid_->SetDesigner(value);
  ListComponents();
}

void TObjectInspector::SelectionChanged() {
  grid_->Rebuild();
  ListComponents();
}

void TObjectInspector::FormChanged() {
  grid_->RefreshValues();
  ListComponents();
}

void TObjectInspector::ListComponents() {
  listed_.clear();
  if (!designer_) return chooser_->Clear();
  for (TComponent* component : designer_->Root().Components()) {
    if (!component->Name().empty() && !component->IsDestroying()) listed_.emplace_back(component);
  }
  std::ranges::sort(listed_,
                    [](const auto& a, const auto& b) { return CompareText(a->GetNamePath(), b->GetNamePath()) < 0; });
  listed_.emplace(listed_.begin(), &designer_->Root());

  const TDesignerSelections selected = designer_->Selections();
  const auto place = std::ranges::find(listed_, selected.front().Get(), &TWeakRef<TPersistent>::Get);
  const bool is_listed = selected.size() == 1 && place != listed_.end();
  const int index = static_cast<int>((is_listed ? place : listed_.end()) - listed_.begin());
  if (selected.size() == 1 && !is_listed) listed_.push_back(selected.front());

  std::string lines;
  for (const TPersistent* object : listed_) lines += Format("%s: %s\r\n", object->GetNamePath(), object->ClassName());
  if (selected.size() > 1) lines += Format("%d components\r\n", selected.size());
  if (chooser_->Items().Text() != lines) chooser_->Items().SetText(lines);
  chooser_->SetItemIndex(index);
}

void TObjectInspector::ChooserChange(TObject*) {
  const int index = chooser_->ItemIndex();
  if (designer_ && index >= 0 && index < std::ssize(listed_)) designer_->SelectComponent(listed_[index]);
}

}  // namespace vux::designer
