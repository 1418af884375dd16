// TVUXCustomListBox: its properties, its window, measuring, and items that are too wide.

#include <vux/editlist/lists/VUXCustomListBox.h>

#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/HintWindow.h>
#include <vux/platform/windowing/Mouse.h>

#include <algorithm>

namespace vux {
namespace {

constexpr int kExtentPadding = 4;

}  // namespace

void TVUXCustomListBox::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  DeclareThemed(type);
  type.Declare("MultiLine", &Self::MultiLine, &Self::SetMultiLine).Default(false);
  type.Declare("LargeTextOptions", &Self::LargeTextOptions, &Self::SetLargeTextOptions).Default(lbltNone);
  type.Declare("EditOptions", &Self::EditOptions, &Self::SetEditOptions).Default(TVUXListBoxEditOptions());
  type.Declare("VirtualMode", &Self::VirtualMode, &Self::SetVirtualMode).Default(false);
  type.Declare("OnEditShow", &Self::OnEditShow);
  type.Declare("OnEditMeasure", &Self::OnEditMeasure);
  type.Declare("OnEditChange", &Self::OnEditChange);
  type.Declare("OnEditHide", &Self::OnEditHide);

  type.Publish({"MultiSelect", "About"});
  type.Publish("Font3D", &Self::Font3D);
  type.Publish("Transparent", &Self::Transparent, &Self::SetTransparent).Default(false);
  type.Publish("CtlXP");
  type.Publish("HideSelection", &Self::HideSelection, &Self::SetHideSelection).Default(false);
  type.Publish("Margin", &Self::Margin, &Self::SetMargin).Default(1);
  type.Publish("HorzGridColor", &Self::HorzGridColor, &Self::SetHorzGridColor).Default(clSilver);
  type.Publish("HorzGridStyle", &Self::HorzGridStyle, &Self::SetHorzGridStyle).Default(TPenStyle::psSolid);
  type.Publish("HorzGridLine", &Self::HorzGridLine, &Self::SetHorzGridLine).Default(false);
  type.Publish("VerticalScrollBar", &Self::VerticalScrollBar, &Self::SetVerticalScrollBar).Default(true);
  type.Publish("Flat", &Self::Flat, &Self::SetFlat).Default(false);
  type.Publish("SelectedColor", &Self::SelectedColor, &Self::SetSelectedColor).Default(clHighlight);
  type.Publish("DisabledColor", &Self::DisabledColor, &Self::SetDisabledColor).Default(clWindow);
  type.Publish("SelectedFontColor", &Self::SelectedFontColor, &Self::SetSelectedFontColor).Default(clHighlightText);
  type.Publish("SelectedFontStyle", &Self::SelectedFontStyle, &Self::SetSelectedFontStyle).Default(TFontStyles());
  type.Publish("HideFocus", &Self::HideFocus, &Self::SetHideFocus).Default(false);
  type.Publish({"Align",      "BorderStyle",    "Ctl3D",       "Color",      "DragCursor",     "DragMode",
                "Enabled",    "ExtendedSelect", "Font",        "ImeMode",    "ImeName",        "IntegralHeight",
                "ItemHeight", "ParentColor",    "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu",
                "ShowHint",   "Sorted",         "TabOrder",    "TabStop",    "TabWidth",       "Visible",
                "Anchors",    "Constraints",    "DragKind",    "BiDiMode",   "ParentBiDiMode"});
  type.Publish("OnSelect", &Self::OnSelect);
  type.Publish({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnDrawItem", "OnEndDrag", "OnEnter", "OnExit",
                "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMeasureItem", "OnMouseDown", "OnMouseMove", "OnMouseUp",
                "OnStartDrag", "OnContextPopup", "OnEndDock", "OnStartDock"});
}

TVUXCustomListBox::TVUXCustomListBox() {
  ForwardChangesOf(font_3d_);
  ChooseStyle();
}

TVUXCustomListBox::~TVUXCustomListBox() = default;

// Properties

void TVUXCustomListBox::SetMultiLine(bool value) {
  if (!StoreIfChanged(multi_line_, value)) return;
  if (value) large_text_options_ = lbltNone;
  RecreateWnd();
}

void TVUXCustomListBox::SetLargeTextOptions(TVUXListBoxLargeTextOptions value) {
  if (!StoreIfChanged(large_text_options_, value)) return;
  if (value != lbltNone) multi_line_ = false;
  RecreateWnd();
}

void TVUXCustomListBox::SetAutoHeight(bool value) {
  if (StoreIfChanged(auto_height_, value)) ChooseStyle();
}

void TVUXCustomListBox::SetVirtualMode(bool value) {
  if (StoreIfChanged(virtual_mode_, value)) ChooseStyle();
}

