/*
 * Turns clicks, drags, keys and timer repeats into a clamped position, places the arrows and the
 * thumb to match, and reports to OnScroll. Line steps, page steps and drags go to MoveTo, which
 * stores the position and calls SetButtons; Report or Announce then runs the handler. A handler
 * may destroy the bar, so these steps hold a TLifeGuard and return a bool, and the caller must
 * touch no member after false. The parts exist only from AfterConstruction to BeforeDestruction,
 * and a null thumb_ marks the time outside. While a form loads, limits and layout wait for Loaded.
 */
#include <vux/controls/bars/VUXBarMetrics.h>
#include <vux/controls/bars/VUXScrollBar.h>
#include <vux/controls/bars/VUXScrollBarThumb.h>
#include <vux/controls/bars/VUXSpinButton.h>
#include <vux/core/application/VUXApplication.h>
#include <vux/core/base/VUXPartDefaults.h>
#include <vux/core/themes/VUXTheme.h>
#include <vux/platform/windowing/PropertyGroups.h>

#include <vsstyle.h>
#include <algorithm>

namespace vux {
namespace {

using enum TScrollCode;
using enum TVUXSingleSpinButton;

// Floor for tmAuto, where a range near or above the track length would otherwise leave a thumb of
// no or negative length.
constexpr int kShortestAutoThumb = 8;

/// The side of the focus mark in a thumb of that side.
std::uint16_t CaretSide(int thumb_side) { return static_cast<std::uint16_t>(std::max(thumb_side - 3, 0)); }

}  // namespace

// The defaults given for the bar's own fields repeat their initializers in the class. Change both
// together, or a form that leaves out a default value would read back as something else.
void TVUXScrollBar::Describe(TClassBuilder<Self>& type) {
  type.Publish({"About", "Bevel"});
  type.Publish("Color").Default(clBtnFace);
  type.Publish({"Flat", "CtlXP", "Transparent"});
  type.Publish("Max", &Self::Max, &Self::SetMax).Default(100);
  type.Publish("Min", &Self::Min, &Self::SetMin).Default(0);
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(0);
  type.Publish("ButtonWidth", &Self::ButtonWidth, &Self::SetButtonWidth).Default(16);
  type.Publish("ThumbLength", &Self::ThumbLength, &Self::SetThumbLength).Default(16);
  type.Publish("SmallChange", &Self::SmallChange, &Self::SetSmallChange).Default(1);
  type.Publish("LargeChange", &Self::LargeChange, &Self::SetLargeChange).Default(10);
  type.Publish("Kind", &Self::Kind, &Self::SetKind).Default(TVUXScrollBarKind::skHorizontal);
  type.Publish("BackStyle", &Self::BackStyle, &Self::SetBackStyle).Default(TVUXBackStyle::bsDefault);
  type.Publish("Back", &Self::Back);
  type.Publish("ThumbMode", &Self::ThumbMode, &Self::SetThumbMode).Default(TVUXThumbMode::tmFixed);
  type.Publish("ThumbFlat", &Self::ThumbFlat, &Self::SetThumbFlat).Default(false);
  type.Publish("ThumbColor", &Self::ThumbColor, &Self::SetThumbColor).Default(clBtnFace);
  type.Publish("ThumbBevel", &Self::ThumbBevel);
  type.Publish("ThumbCursor", &Self::ThumbCursor, &Self::SetThumbCursor).Default(crDefault);
  type.Publish("AllowMousePos", &Self::AllowMousePos, &Self::SetAllowMousePos).Default(true);
  type.Publish("OnScroll", &Self::OnScroll);
  type.Publish(kHoverEvents);
  type.Publish(kAfterFocusEvents);
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kCtl3DProperties);
  type.Publish(kDragProperties);
  type.Publish(kHintProperties);
  type.Publish({"Enabled", "ParentColor", "PopupMenu", "TabOrder", "Visible"});
  type.Publish("TabStop").Default(true);
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish(kKeyEvents);
  type.Publish(kMouseEvents);
}

// No part exists yet, so a layout set off from here ends at the null check in SetButtons.
TVUXScrollBar::TVUXScrollBar() {
  ExcludeStyle({csAcceptsControls});
  SetTabStop(true);
  SetHeight(16);
  Bevel().SetMode(TVUXBevelMode::bmStandard);
  Bevel().SetStandardStyle(TVUXBorderStyle::lsSingleLowered);
  back_.SetStyle(TVUXFillStyle::sfBrushBitmap);
  ForwardChangesOf(back_);
  thumb_bevel_.SetStyleOuter(TVUXBevelStyle::bvRaised);
  thumb_bevel_.OnChange = {this, &Self::ThumbBevelChanged};
  checker_.SetBitmap(&VUXApplication().GetBrushBitmap(clBtnFace));
}

