#pragma once

#include <vux/platform/runtime/ClassBuilder.h>
#include <vux/platform/windowing/PropertyGroups.h>

namespace vux {

/// Publishes the hint switches, "PopupMenu", "Visible", and the click, mouse, drag and dock events.
template <class Class>
void VUXPublishCommonProperties(TClassBuilder<Class>& type) {
  type.Publish(kHintProperties);
  type.Publish({"PopupMenu", "Visible"});
  type.Publish(kClickEvents);
  type.Publish(kDragEvents);
  type.Publish(kMouseEvents);
  type.Publish(kDockEvents);
}

}  // namespace vux