void TVUXCustomListBox::ChooseStyle() {
  SetStyle(virtual_mode_ ? lbVirtualOwnerDraw : auto_height_ ? lbOwnerDrawVariable : lbOwnerDrawFixed);
}

void TVUXCustomListBox::SetFlat(bool value) {
  if (StoreIfChanged(flat_, value)) RecreateWnd();
}

void TVUXCustomListBox::SetTransparent(bool value) {
  if (!StoreIfChanged(transparent_, value)) return;
  SetStyleFlag(csOpaque, !value);
  RecreateWnd();
}

void TVUXCustomListBox::SetVerticalScrollBar(bool value) {
  if (StoreIfChanged(vertical_scroll_bar_, value)) RecreateWnd();
}

// The window

void TVUXCustomListBox::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  last_top_index_ = kUnknownTopIndex;
  if (MultiSelect()) hide_selection_ = false;
  params.Style |= WS_CLIPCHILDREN;  // for the editor's sake
  if (large_text_options_ != lbltHorzScrollBar) params.Style &= ~WS_HSCROLL;
  if (!vertical_scroll_bar_) params.Style &= ~WS_VSCROLL;
  if (UseXP() && Ctl3D() && BorderStyle() == TBorderStyle::bsSingle) {
    params.Style |= WS_BORDER;
    params.ExStyle &= ~WS_EX_CLIENTEDGE;
  }
}

void TVUXCustomListBox::CreateWnd() {
  const TLifeGuard alive(this);
  widest_extent_ = 0;
  Base::CreateWnd();
  if (alive && large_text_options_ == lbltHorzScrollBar) RecomputeExtent();
  if (alive) Remeasure();
}

void TVUXCustomListBox::WndProc(TMessage& message) {
  const bool tracks_extent = large_text_options_ == lbltHorzScrollBar && HandleAllocated() && !InState(csCreating);
  return tracks_extent ? TrackExtent(message) : Base::WndProc(message);
}

void TVUXCustomListBox::Dispatch(TMessage& message) {
  if (DispatchBackground(message)) return;
  const TLifeGuard alive(this);
  switch (message.Msg) {
    case CN_COMMAND:
      Base::Dispatch(message);
      if (alive && message.NotifyCode() == LBN_SELCHANGE) DoSelect();
      return;
    case WM_SIZE:
      return WMSize(message);
    case WM_SETCURSOR:
      UpdateItemHint(message);
      break;
    case WM_NCHITTEST:
      if (IsDesigning()) return DefaultHandler(message);  // so that the scroll bars work
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Base::Dispatch(message);
      if (alive && HideSelection()) Invalidate();
      if (alive) FlatBorderChanged(is_mouse_in_control_);
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      is_mouse_in_control_ = message.Msg == CM_MOUSEENTER;
      if (!is_mouse_in_control_) HideItemHint();
      FlatBorderChanged(Focused());
      break;
    case CM_ENABLEDCHANGED:
      HideItemHint();
      break;
    case kFreeEditorMessage:
      return closed_editor_.Reset();
  }
  if (alive) Base::Dispatch(message);
}

void TVUXCustomListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  HideItemHint();
  Base::MouseDown(button, shift, x, y);
}

void TVUXCustomListBox::WMSize(TMessage& message) {
  const TLifeGuard alive(this);
  if (!keeps_editor_open_) CancelEditMode();
  if (alive) Base::Dispatch(message);
  if (alive && !InState(csCreating)) Remeasure();
  if (alive && EllipsisFlag() != 0) Invalidate();
}

// Measuring

TSize TVUXCustomListBox::MeasureText(std::string_view text, std::optional<int> wrap_width) {
  const UINT flags = DT_EXPANDTABS | (wrap_width ? DT_WORDBREAK : DT_SINGLELINE);
  const TRect room(0, 0, std::max(wrap_width.value_or(0), 0), 0);
  return VUXDrawTextCalc(text, &font_3d_, room, Font(), wrap_width.has_value(), false, 0, flags).Size();
}

void TVUXCustomListBox::MeasureItem(int index, int& height) {
  const TLifeGuard alive(this);
  Base::MeasureItem(index, height);
  if (!alive || !HasItem(index) || !auto_height_) return;
  const int needed = (multi_line_ ? MeasureText(GetStringValue(index), ClientWidth()) : MeasureText("Wq")).cy;
  if (height < needed) height = needed + 1;
}