// thumb_ is assigned last, once the caret exists. Until then messages and resizes caused by
// SetParent take the paths for a bar without parts. The closing call hands the bevel to the thumb
// and does the first layout, unless the form is still loading.
void TVUXScrollBar::AfterConstruction() {
  Base::AfterConstruction();
  for (TVUXSpinButton*& arrow : arrows_) {
    arrow = Create<TVUXSpinButton>(this);
    arrow->SetExtStyle(TVUXExtSpinBtnStyle::seSpinScrollBar);
    arrow->OnTopClick = arrow->OnLeftClick = {this, &Self::DoDec};
    arrow->OnBottomClick = arrow->OnRightClick = {this, &Self::DoInc};
    arrow->SetParent(this);
  }
  auto* thumb = Create<TVUXScrollBarThumb>(this, *this);
  thumb->SetParent(this);
  caret_.emplace(*thumb);
  caret_->SetBitmap(*checker_.Bitmap());
  caret_->SetStyle(TVUXCaretStyles::csBitmap);
  caret_->SetCaretBmpMode(TVUXCaretBitmap::cbTile);
  thumb_ = thumb;
  ThumbBevelChanged(nullptr);
}

// The pointers are cleared before the base class runs, so that late messages, resizes and theme
// changes find no parts to touch. The caret goes here too, because it was built on the thumb.
void TVUXScrollBar::BeforeDestruction() {
  page_timer_.Stop();
  thumb_ = nullptr;
  arrows_ = {};
  caret_.reset();
  Base::BeforeDestruction();
}

void TVUXScrollBar::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  VUXKeepPartDefault(filer, "Back.Style", back_.Style(), TVUXFillStyle::sfNone);
  VUXKeepPartDefault(filer, "ThumbBevel.StyleOuter", thumb_bevel_.StyleOuter(), TVUXBevelStyle::bvNone);
}

void TVUXScrollBar::Loaded() {
  Base::Loaded();
  // Min gives way if the form holds crossed limits: Min 50 with Max 20 becomes 20 and 20. This
  // must come before the clamp, which needs min_ <= max_.
  min_ = std::min(min_, max_);
  position_ = std::clamp(position_, min_, max_);
  SetButtons();
}

// Properties. A form gives the limits one by one, so they are compared only when it has been read.

void TVUXScrollBar::SetMax(int value) {
  // During loading the raw value stays, since Min may not have been read yet. Later a Max below
  // Min stops at Min: with Min 20, a value of 5 gives 20. A Position of 80 follows a new Max of 50
  // down to 50.
  if (!StoreIfChanged(max_, value) || IsLoading()) return;
  max_ = std::max(max_, min_);
  position_ = std::min(position_, max_);
  SetButtons();
}

void TVUXScrollBar::SetMin(int value) {
  if (!StoreIfChanged(min_, value) || IsLoading()) return;
  min_ = std::min(min_, max_);
  position_ = std::max(position_, min_);
  SetButtons();
}

void TVUXScrollBar::SetPosition(int value) { MoveTo(value); }

// Takes 64 bits so that a position plus a large step cannot overflow before the clamp. With Max at
// 2147483647, a step past it simply ends at Max. Nothing is laid out if the position stays the
// same.
void TVUXScrollBar::MoveTo(std::int64_t position) {
  if (!IsLoading()) position = std::clamp<std::int64_t>(position, min_, max_);
  if (StoreIfChanged(position_, static_cast<int>(position))) SetButtons();
}

void TVUXScrollBar::SetKind(TVUXScrollBarKind value) {
  if (!StoreIfChanged(kind_, value)) return;
  // A form being read brings its own Width and Height, which a swap would turn round.
  if (IsDesigning() && !IsLoading()) SetSize(Height(), Width());
  Invalidate();
  SetButtons();
}

void TVUXScrollBar::SetButtonWidth(int value) {
  if (StoreIfChanged(button_width_, value)) SetButtons();
}

void TVUXScrollBar::SetThumbLength(int value) {
  if (thumb_mode_ == TVUXThumbMode::tmFixed && StoreIfChanged(thumb_length_, value)) SetButtons();
}

void TVUXScrollBar::SetThumbColor(TColor value) {
  if (StoreIfChanged(thumb_color_, value)) SetButtons();
}

