/*
 * Holds a slider's range and position, and turns keys, wheel notches and mouse actions into moves.
 * Arrow and page keys, the wheel and a press on the track go through Step, a drag goes straight to
 * Track, and Track raises OnTrack before SetPosition clamps the value, repaints the thumb and
 * raises OnChange. Layout, worked out afresh from the current settings, matches points with
 * values. Handlers may destroy the bar, so code that runs them tests a TLifeGuard before it uses a
 * member again, or uses none afterwards. While a form loads, limits and position are stored
 * unchecked until Loaded puts them right.
 */
#include <vux/controls/bars/VUXCustomTrackBar.h>
#include <vux/platform/windowing/PropertyGroups.h>

#include <algorithm>

namespace vux {
namespace {

using enum TScrollCode;
using enum TVUXThumbStyle;
using enum TVUXTrackBarFocusStyle;

constexpr int kNarrowestTrack = 3;

// Up and Right both raise the value, whatever the orientation. Home and End give no code here,
// because KeyDown jumps to the limits without a step.
std::optional<TScrollCode> StepOfKey(WORD key) {
  switch (key) {
    case VK_PRIOR:
      return scPageUp;
    case VK_NEXT:
      return scPageDown;
    case VK_UP:
    case VK_RIGHT:
      return scLineUp;
    case VK_DOWN:
    case VK_LEFT:
      return scLineDown;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The defaults given here repeat the initial values of the members and of the constructor, such as
// -1 for TickGap and true for TabStop, so change both places together.
void TVUXCustomTrackBar::Describe(TClassBuilder<Self>& type) {
  type.Publish("FocusColor", &Self::FocusColor, &Self::SetFocusColor).Default(clGray);
  type.Publish("FocusStyle", &Self::FocusStyle, &Self::SetFocusStyle).Default(tbFocus);
  type.Publish("UseFocusColor", &Self::UseFocusColor, &Self::SetUseFocusColor).Default(false);
  type.Publish("MaxValue", &Self::MaxValue, &Self::SetMaxValue).Default(10);
  type.Publish("MinValue", &Self::MinValue, &Self::SetMinValue).Default(0);
  type.Publish("Margin", &Self::Margin, &Self::SetMargin).Default(1);
  type.Publish("LineSize", &Self::LineSize, &Self::SetLineSize).Default(1);
  type.Publish("PageSize", &Self::PageSize, &Self::SetPageSize).Default(2);
  type.Publish("Orientation", &Self::Orientation, &Self::SetOrientation).Default(TVUXOrientation::toHorizontal);
  // With an image list, thumb_ is just a copy of the list's picture, so it is not stored.
  type.Publish("Thumb", &Self::ThumbStrip).Stored(&Self::HasOwnThumb);
  type.Publish("ThumbColor", &Self::ThumbColor, &Self::SetThumbColor).Default(clBtnFace);
  type.Publish("ThumbStyle", &Self::ThumbStyle, &Self::SetThumbStyle).Default(tsStandard);
  type.Publish("TickColor", &Self::TickColor, &Self::SetTickColor).Default(clBlack);
  type.Publish("TickGap", &Self::TickGap, &Self::SetTickGap).Default(-1);
  type.Publish("TickLength", &Self::TickLength, &Self::SetTickLength).Default(6);
  type.Publish("TickMarks", &Self::TickMarks, &Self::SetTickMarks).Default(TVUXTickMarks::tmBottomRight);
  type.Publish("TickStyle", &Self::TickStyle, &Self::SetTickStyle).Default(TVUXTickStyle::tsAuto);
  type.Publish("TrackBorderStyle", &Self::TrackBorderStyle, &Self::SetTrackBorderStyle)
      .Default(TVUXBorderStyle::lsLoweredExt);
  type.Publish("TrackBorder", &Self::TrackBorder, &Self::SetTrackBorder).Default(0);
  type.Publish("TrackColor", &Self::TrackColor, &Self::SetTrackColor).Default(clWhite);
  type.Publish("TrackWidth", &Self::TrackWidth, &Self::SetTrackWidth).Default(10);
  type.Publish("TrackFillObject", &Self::TrackFillObject);
  type.Publish("TrackTransparent", &Self::TrackTransparent, &Self::SetTrackTransparent).Default(false);
  type.Publish("OnChange", &Self::OnChange);
  type.Publish("OnDrawTick", &Self::OnDrawTick);
  type.Publish("OnTrack", &Self::OnTrack);
  type.Publish("About");
  type.Publish("CtlXP").Default(false);
  type.Publish(kImageProperties);
  type.Publish("Transparent");
  type.Publish(kLayoutProperties);
  type.Publish(kColorProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish({"Enabled", "PopupMenu", "TabOrder", "Visible"});
  type.Publish("TabStop").Default(true);
  type.Publish(kClickEvents);
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish(kMouseEvents);
  type.Publish(kWheelEvents);
  type.Declare("Position", &Self::Position, &Self::SetPosition);
}

TVUXCustomTrackBar::TVUXCustomTrackBar() {
  // Claims the timer now, so that a shortage shows at construction and not at the first press on
  // the track.
  page_timer_.Reserve();
  ExcludeStyle({csAcceptsControls});
  SetSize(220, 35);
  SetTabStop(true);
  SetCtlXP(false);
  ForwardChangesOf(track_fill_);
  thumb_.OnChange = {this, &Self::ThumbChanged};
}

void TVUXCustomTrackBar::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXCustomTrackBar*>(&source);
  if (other == nullptr) return Base::Assign(source);
  if (other == this) return;
  // Taken as one set, past the setters: limits and position already fit each other, and no OnTrack
  // or OnChange is raised.
  settings_ = other->settings_;
  track_fill_.Assign(other->track_fill_);
  // An empty picture stands for a source without a thumb of its own, and ThumbChanged then returns
  // the style to tsStandard.
  SetThumb(other->HasOwnThumb() ? other->thumb_ : TBitmap());
  SetTransparent(other->Transparent());
  SetBackFX(other->BackFX());
  SetCursor(other->Cursor());
  SetEnabled(other->Enabled());
  SetFont(other->Font());
  SetColor(other->Color());
  Invalidate();
}

void TVUXCustomTrackBar::Loaded() {
  // An empty or reversed range falls back to 0 and 10. The limits must be in order before the
  // clamp below: a form with limits 20 and 5 and position 50 ends up with 0, 10 and 10.
  if (settings_.min >= settings_.max) {
    settings_.min = TSettings().min;
    settings_.max = TSettings().max;
  }
  settings_.position = Clamped(settings_.position);
  Base::Loaded();
  if (FocusStyle() == tbNoFocus) SetTabStop(false);
}

bool TVUXCustomTrackBar::BackBitmapCheck() const {
  // A see-through track needs the background even when the control itself is opaque.
  return (Transparent() || TrackTransparent()) && VUXFindBackProvider(*this) != nullptr;
}

// Properties. A form gives the limits one by one, so they are compared only when it has been read.

void TVUXCustomTrackBar::SetMaxValue(int value) {
  if (!IsLoading()) {
    // From a range of 0 to 10 with position 8, a new maximum of 5 also moves the position to 5,
    // while 0 is ignored because it would leave no range.
    if (value <= settings_.min) return;
    settings_.position = std::min(settings_.position, value);
  }
  StoreAndNotify(settings_.max, value);
}

void TVUXCustomTrackBar::SetMinValue(int value) {
  if (!IsLoading()) {
    if (value >= settings_.max) return;
    settings_.position = std::max(settings_.position, value);
  }
  StoreAndNotify(settings_.min, value);
}

void TVUXCustomTrackBar::SetMargin(int value) {
  if (value >= 1) StoreAndNotify(margin_, value);
}

void TVUXCustomTrackBar::SetTrackWidth(int value) {
  if (value >= kNarrowestTrack) StoreAndNotify(settings_.track_width, value);
}

void TVUXCustomTrackBar::SetTickGap(int value) {
  if (value >= -1) StoreAndNotify(tick_gap_, value);
}

// The thumb's picture

void TVUXCustomTrackBar::SetThumbStyle(TVUXThumbStyle value) {
  if (value == thumb_style_) return;
  // Clearing can run ThumbChanged, which sets tsStandard, so the new style is stored afterwards.
  // During loading the picture stays, as it may have been read before the style.
  if (!IsLoading()) thumb_.Clear();
  thumb_style_ = value;
  Invalidate();
}

void TVUXCustomTrackBar::ThumbChanged(TObject* sender) {
  // While an image list supplies the picture, one set from elsewhere is replaced by the list's.
  // The flag marks the list's own picture arriving; without it this method and GetIMLChange would
  // call each other endlessly.
  if (!thumb_.Empty() && !IMLEmpty() && !is_taking_list_picture_) return GetIMLChange(sender);
  thumb_style_ = thumb_.Empty() ? tsStandard : tsCustom;
  GetChange(sender);
}

void TVUXCustomTrackBar::GetIMLChange(TObject* sender) {
  // Stays set through the closing call of ThumbChanged, which then goes on to update the style.
  const TScopedValue taking(is_taking_list_picture_, true);
  if (IMLEmpty()) {
    thumb_.Clear();
  } else {
    ImageList()->GetBitmapItem(ListIndex(), ImageIndex(), thumb_);
  }
  ThumbChanged(sender);
}

// Moving

int TVUXCustomTrackBar::Clamped(std::int64_t value) const {
  // The 64-bit argument lets Step add a page to a position near the largest int without overflow
  // before the result is cut to the range.
  return static_cast<int>(std::clamp<std::int64_t>(value, settings_.min, settings_.max));
}

void TVUXCustomTrackBar::SetPosition(int value) {
  // The limits may not have been read yet, so clamping waits for Loaded.
  if (IsLoading()) return StoreAndNotify(settings_.position, value);
  value = Clamped(value);
  if (value == Position()) return;
  // Reaching a limit is reported before the move. A false result means that the handler destroyed
  // the bar, so nothing more may be touched.
  if (IsOneOf(value, MinValue(), MaxValue()) && !Report(value == MaxValue() ? scBottom : scTop, value)) return;

  // ThumbRect follows the position, so the old place has to be taken before the new value is
  // stored.
  const TRect old_rect = ThumbRect();
  settings_.position = Clamped(value);  // the handler may have changed the range
  if (IsDesigning()) return Invalidate();
  const TLifeGuard alive(this);
  // This paints at once, which with tsOwnerDraw runs OnDrawTick handlers, hence the test before
  // Change.
  RedrawThumb(old_rect);
  if (alive) Change();
}

/// Only tells: what the handler does to the value is lost.
bool TVUXCustomTrackBar::Report(TScrollCode code, int value) {
  const TLifeGuard alive(this);
  OnTrack(this, code, value);
  return static_cast<bool>(alive);
}

bool TVUXCustomTrackBar::Track(TScrollCode code, int value) {
  const TLifeGuard alive(this);
  OnTrack(this, code, value);
  // SetPosition clamps whatever the handler left in value. A handler that puts the current
  // position back cancels the move, since SetPosition returns early for an unchanged value.
  if (alive) SetPosition(value);
  return static_cast<bool>(alive);
}

bool TVUXCustomTrackBar::Step(TScrollCode code) {
  const std::int64_t size = IsOneOf(code, scPageUp, scPageDown) ? PageSize() : LineSize();
  // At position 9 of 0 to 10 with a page of 2, scPageUp gives 11, cut to 10. OnTrack gets scPageUp
  // with 10, and SetPosition then reports scBottom. At the limit the step is still reported, but
  // nothing moves.
  return Track(code, Clamped(Position() + (IsOneOf(code, scPageUp, scLineUp) ? size : -size)));
}

// The keyboard

void TVUXCustomTrackBar::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  switch (message.Msg) {
    case WM_GETDLGCODE:
      // Set after the base class has answered, so this result stands. Without it a dialog would
      // use the arrow keys to move between controls.
      message.Result = DLGC_WANTARROWS;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case CM_ENABLEDCHANGED:
      // The focus mark and the look of a disabled thumb depend on these states.
      return Invalidate();
  }
}

void TVUXCustomTrackBar::KeyDown(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  Base::KeyDown(key, shift);
  if (!alive) return;
  if (key == VK_HOME) return SetPosition(MinValue());
  if (key == VK_END) return SetPosition(MaxValue());
  const std::optional<TScrollCode> code = StepOfKey(key);
  // Step returns false once the bar is gone, which keeps Report from running on it.
  if (code && Step(*code)) Report(scEndScroll, Position());
}

bool TVUXCustomTrackBar::PressKey(WORD key) {
  // The wheel takes the same way as an arrow key, so key handlers run and scEndScroll follows. No
  // member is used after this call.
  KeyDown(key, {});
  return true;
}

bool TVUXCustomTrackBar::DoMouseWheelDown(TShiftState shift, TPoint screen_pos) {
  const TLifeGuard alive(this);
  // A bar destroyed by a handler counts as handled, so that PressKey is not called on it.
  return Base::DoMouseWheelDown(shift, screen_pos) || !alive || PressKey(VK_DOWN);
}

bool TVUXCustomTrackBar::DoMouseWheelUp(TShiftState shift, TPoint screen_pos) {
  const TLifeGuard alive(this);
  return Base::DoMouseWheelUp(shift, screen_pos) || !alive || PressKey(VK_UP);
}

// The mouse

void TVUXCustomTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseDown(button, shift, x, y);
  if (alive && FocusStyle() != tbNoFocus && CanFocus()) SetFocus();
  // Taking the focus can run handlers too, so the guard is tested again.
  if (!alive || button != mbLeft) return;
  page_point_ = {x, y};
  // The thumb is tested first because it lies over the track.
  if (ThumbRect().Contains(page_point_)) {
    is_thumb_held_ = true;
    RedrawThumb(ThumbRect());
  } else if (TrackRect().Contains(page_point_)) {
    pages_before_thumb_ = Layout().IsBeforeThumb(page_point_, Position());
    // Started before the first step, since that step may destroy the bar.
    page_timer_.Start();
    StepPage();
  }
}

// Before the thumb means lower values on a horizontal bar and higher ones on a vertical bar.
void TVUXCustomTrackBar::StepPage() { Step(pages_before_thumb_ == IsVertical() ? scPageUp : scPageDown); }

void TVUXCustomTrackBar::TimerExpired(TObject* /*sender*/) {
  // Whatever has taken the mouse away gets the release too.
  if (!MouseCapture()) return page_timer_.Stop();
  // The timer keeps running, so paging resumes when the pointer comes back to the track.
  if (!TrackRect().Contains(page_point_)) return;
  // The thumb has passed the pointer; going on would send it back and forth.
  if (Layout().IsBeforeThumb(page_point_, Position()) != pages_before_thumb_) return page_timer_.Stop();
  StepPage();
}

void TVUXCustomTrackBar::MouseMove(TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseMove(shift, x, y);
  if (!alive) return;
  // Kept up to date without a drag as well, because the page timer reads it.
  page_point_ = {x, y};
  if (!is_thumb_held_) return;
  if (shift.Contains(ssLeft)) {
    Track(scTrack, Layout().DraggedValue(page_point_, Position()));
  } else {
    is_thumb_held_ = false;  // the release went to another window
    RedrawThumb(ThumbRect());
  }
}

void TVUXCustomTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const TLifeGuard alive(this);
  Base::MouseUp(button, shift, x, y);
  if (!alive) return;
  page_timer_.Stop();
  // The flag is cleared before the handler and the repaint, so the thumb is drawn at rest. A drag
  // ends with scPosition, then scEndScroll.
  if (button == mbLeft && std::exchange(is_thumb_held_, false) && Report(scPosition, Position()))
    RedrawThumb(ThumbRect());
  if (alive) Report(scEndScroll, Position());
}

}  // namespace vux