/// Wrapped items change their height with the width.
void TVUXCustomListBox::Remeasure() {
  if (!HasVariableHeights() || !multi_line_ || !HandleAllocated() || is_remeasuring_) return;
  const TLifeGuard alive(this);
  const TScopedMember remeasuring(this, is_remeasuring_, true);
  const auto measure_all = [&] {
    int shown_height = 0;
    for (int index = 0, top = TopIndex(); alive && index < Count(); ++index) {
      int height = ItemHeight();
      MeasureItem(index, height);
      height = std::clamp(height, 1, kMaxItemHeight);  // what the row is given
      if (alive) Perform(LB_SETITEMHEIGHT, index, height);
      if (index >= top) shown_height += height;
    }
    return shown_height;
  };

  const int width = ClientWidth();
  const int shown_height = measure_all();
  if (!alive) return;
  ShowScrollBar(WindowHandle(), SB_VERT, vertical_scroll_bar_ && (shown_height >= Height() || TopIndex() > 0));
  if (alive && ClientWidth() != width) measure_all();  // the scroll bar has come or gone
  if (alive) InvalidateRect(WindowHandle(), nullptr, TRUE);
}

// The horizontal scroll bar

int TVUXCustomListBox::GetHorzExtent(int index) { return MeasureText(GetStringValue(index)).cx + kExtentPadding; }

void TVUXCustomListBox::TrackExtent(TMessage& message) {
  const TLifeGuard alive(this);
  const int index = static_cast<int>(message.WParam);
  const bool deletes = message.Msg == LB_DELETESTRING && HasItem(index);
  const int deleted_extent = deletes ? GetHorzExtent(index) : 0;
  const bool loses_widest = message.Msg == LB_RESETCONTENT || (deletes && deleted_extent >= widest_extent_);
  if (loses_widest) Perform(WM_HSCROLL, SB_LEFT);
  Base::WndProc(message);
  if (!alive) return;

  if (message.Msg == LB_RESETCONTENT || message.Msg == WM_SETFONT || (deletes && !ForgetExtent(deleted_extent))) {
    RecomputeExtent();
  } else if (loses_widest) {
    SetWidestExtent(extent_counts_.empty() ? 0 : extent_counts_.rbegin()->first);
  } else if ((message.Msg == LB_ADDSTRING || message.Msg == LB_INSERTSTRING) && message.Result >= 0) {
    const int extent = GetHorzExtent(static_cast<int>(message.Result));
    ++extent_counts_[extent];
    SetWidestExtent(std::max(widest_extent_, extent));
  }
}

// Counting the items of each extent spares measuring them all again when the widest one goes.
void TVUXCustomListBox::RecomputeExtent() {
  extent_counts_.clear();
  for (int index = 0, count = Count(); index < count; ++index) ++extent_counts_[GetHorzExtent(index)];
  SetWidestExtent(extent_counts_.empty() ? 0 : extent_counts_.rbegin()->first);
}

bool TVUXCustomListBox::ForgetExtent(int extent) {
  const auto counted = extent_counts_.find(extent);
  // An item measured otherwise than when it came means that the counts are out of date.
  if (counted == extent_counts_.end()) return false;
  if (--counted->second == 0) extent_counts_.erase(counted);
  return true;
}

void TVUXCustomListBox::SetWidestExtent(int value) {
  widest_extent_ = value;
  Perform(LB_SETHORIZONTALEXTENT, value);
}

// The hint over a long item

void TVUXCustomListBox::UpdateItemHint(const TMessage& message) {
  if (large_text_options_ != lbltShowHint || IsDesigning() || editor_) return;
  const int index = message.LParamLo() == HTCLIENT ? ItemAtPos(ScreenToClient(CursorPos()), true) : -1;
  if (index < 0 || index == ItemIndex() || Selected(index)) return HideItemHint();
  const TRect item = ItemRect(index);
  if (GetHorzExtent(index) < item.Width()) return HideItemHint();

  const TPoint corner = ClientToScreen(item.TopLeft());
  const std::string text = GetStringValue(index);
  if (hint_window_ && hint_window_->IsHintShown() && hint_window_->Top() == corner.y) {
    if (hint_window_->Caption() != text) HideItemHint();
    return;
  }
  if (!hint_window_) hint_window_.Reset(static_cast<THintWindow*>(Create(HintWindowClass(), nullptr)));
  hint_window_->SetColor(Application().HintColor());
  const int max_width = Parent() != nullptr ? Parent()->Width() : Width();
  hint_window_->ActivateHint(hint_window_->CalcHintRect(max_width, text, nullptr).Moved(corner), text);
}

void TVUXCustomListBox::HideItemHint() {
  if (hint_window_) hint_window_->HideHint();
}

void TVUXCustomDerivedImageListBox::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  for (const std::string_view name : {"DefaultItem", "Delimiter", "Options"}) {
    filer.DefineProperty(name, [](TReader& reader) { reader.SkipValue(); });
  }
}

}  // namespace vux