void TVUXScrollBar::ThumbBevelChanged(TObject* /*sender*/) {
  // The constructor connects the bevel before there is a thumb; AfterConstruction calls this again
  // once there is one.
  if (thumb_ == nullptr) return;
  thumb_->SetBevel(thumb_bevel_);
  SetButtons();
}

void TVUXScrollBar::SetCanBeFocused(bool value) {
  can_be_focused_ = value;
  // The thumb never becomes a tab stop: it hands the focus back, so Tab could not get past it.
  SetTabStop(value);
}

// A surplus call leaves the count at zero. The layout held back meanwhile is made up for by Paint,
// which calls SetButtons.
void TVUXScrollBar::EndUpdate(bool /*repaint*/) {
  if (update_count_ > 0) --update_count_;
  Invalidate();
}

// Layout

int TVUXScrollBar::TrackLength() const {
  const TRect inner = InnerRect();
  return (IsVertical() ? inner.Height() : inner.Width()) - 2 * VUXLimitedLength(button_width_);
}

// Pixels from the start of the track to the thumb. With a track of 168, a thumb of 16 and a range
// of 0 to 100, the travel is 152, and position 50 gives 76. An empty range or a thumb longer than
// the track gives 0, and the max() avoids a division by zero when the thumb just fills the track.
int TVUXScrollBar::ThumbOffset() const {
  const int travel = TrackLength() - VUXLimitedLength(thumb_length_);
  if (travel < 0 || min_ == max_) return 0;
  const double units_per_pixel = Range() / std::max(travel, 1);
  return Round((static_cast<double>(position_) - min_) / units_per_pixel);
}

/// A piece of the inner rectangle, measured along the bar.
TRect TVUXScrollBar::Section(int start, int length) const {
  const TRect inner = InnerRect();
  return IsVertical() ? Bounds(inner.left, inner.top + start, inner.Width(), length)
                      : Bounds(inner.left + start, inner.top, length, inner.Height());
}

// The one place where positions become bounds. It can be called at any time, and does nothing
// during an update, while loading or without parts. It reads Position but never changes it.
void TVUXScrollBar::SetButtons() {
  if (update_count_ > 0 || thumb_ == nullptr || IsLoading()) return;
  // The caret is switched off before the thumb under it moves or changes size, and is rebuilt at
  // the end.
  if (Focused()) caret_->Disable();

  const int button = VUXLimitedLength(button_width_);
  arrows_[0]->SetBoundsRect(Section(0, button));
  // The track length is the inner length less both buttons, so this one ends flush with the inner
  // rectangle.
  arrows_[1]->SetBoundsRect(Section(button + TrackLength(), button));
  arrows_[0]->SetBtns({IsVertical() ? sbUp : sbLeft});
  arrows_[1]->SetBtns({IsVertical() ? sbDown : sbRight});

  // Overwrites the stored length. A track of 168 and a range of 100 give a thumb of 68, which
  // leaves 100 pixels of travel, one for each unit. A range of 500 gives the shortest thumb, 8,
  // and a pixel then stands for about three units.
  if (thumb_mode_ == TVUXThumbMode::tmAuto)
    thumb_length_ = std::max(Round(TrackLength() - Range()), kShortestAutoThumb);
  thumb_->SetFlat(thumb_flat_);
  thumb_->SetColor(thumb_color_);
  thumb_->SetCursor(thumb_cursor_);
  thumb_->SetBoundsRect(Section(button + ThumbOffset(), VUXLimitedLength(thumb_length_)));

  if (Focused() && !UseXP()) ShowFocusMark();
}

// The size must be set before BuildCaret. A thumb of 16 pixels gets a caret of 13 at (1, 1), which
// leaves one pixel free at the left and top and two at the right and bottom.
void TVUXScrollBar::ShowFocusMark() {
  caret_->SetWidth(CaretSide(thumb_->Width()));
  caret_->SetHeight(CaretSide(thumb_->Height()));
  caret_->BuildCaret();
  caret_->Enable();
  SetCaretPos(1, 1);
}

void TVUXScrollBar::Resize() {
  SetButtons();
  Base::Resize();
}

// Painting

TVUXThemeElement TVUXScrollBar::GetXPBevelParams() const { return {L"SCROLLBAR", SBP_SIZEBOX, SZB_RIGHTALIGN}; }

void TVUXScrollBar::DoThemeChanged() {
  // A thumb implies that the arrows exist too, because AfterConstruction makes them first.
  if (thumb_ != nullptr) {
    for (TVUXSpinButton* arrow : arrows_) arrow->SetCtlXP(CtlXP());
  }
  Base::DoThemeChanged();
}

