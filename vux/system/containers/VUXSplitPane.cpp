#include <vux/system/containers/VUXSplitPane.h>

#include <vux/platform/runtime/Reader.h>
#include <vux/system/containers/VUXCustomSplitControl.h>

namespace vux {

void TVUXSplitPane::Describe(TClassBuilder<Self>& type) {
  for (const char* name : {"BorderStyle", "Left", "Top", "Width", "Height", "ParentColor", "TabOrder"})
    type.Publish(name).Stored(false);
}

TVUXSplitPane::TVUXSplitPane() {
  ExcludeStyle({csReplicatable});
  SetBorderStyle(TBorderStyle::bsNone);
}

void TVUXSplitPane::ReadState(TReader& reader) {
  if (auto* control = dynamic_cast<TVUXCustomSplitControl*>(reader.Parent())) control->panes_.emplace_back(this);
  Base::ReadState(reader);
}

void TVUXPaneInfo::Describe(TClassBuilder<Self>& type) {
  type.Publish("AutoScroll", &Self::AutoScroll, &Self::SetAutoScroll).Default(true);
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBtnFace);
}

void TVUXPaneInfo::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const Self*>(&source);
  if (other == nullptr) return Base::Assign(source);
  rect_ = other->rect_;
  color_ = other->color_;
  auto_scroll_ = other->auto_scroll_;
  Change();
}

void TVUXPaneInfo::ReadFrom(const TVUXSplitPane& pane) {
  auto_scroll_ = pane.AutoScroll();
  color_ = pane.Color();
}

void TVUXPaneInfo::ApplyTo(TVUXSplitPane& pane) const {
  pane.SetAutoScroll(auto_scroll_);
  pane.SetColor(color_);
}

}  // namespace vux
