#include <vux/system/containers/VUXCustomSplitControl.h>

#include <vux/core/drawing/VUXFrames.h>
#include <vux/platform/windowing/DesignerHook.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>

namespace vux {
namespace {

bool IsSplitCursor(TCursor cursor) { return IsOneOf(cursor, crHSplit, crVSplit, crCross); }

}  // namespace

void TVUXCustomSplitControl::Describe(TClassBuilder<Self>& type) {
  type.Declare("Pane3", &Self::Pane3).Stored(false);
  type.Declare("Pane4", &Self::Pane4).Stored(false);
  type.Declare("Splitter2", &Self::Splitter2);
  type.Declare("Splitter3", &Self::Splitter3);
  type.Declare("SplitterPlace", &Self::SplitterPlace, &Self::SetSplitterPlace).Default(TVUXSplitterPlace::ossEven);

  type.Publish({"About", "Align"});
  type.Publish("BorderStyle", &Self::BorderStyle, &Self::SetBorderStyle).Default(TVUXBorderStyle::lsLoweredspb);
  type.Publish("Cursor").Stored(false);
  type.Publish({"Enabled", "Font"});
  type.Publish("Pane1", &Self::Pane1).Stored(false);
  type.Publish("Pane2", &Self::Pane2).Stored(false);
  type.Publish({"ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  type.Publish("SplitterMain", &Self::SplitterMain);
  type.Publish({"Visible", "OnResize"});
  type.Publish("OnSplitChange", &Self::OnSplitChange);
  type.Publish("OnSplitChanging", &Self::OnSplitChanging);
  type.Publish({"Anchors", "Constraints"});
}

TVUXCustomSplitControl::TVUXCustomSplitControl(int pane_count, int splitter_count)
    : layout_pane_count_(pane_count), splitter_count_(splitter_count) {
  IncludeStyle({csDesignInteractive});
  ExcludeStyle({csReplicatable});
  splitter2_.Cross(main_splitter_);
  splitter3_.Cross(main_splitter_);
  SetSize(200, 100);
  ForwardChangesOf(main_splitter_, splitter2_, splitter3_);
  for (TVUXPaneInfo& info : pane_infos_) ForwardChangesOf(info);
}

void TVUXCustomSplitControl::AfterConstruction() {
  Base::AfterConstruction();
  RegisterClasses<TVUXSplitPane>();
  for (int i = 0; i < layout_pane_count_; ++i) panes_.emplace_back(Create<TVUXSplitPane>(this))->SetParent(this);
  LayOut();
}

// Streaming

void TVUXCustomSplitControl::GetChildren(const TGetChildProc& proc, TComponent*) {
  for (TVUXSplitPane* pane : panes_) {
    if (pane != nullptr) proc(*pane);
  }
}

void TVUXCustomSplitControl::ReadState(TReader& reader) {
  ClearPanes();
  Base::ReadState(reader);
}

void TVUXCustomSplitControl::Loaded() {
  Base::Loaded();
  UpdatePaneInfos();
  // One that is aligned in a pane is yet to get its true size from that.
  if (Align() == alNone || dynamic_cast<TVUXSplitPane*>(Parent()) == nullptr) LayOut();
}

// Panes

TVUXSplitPane* TVUXCustomSplitControl::GetPane(int index) const {
  return index >= 0 && index < PaneCount() ? panes_[index].Get() : nullptr;
}

void TVUXCustomSplitControl::ClearPanes() {
  for (const TWeakRef<TVUXSplitPane>& pane : std::exchange(panes_, {})) {
    if (pane) pane->Free();
  }
}

void TVUXCustomSplitControl::SwapPanes(int a, int b) {
  if (GetPane(a) == nullptr || GetPane(b) == nullptr) return;
  std::swap(panes_[a], panes_[b]);
  PanesReordered();
}

void TVUXCustomSplitControl::RotatePanes() {
  if (panes_.empty()) return;
  std::rotate(panes_.begin(), panes_.end() - 1, panes_.end());
  if (panes_.back()) panes_.back()->SendToBack();
  if (IsDesigning()) Invalidate();
  PanesReordered();
}

void TVUXCustomSplitControl::PanesReordered() {
  UpdatePaneInfos();
  for (int i = 0; i < PaneCount(); ++i) {
    if (panes_[i]) panes_[i]->SetTabOrder(i);
  }
  LayOut();
}

void TVUXCustomSplitControl::UpdatePaneInfos() {
  for (int i = 0; i < layout_pane_count_; ++i) {
    if (const TVUXSplitPane* pane = GetPane(i)) pane_infos_[i].ReadFrom(*pane);
  }
}

// Layout

TVUXCustomSplitter* TVUXCustomSplitControl::GetSplitter(int index) {
  TVUXCustomSplitter* const splitters[] = {&main_splitter_, &splitter2_, &splitter3_};
  return index >= 0 && index < splitter_count_ ? splitters[index] : nullptr;
}

void TVUXCustomSplitControl::GetChange(TObject* sender) {
  if (const auto* info = dynamic_cast<TVUXPaneInfo*>(sender)) {
    TVUXSplitPane* pane = GetPane(static_cast<int>(info - pane_infos_.data()));
    if (pane != nullptr && !IsReading()) info->ApplyTo(*pane);
    return;
  }
  if (!IsLoading()) Invalidate();
  LayOut();
}

void TVUXCustomSplitControl::LayOut() {
  splitter2_.Cross(main_splitter_);
  splitter3_.Cross(main_splitter_);
  // A form has the main bar's direction after its position, which must not be fitted to the wrong side meanwhile.
  if (IsLoading()) return;
  AdjustSplitters();
  AdjustWindowBounds();
}

TRect TVUXCustomSplitControl::Before(const TRect& rect, const TVUXCustomSplitter& splitter) {
  return splitter.IsVertical() ? TRect(rect.left, rect.top, splitter.Bar().left, rect.bottom)
                               : TRect(rect.left, rect.top, rect.right, splitter.Bar().top);
}

TRect TVUXCustomSplitControl::After(const TRect& rect, const TVUXCustomSplitter& splitter) {
  return splitter.IsVertical() ? TRect(splitter.Bar().right, rect.top, rect.right, rect.bottom)
                               : TRect(rect.left, splitter.Bar().bottom, rect.right, rect.bottom);
}

void TVUXCustomSplitControl::AdjustSplitters() { main_splitter_.Fit(WholeRect()); }

void TVUXCustomSplitControl::AdjustWindowBounds() {
  UpdatePanes({Before(WholeRect(), main_splitter_), After(WholeRect(), main_splitter_)});
}

void TVUXCustomSplitControl::UpdatePanes(std::initializer_list<TRect> rects) {
  const TLifeGuard alive(this);
  const TAlignLock lock(*this);
  for (int i = 0; const TRect& rect : rects) {
    pane_infos_[i].SetRect(rect);
    if (TVUXSplitPane* pane = GetPane(i++)) pane->SetBoundsRect(InsideFrame(rect));
    if (!alive) return;
  }
}

int TVUXCustomSplitControl::FrameWidth() const { return VUXDrawStdFrameExt(border_style_); }

TRect TVUXCustomSplitControl::InsideFrame(const TRect& rect) const {
  using enum TVUXBorderStyle;
  if (border_style_ == lsLoweredspb) return {rect.left + 2, rect.top + 2, rect.right - 1, rect.bottom - 1};
  if (border_style_ == lsRaisedspb) return {rect.left + 1, rect.top + 1, rect.right - 2, rect.bottom - 2};
  return rect.Inflated(-FrameWidth(), -FrameWidth());
}

// The window

void TVUXCustomSplitControl::SetBounds(int left, int top, int width, int height) {
  const TSize old_size = BoundsRect().Size();
  const TLifeGuard alive(this);
  Base::SetBounds(left, top, width, height);
  // A window tells of its new size, and Resize fits the bars to it. Without one, the bars must follow at once: they
  // would otherwise keep limits that no longer fit, and a form would store what the next layout takes back.
  if (alive && WindowHandle() == nullptr && BoundsRect().Size() != old_size) LayOut();
}

void TVUXCustomSplitControl::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}

void TVUXCustomSplitControl::CreateWnd() {
  Base::CreateWnd();
  LayOut();
}

void TVUXCustomSplitControl::Resize() {
  const TLifeGuard alive(this);
  Base::Resize();
  if (alive) GetChange(this);
}

void TVUXCustomSplitControl::WndProc(TMessage& message) {
  if (IsDesigning() && IsOneOf<int>(message.Msg, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP)) {
    const bool is_at_bar = dragged_ != kNoSplitter || MouseOverSlider(message.Pos().x, message.Pos().y) != kNoSplitter;
    if (is_at_bar) return Dispatch(message);  // past the designer
    SetCursor(crDefault);
  }
  Base::WndProc(message);
}

void TVUXCustomSplitControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      if (IsDesigning()) break;
      message.Result = TRUE;
      return;
    case WM_SETCURSOR:
      return WMSetCursor(message);
    case WM_PARENTNOTIFY:
      if (IsDesigning() && message.WParamLo() == WM_LBUTTONDOWN) MakeCurrentPane(message.Pos());
      break;
  }
  Base::Dispatch(message);
}