void TVUXScrollBar::Paint() {
  if (update_count_ > 0) return;
  FillControl();
  if (UseXP() && Bevel().Mode() == TVUXBevelMode::bmWindows) {
    BevelXP(Canvas(), ClientRect());
  } else {
    Bevel().PaintBevel(Canvas(), ClientRect(), Transparent());
  }
  if (back_.Style() != TVUXFillStyle::sfNone && !Transparent()) PaintTrack();
  // Picks up what was set without a layout of its own, such as ThumbMode, ThumbFlat and
  // ThumbCursor, and whatever changed during an update.
  SetButtons();
}

void TVUXScrollBar::PaintTrack() {
  TCanvas& canvas = Canvas();
  const TRect inner = InnerRect();
  // The theme draws its part for the whole client rectangle; the clip keeps it off the bevel
  // painted just before.
  const TSavedClip clip(canvas.Handle(), inner);
  if (back_style_ == TVUXBackStyle::bsUser) {
    back_.FillCanvas(canvas, inner, Color());
  } else if (UseXP()) {
    const int part = IsVertical() ? SBP_LOWERTRACKVERT : SBP_LOWERTRACKHORZ;
    TVUXTheme(Handle(), L"SCROLLBAR").DrawBackground(canvas.Handle(), part, 0, ClientRect());
  } else {
    FillRect(canvas.Handle(), &inner, checker_.Handle());
  }
}

// Reporting

bool TVUXScrollBar::Report(TScrollCode code) {
  const TLifeGuard alive(this);
  const int before = position_;
  // The handler gets position_ itself and may write any value to it, past MoveTo. Hence the
  // comparison, the clamp and the new layout afterwards: with Max 100, a handler that writes 150
  // leaves 100.
  OnScroll(this, code, position_);
  if (!alive) return false;
  if (position_ != before) {
    position_ = std::clamp(position_, min_, max_);
    SetButtons();
  }
  return true;
}

// The second report is skipped if the handler of the first has destroyed the bar.
bool TVUXScrollBar::Announce(TScrollCode code) { return Report(scEndScroll) && Report(code); }

void TVUXScrollBar::ExecuteEvent(TScrollCode code) { Announce(code); }

// With Min equal to Max both ends are reported. The second test reads the position anew, since the
// handler of scTop may have moved it.
void TVUXScrollBar::AnnounceEnds() {
  if (position_ == min_ && !Announce(scTop)) return;
  if (position_ == max_) Announce(scBottom);
}

// Steps

bool TVUXScrollBar::TakeFocus() {
  const TLifeGuard alive(this);
  if (can_be_focused_ && HandleAllocated() && !Focused() && CanFocus()) SetFocus();
  return static_cast<bool>(alive);
}

void TVUXScrollBar::DoInc(TObject* /*sender*/) { StepLine(+1); }

void TVUXScrollBar::DoDec(TObject* /*sender*/) { StepLine(-1); }

void TVUXScrollBar::StepLine(int direction) {
  // At the limit an arrow does nothing and reports nothing.
  if (!TakeFocus() || position_ == (direction > 0 ? max_ : min_)) return;
  MoveTo(position_ + std::int64_t{small_change_} * direction);
  Announce(direction > 0 ? scLineUp : scLineDown);
}

// Pages towards the mouse. At position 50 with LargeChange 10, a press beyond the thumb moves to
// 60 and reports scPageUp.
bool TVUXScrollBar::StepPage(int mouse) {
  const auto thumb_start = [this] { return Along(thumb_->BoundsRect().TopLeft()); };
  const auto thumb_end = [this] { return Along(thumb_->BoundsRect().BottomRight()); };
  if (mouse < thumb_start() || mouse > thumb_end()) {
    const int direction = mouse < thumb_start() ? -1 : +1;
    MoveTo(position_ + std::int64_t{large_change_} * direction);
    if (!Announce(direction > 0 ? scPageUp : scPageDown)) return false;
  }
  // The thumb's bounds are read again here, because the step has moved it. Once it lies under the
  // mouse the repeating ends.
  if (mouse > thumb_start() && mouse < thumb_end()) page_timer_.Stop();
  return true;
}

// The mouse

void TVUXScrollBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  if (TakeFocus()) Base::MouseDown(button, shift, x, y);
  if (!alive) return;
  if (button == mbLeft) {
    repeat_point_ = {x, y};
    // Must start before StepPage, which may stop it at once when the thumb has reached the mouse.
    page_timer_.Start();
    if (!StepPage(Along(repeat_point_))) return;
  }
  AnnounceEnds();
}

