/*
 * Gives a scrolling container a border that can be switched on and off, and publishes its
 * properties; the scrolling itself comes from the base class. The style is turned into window
 * styles in CreateParams, so a new BorderStyle ends in RecreateWnd.
 */
#include <vux/platform/stock/ControlBorder.h>
#include <vux/platform/stock/ScrollBox.h>

namespace vux {

void TScrollBox::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish({"AutoScroll", "AutoSize"});
  type.Publish(kBevelProperties);
  type.Publish(kBiDiProperties);
  // This default repeats the initial value of border_style_.
  type.Publish("BorderStyle", &Self::BorderStyle, &Self::SetBorderStyle).Default(TBorderStyle::bsSingle);
  type.Publish("DockSite");
  type.Publish(kDragProperties);
  type.Publish("Enabled");
  type.Publish(kColorProperties);
  type.Publish(kCtl3DProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish("PopupMenu");
  type.Publish(kTabProperties);
  type.Publish({"Visible", "OnContextPopup"});
  type.Publish(kClickEvents);
  type.Publish(kDockEvents);
  type.Publish(kDockSiteEvents);
  type.Publish(kDragEvents);
  type.Publish(kFocusEvents);
  type.Publish(kMouseEvents);
  type.Publish(kResizeEvents);
  type.Publish(kWheelEvents);
}

TScrollBox::TScrollBox() {
  IncludeStyle({csAcceptsControls});
  SetSize(185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  if (StoreIfChanged(border_style_, value)) RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  AddBorderStyle(params, border_style_, Ctl3D());
}

void TScrollBox::Dispatch(TMessage& message) {
  // Ctl3D is passed to AddBorderStyle, so a bordered box must be rebuilt when it changes. Without
  // a border there is nothing to redo, and the base gets the message either way.
  if (message.Msg == CM_CTL3DCHANGED && border_style_ == TBorderStyle::bsSingle) RecreateWnd();
  Base::Dispatch(message);
}

}  // namespace vux
