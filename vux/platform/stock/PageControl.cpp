/*
 * Keeps a row of tabs in step with the tab sheets that are the control's children. Dispatch learns
 * from CM_CONTROLCHANGE that a sheet comes or goes, and PageCame and PageWent then change `pages_`
 * and the tabs together, so that a page and its tab share one index. Changes of the active page
 * end in ShowActive, whether they come from code, from a chosen tab through Change, or from a
 * sheet that is added or removed. `pages_` holds plain pointers and does not own the sheets.
 */
#include <vux/platform/stock/PageControl.h>

#include <vux/platform/windowing/PropertyGroups.h>

#include <algorithm>

namespace vux {

void TTabSheet::Describe(TClassBuilder<Self>& type) {
  type.Publish(kBiDiProperties);
  type.Publish({"Caption", "Enabled"});
  type.Publish(kFontProperties);
  type.Publish({"Hint", "ParentShowHint", "ShowHint", "PopupMenu"});
  type.Publish(kClickEvents);
  type.Publish(kMouseEvents);
  type.Publish(kResizeEvents);
  type.Publish(kFocusEvents);
}

TTabSheet::TTabSheet() {
  SetControlStyle({csAcceptsControls, csClickEvents, csSetCaption, csDoubleClicks});
  // A sheet starts hidden, and ShowActive makes it visible when it is the active one.
  SetVisible(false);
}

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

int TTabSheet::PageIndex() const { return PageControl() != nullptr ? PageControl()->IndexOf(*this) : -1; }

void TTabSheet::Dispatch(TMessage& message) {
  Base::Dispatch(message);
  if (message.Msg == CM_TEXTCHANGED && PageControl() != nullptr) PageControl()->UpdateTab(*this);
}

void TPageControl::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish("ActivePage", &Self::ActivePage, &Self::SetActivePage);
  type.Publish(kBiDiProperties);
  type.Publish(kDragProperties);
  type.Publish({"Enabled", "HotTrack", "Images", "MultiLine", "OwnerDraw", "RaggedRight", "ScrollOpposite", "Style",
                "TabHeight", "TabPosition", "TabWidth", "Visible"});
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish({"Hint", "PopupMenu"});
  type.Publish(kTabProperties);
  type.Publish({"OnChange", "OnDrawTab", "OnGetImageIndex"});
  type.Publish(kMouseEvents);
  type.Publish(kResizeEvents);
  type.Publish(kFocusEvents);
}

int TPageControl::IndexOf(const TTabSheet& sheet) const {
  const auto found = std::ranges::find(pages_, &sheet);
  return found != pages_.end() ? static_cast<int>(found - pages_.begin()) : -1;
}

void TPageControl::SetActivePage(TTabSheet* value) {
  // A sheet that is not one of the pages is ignored. Null is accepted and hides every page.
  if (value != nullptr && IndexOf(*value) < 0) return;
  active_ = value;
  ShowActive();
}

void TPageControl::SetActivePageIndex(int value) {
  SetActivePage(value >= 0 && value < PageCount() ? pages_[value] : nullptr);
}

void TPageControl::UpdateTab(const TTabSheet& sheet) {
  const int index = IndexOf(sheet);
  // A sheet that is not among the pages has no tab to change; PageCame takes the caption when it
  // adds one.
  if (index >= 0 && Tabs()[index] != sheet.Caption()) Tabs().Put(index, sheet.Caption());
}

void TPageControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_CONTROLCHANGE) {
    if (auto* sheet = dynamic_cast<TTabSheet*>(message.WParamAs<TControl*>())) {
      message.LParam != 0 ? PageCame(*sheet) : PageWent(*sheet);
    }
  }
  Base::Dispatch(message);
}

void TPageControl::PageCame(TTabSheet& sheet) {
  pages_.push_back(&sheet);
  sheet.SetAlign(TAlign::alClient);
  Tabs().Add(sheet.Caption());
  // The first sheet to come becomes active; later ones stay hidden until they are chosen.
  if (active_ == nullptr) active_ = &sheet;
  ShowActive();
}

void TPageControl::PageWent(TTabSheet& sheet) {
  const int index = IndexOf(sheet);
  if (index < 0) return;
  pages_.erase(pages_.begin() + index);
  Tabs().Delete(index);
  // The next page takes over, or the new last one if the last has gone. Of three pages, losing
  // active page 1 gives min(1, 1), the former page 2; losing active page 2 gives min(2, 1), page
  // 1.
  if (active_ == &sheet) active_ = pages_.empty() ? nullptr : pages_[std::min<int>(index, PageCount() - 1)];
  ShowActive();
}

/// Shows the active sheet alone, and chooses its tab.
void TPageControl::ShowActive() {
  // Needed even when the active sheet stays the same, as its index may have moved: with page 2
  // active, the loss of page 0 makes it 1.
  SetTabIndex(ActivePageIndex());
  for (TTabSheet* sheet : pages_) {
    if (sheet != active_) sheet->SetVisible(false);
  }
  if (active_ != nullptr) {
    active_->SetVisible(true);
    active_->BringToFront();
  }
}

void TPageControl::Change() {
  // The page is switched before the base goes on, so whatever that runs finds the new ActivePage.
  SetActivePageIndex(TabIndex());
  Base::Change();
}

void TPageControl::ShowControl(TControl& control) {
  if (auto* sheet = dynamic_cast<TTabSheet*>(&control); sheet != nullptr && IndexOf(*sheet) >= 0) {
    // To bring a sheet into view its page has to be the active one, so this comes before the
    // base's part.
    SetActivePage(sheet);
  }
  Base::ShowControl(control);
}

}  // namespace vux
