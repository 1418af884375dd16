#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/stock/ControlBorder.h>
#include <vux/platform/stock/Edit.h>

#include <algorithm>

namespace vux {

void TCustomEdit::Describe(TClassBuilder<Self>& type) {
  type.Declare("AutoSelect", &Self::AutoSelect, &Self::SetAutoSelect).Default(true);
  type.Declare("AutoSize").Default(true);
  type.Declare("BorderStyle", &Self::BorderStyle, &Self::SetBorderStyle).Default(TBorderStyle::bsSingle);
  type.Declare("MaxLength", &Self::MaxLength, &Self::SetMaxLength).Default(0);
  type.Declare("ParentColor").Default(false);
  type.Declare("ReadOnly", &Self::ReadOnly, &Self::SetReadOnly).Default(false);
  type.Publish("TabStop").Default(true);
  type.Declare("OnChange", &Self::OnChange);
}

TCustomEdit::TCustomEdit() {
  SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight});
  SetSize(121, 21);
  SetTabStop(true);
  SetParentColor(false);
  SetAutoSize(true);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
  if (!vux::StoreIfChanged(border_style_, value)) return;
  RecreateWnd();
  AdjustSize();
}

void TCustomEdit::SetMaxLength(int value) {
  max_length_ = std::max(value, 0);
  if (HandleAllocated()) SendMessageA(Handle(), EM_LIMITTEXT, max_length_, 0);
}

void TCustomEdit::SetReadOnly(bool value) {
  read_only_ = value;
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETREADONLY, value, 0);
}

std::pair<int, int> TCustomEdit::Selection() const {
  DWORD start = 0;
  DWORD end = 0;
  if (HandleAllocated()) {
    SendMessageA(WindowHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  }
  return {start, end};
}

void TCustomEdit::Select(int start, int end) { SendMessageA(Handle(), EM_SETSEL, start, end); }

void TCustomEdit::Change() {
  const TLifeGuard alive(this);
  Changed();
  if (alive) OnChange(this);
}

bool TCustomEdit::CanAutoSize(int&, int& new_height) {
  if (border_style_ == TBorderStyle::bsNone) return false;
  const int border_and_padding = Ctl3D() ? 8 : 6;
  new_height = TScreenCanvas(Font()).TextHeight("W") + border_and_padding;
  return true;
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  CreateSubClass(params, "EDIT");
  params.Style |= ES_AUTOHSCROLL | (read_only_ ? ES_READONLY : 0);
  AddBorderStyle(params, border_style_, Ctl3D());
}

void TCustomEdit::CreateWnd() {
  const TScopedMember making(this, is_making_window_, true);
  Base::CreateWnd();
  SetMaxLength(max_length_);
}

void TCustomEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (message.NotifyCode() == EN_CHANGE && !is_making_window_) return Change();
      break;
    case CM_TEXTCHANGED:
      if (!HandleAllocated() && !IsLoading()) return Change();  // a window reports the change itself
      break;
    case CM_ENTER:
      if (auto_select_ && !InState(csLButtonDown)) SelectAll();
      break;
    case CM_CTL3DCHANGED:
      RecreateWnd();
      [[fallthrough]];
    case CM_FONTCHANGED:
      Base::Dispatch(message);
      return AdjustSize();
  }
  Base::Dispatch(message);
}

void TEdit::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish({"AutoSelect", "AutoSize", "BorderStyle"});
  type.Publish(kBiDiProperties);
  type.Publish(kColorProperties);
  type.Publish(kCtl3DProperties);
  type.Publish(kDragProperties);
  type.Publish("Enabled");
  type.Publish(kFontProperties);
  type.Publish(kImeProperties);
  type.Publish("MaxLength");
  type.Publish(kHintProperties);
  type.Publish({"PopupMenu", "ReadOnly", "TabOrder", "Text", "Visible", "OnChange", "OnContextPopup"});
  type.Publish(kClickEvents);
  type.Publish(kDockEvents);
  type.Publish(kDragEvents);
  type.Publish(kFocusEvents);
  type.Publish(kKeyEvents);
  type.Publish(kMouseEvents);
}

}  // namespace vux
