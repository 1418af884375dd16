#include <vux/system/containers/VUXAssistPage.h>

#include <vux/platform/runtime/Reader.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/containers/VUXAssist.h>

namespace vux {

void TVUXAssistPage::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("Align").Default(alClient);
  type.Publish({"Color", "DragCursor", "DragMode", "Enabled", "Font"});
  type.Publish("Included", &Self::Included, &Self::SetIncluded).Default(true);
  type.Publish("PageIndex", &Self::PageIndex, &Self::SetPageIndex).Stored(false);
  type.Publish({"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  type.Publish("OnCompleted", &Self::OnCompleted);
  type.Publish("OnNextPage", &Self::OnNextPage);
  type.Publish(kMouseEvents);
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish(kFocusEvents);
  type.Publish("OnBeforeShowPage", &Self::OnBeforeShowPage);
  type.Publish("OnAfterShowPage", &Self::OnAfterShowPage);
  type.Publish({"Anchors", "Constraints", "DragKind"});
  type.Publish(kBiDiProperties);
}

TVUXAssistPage::TVUXAssistPage() {
  IncludeStyle({csAcceptsControls, csDoubleClicks});
  SetAlign(alClient);
  SetVisible(false);
}

void TVUXAssistPage::BeforeDestruction() {
  Application().Attempt(this, [this] { SetAssistControl(nullptr); });
  if (wizard_ != nullptr) wizard_->Unlist(*this);  // a handler has raised
  Base::BeforeDestruction();
}

void TVUXAssistPage::ReadState(TReader& reader) {
  Base::ReadState(reader);
  if (auto* wizard = dynamic_cast<TVUXAssist*>(reader.Parent())) SetAssistControl(wizard);
}

void TVUXAssistPage::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}

void TVUXAssistPage::Paint() {
  if (IsDesigning()) DrawDashedFrame();
}

void TVUXAssistPage::SetAssistControl(TVUXAssist* wizard) {
  if (wizard == wizard_) return;
  wizard != nullptr ? wizard->InsertPage(this) : wizard_->RemovePage(this);
}

int TVUXAssistPage::PageIndex() const { return wizard_ != nullptr ? wizard_->IndexOf(this) : -1; }

void TVUXAssistPage::SetPageIndex(int value) {
  if (wizard_ != nullptr) wizard_->MovePage(PageIndex(), value);
}

void TVUXAssistPage::SetIncluded(bool value) {
  if (!StoreIfChanged(included_, value) || included_ || wizard_ == nullptr) return;
  if (wizard_->ActivePage() == this && wizard_->PageCount() == 1) wizard_->SetActivePage(nullptr);
}

bool TVUXAssistPage::CheckCompleted() {
  bool cancel = false;
  OnCompleted(this, cancel);
  return !cancel;
}

}  // namespace vux