void TVUXCustomSplitControl::WMSetCursor(TMessage& message) {
  if (message.WParamAs<HWND>() != WindowHandle() || message.LParamLo() != HTCLIENT) return;
  if (!IsDesigning()) return Base::Dispatch(message);
  ::SetCursor(CursorHandle(Cursor()));
  message.Result = TRUE;
}

/// The designer's current pane is the first child.
void TVUXCustomSplitControl::MakeCurrentPane(TPoint point) {
  for (TVUXSplitPane* pane : panes_) {
    if (pane == nullptr || pane == Controls(0) || !pane->BoundsRect().Contains(point)) continue;
    pane->SendToBack();
    return Invalidate();
  }
}

// Painting

void TVUXCustomSplitControl::Paint() {
  for (int i = 0; i < splitter_count_; ++i) {
    const TVUXCustomSplitter& splitter = *GetSplitter(i);
    if (!splitter.Bar().IsEmpty()) Canvas().FillRect(splitter.Bar(), splitter.Color());
  }
  for (int i = 0; i < layout_pane_count_; ++i) {
    TRect rect = pane_infos_[i].Rect();
    if (rect.Width() > 1 && rect.Height() > 1) VUXDrawStdFrame(Canvas(), rect, border_style_);
  }
  if (IsDesigning()) MarkCurrentPane();
}