void TVUXScrollBar::DoTimerEvent(TObject* /*sender*/) {
  // Whatever has taken the mouse away gets the release too.
  if (!MouseCapture()) return page_timer_.Stop();
  // A repeat is a whole press: it runs Base::MouseDown and restarts the timer, at the point that
  // MouseMove stored last.
  MouseDown(mbLeft, {}, repeat_point_.x, repeat_point_.y);
}

void TVUXScrollBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  page_timer_.Stop();
  Base::MouseUp(button, shift, x, y);
}

void TVUXScrollBar::MouseMove(TShiftState shift, int x, int y) {
  // Stored without a drag too, so that page repeats follow the mouse. The thumb forwards its own
  // moves to this method in the bar's coordinates.
  repeat_point_ = {x, y};
  if (!drag_ || !shift.Contains(ssLeft)) return;
  DragThumb(Along(repeat_point_));
  if (Report(scTrack)) AnnounceEnds();
}

void TVUXScrollBar::BeginThumbDrag(TPoint point) {
  // Without AllowMousePos drag_ stays empty, and MouseMove then leaves the position alone.
  if (allow_mouse_pos_) drag_ = TDrag{Along(point), Along(point), position_};
}

// Computes from the press and not from the last move, so that rounding does not add up. With a
// range of 100 and a travel of 152, a drag of 38 pixels from position 20 gives 20 + 25 = 45.
void TVUXScrollBar::DragThumb(int mouse) {
  const int last = std::exchange(drag_->last, mouse);
  const int travel = TrackLength() - VUXLimitedLength(thumb_length_);
  if (mouse == last || travel < 0) return;
  // A thumb that fills the track has no scale to convert by, so a move counts as one unit in its
  // direction.
  if (travel == 0) return MoveTo(std::int64_t{position_} + (mouse < last ? -1 : +1));
  MoveTo(drag_->start_position + std::llrint((mouse - drag_->press) * Range() / travel));
}

void TVUXScrollBar::MouseExit() {
  const TLifeGuard alive(this);
  Base::MouseExit();
  if (!alive || thumb_ == nullptr) return;
  for (TVUXSpinButton* arrow : arrows_) arrow->MouseLeave();
}

// Messages

void TVUXScrollBar::Dispatch(TMessage& message) {
  // Before the parts exist and after they are gone, the handlers below would use null pointers.
  if (thumb_ == nullptr) return Base::Dispatch(message);
  switch (message.Msg) {
    case WM_KEYDOWN:
      return WMKeyDown(message);
    case WM_SETFOCUS:
      return WMSetFocus(message);
    case WM_KILLFOCUS:
      return WMKillFocus(message);
    case CM_ENABLEDCHANGED:
      return CMEnabledChanged(message);
    case WM_GETDLGCODE:
      Base::Dispatch(message);
      // Added to the base result. Without the arrows flag a dialog would use the arrow keys to
      // move between its controls.
      message.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS;
      return;
  }
  Base::Dispatch(message);
}

// Page keys report even when the position cannot move. An arrow key at Max skips scLineUp, but
// still reports scBottom through AnnounceEnds. The guard covers the handlers run by the steps,
// whose results are not looked at here.
void TVUXScrollBar::WMKeyDown(TMessage& message) {
  const TLifeGuard alive(this);
  if (DoKeyDown(message)) return;
  switch (message.CharCode()) {
    case VK_PRIOR:
      MoveTo(std::int64_t{position_} - large_change_);
      Report(scPageDown);
      break;
    case VK_NEXT:
      MoveTo(std::int64_t{position_} + large_change_);
      Report(scPageUp);
      break;
    case VK_LEFT:
    case VK_UP:
      DoDec(this);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      DoInc(this);
      break;
    default:
      return DefaultHandler(message);
  }
  if (alive) AnnounceEnds();
}

void TVUXScrollBar::WMSetFocus(TMessage& message) {
  if (IsLoading() || !can_be_focused_) return;
  Base::Dispatch(message);
  thumb_->SetFocusFlag(true);
  // Comes after the base class has handled the message, because SetButtons shows the caret only
  // when the bar is focused.
  SetButtons();
}

void TVUXScrollBar::WMKillFocus(TMessage& message) {
  // Windows has one caret per message queue, so it must be given up before another window makes
  // its own.
  caret_->DestroyCaret();
  thumb_->SetFocusFlag(false);
  Base::Dispatch(message);
}

void TVUXScrollBar::CMEnabledChanged(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  // A disabled bar shows no thumb at all, while its arrows stay visible but disabled.
  thumb_->SetVisible(Enabled());
  for (TVUXSpinButton* arrow : arrows_) arrow->SetEnabled(Enabled());
}

}  // namespace vux