void TVUXCustomSplitControl::MarkCurrentPane() {
  for (int i = 0; i < layout_pane_count_; ++i) {
    if (GetPane(i) == nullptr || GetPane(i) != Controls(0)) continue;
    const TSavedCanvas saved(Canvas());
    Canvas().Brush().SetColor(clWhite);
    Canvas().Brush().SetStyle(TBrushStyle::bsCross);
    Canvas().FrameRect(pane_infos_[i].Rect().Inflated(1 - FrameWidth(), 1 - FrameWidth()));
  }
}

// Dragging

int TVUXCustomSplitControl::MouseOverSlider(int x, int y) {
  const auto is_hit = [&](int index) {
    const TVUXCustomSplitter* splitter = GetSplitter(index);
    return splitter != nullptr && splitter->Bar().Inflated(FrameWidth(), FrameWidth()).Contains({x, y});
  };
  const bool bars_cross = layout_pane_count_ == 4 && splitter_count_ == 2;
  if (bars_cross && is_hit(0) && is_hit(1)) return kCrossing;
  for (int i = 0; i < splitter_count_; ++i) {
    if (is_hit(i)) return i;
  }
  return kNoSplitter;
}

std::vector<TVUXCustomSplitter*> TVUXCustomSplitControl::DraggedSplitters() {
  if (dragged_ == kCrossing) return {&main_splitter_, &splitter2_};
  return {GetSplitter(dragged_)};
}

/// On the screen, so that it shows over the panes. Drawing it again removes it.
void TVUXCustomSplitControl::DrawSplitterInverse() {
  const TScreenDC screen;
  for (const TVUXCustomSplitter* splitter : DraggedSplitters()) {
    TRect bar = GetScreenRect(splitter->Bar());
    (splitter->IsVertical() ? bar.left : bar.top) -= FrameWidth() + 1;
    PatBlt(screen.Get(), bar.left, bar.top, bar.Width(), bar.Height(), DSTINVERT);
  }
}

void TVUXCustomSplitControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && dragged_ == kNoSplitter) {
    dragged_ = MouseOverSlider(x, y);
    drag_point_ = {x, y};
    if (dragged_ != kNoSplitter) DrawSplitterInverse();
  }
  Base::MouseDown(button, shift, x, y);
}

void TVUXCustomSplitControl::MouseMove(TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  if (dragged_ != kNoSplitter) OnSplitChanging(this);
  if (!alive) return;
  dragged_ != kNoSplitter ? DragTo({x, y}) : UpdateCursor(MouseOverSlider(x, y));
  Base::MouseMove(shift, x, y);
}

void TVUXCustomSplitControl::DragTo(TPoint point) {
  DrawSplitterInverse();
  const TPoint wish = point - drag_point_;
  drag_point_ = point;
  for (TVUXCustomSplitter* splitter : DraggedSplitters()) drag_point_ = drag_point_ - splitter->Drag(wish);
  DrawSplitterInverse();
}

void TVUXCustomSplitControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != mbLeft || dragged_ == kNoSplitter) return Base::MouseUp(button, shift, x, y);
  DrawSplitterInverse();
  const std::vector<TVUXCustomSplitter*> splitters = DraggedSplitters();
  for (TVUXCustomSplitter* splitter : splitters) splitter->Drop();
  dragged_ = kNoSplitter;
  if (const TCustomForm* form = GetParentForm(*this); form != nullptr && form->Designer() != nullptr)
    form->Designer()->Modified();

  const TLifeGuard alive(this);
  GetChange(this);
  if (alive) OnSplitChange(this, splitters.front());
  if (alive) Base::MouseUp(button, shift, x, y);
}

void TVUXCustomSplitControl::UpdateCursor(int splitter) {
  if (!IsSplitCursor(Cursor())) saved_cursor_ = Cursor();
  if (splitter == kNoSplitter) return SetCursor(saved_cursor_);
  if (splitter == kCrossing) return SetCursor(crCross);
  SetCursor(GetSplitter(splitter)->IsVertical() ? crHSplit : crVSplit);
}

}  // namespace vux
