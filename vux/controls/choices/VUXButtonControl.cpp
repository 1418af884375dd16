/*
 * Handles the input, focus and action link of a check box or radio button, and decides how much
 * each event repaints. WndProc may drop a press or a click; Dispatch answers changes of font,
 * caption, colours, focus and size by refitting, repainting or dropping the cached strip. Presses
 * and hovering redraw the glyph alone. The action link, ActionChange and TakeFocusForPress hold
 * are_clicks_suppressed_ on, and WndProc then ignores CN_COMMAND. Handlers may free the control,
 * so a TLifeGuard is asked before members are used again.
 */
#include <vux/controls/choices/VUXButtonControl.h>
#include <vux/core/base/VUXPartDefaults.h>
#include <vux/platform/windowing/Action.h>
#include <vux/platform/windowing/ControlActionLink.h>

namespace vux {

/// Keeps Checked in step with the action's, too.
class TVUXButtonActionLink : public TControlActionLink {
 public:
  explicit TVUXButtonActionLink(TVUXButtonControl& button) : TControlActionLink(button), button_(button) {}

  // Once the button's state differs from the action's the link is broken: SetChecked below then
  // leaves the button alone, and IsCheckedStored has Checked saved with the form.
  bool IsCheckedLinked() const override {
    return TControlActionLink::IsCheckedLinked() && button_.Checked() == CustomAction()->Checked();
  }

  void SetChecked(bool value) override {
    if (!IsCheckedLinked()) return;
    const TScopedMember no_click(&button_, button_.are_clicks_suppressed_, true);
    button_.SetChecked(value);
  }

 private:
  TVUXButtonControl& button_;
};

void TVUXButtonControl::Describe(TClassBuilder<Self>& type) {
  type.Publish("CtlXP");
  type.Publish("Caption");
  type.Publish("DownGlyph", &Self::DownGlyph, &Self::SetDownGlyph).Default(false);
  type.Declare("Alignment", &Self::Alignment);
  type.Declare("Font3D", &Self::Font3D);
  type.Declare("Checked", &Self::Checked, &Self::SetChecked).Default(false).Stored(&Self::IsCheckedStored);
  type.Declare("FocusColor", &Self::FocusColor, &Self::SetFocusColor).Default(clGray);
  type.Declare("FocusStyle", &Self::FocusStyle, &Self::SetFocusStyle).Default(TVUXGlyphTextFocusStyle::fcText);
  type.Declare("GlyphTransparent", &Self::GlyphTransparent, &Self::SetGlyphTransparent).Default(false);
  type.Declare("GlyphTransparentColor", &Self::GlyphTransparentColor, &Self::SetGlyphTransparentColor).Default(clOlive);
  type.Declare("GlyphFlat", &Self::GlyphFlat, &Self::SetGlyphFlat).Default(false);
  type.Declare("GlyphSize", &Self::GlyphSize, &Self::SetGlyphSize).Default(kDefaultGlyphSize);
  type.Declare("ReadOnly", &Self::ReadOnly, &Self::SetReadOnly).Default(false);
  type.Declare("UseBitmap", &Self::UseBitmap, &Self::SetUseBitmap).Default(false);
  type.Declare("UseFocusColor", &Self::UseFocusColor, &Self::SetUseFocusColor).Default(false);
  type.Declare("OnChange", &Self::OnChange);
}

TVUXButtonControl::TVUXButtonControl() {
  IncludeStyle({csSetCaption, csOpaque});
  ExcludeStyle({csAcceptsControls, csDoubleClicks});
  SetImeMode(TImeMode::imDisable);
  SetSize(105, 17);
  alignment_.SetSpacing(4);
  ForwardChangesOf(alignment_, font_3d_);
}

void TVUXButtonControl::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  // Windows would otherwise invalidate the whole window on each resize; Dispatch does that itself
  // on WM_SIZE.
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TVUXButtonControl::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  VUXKeepPartDefault(filer, "Alignment.Spacing", alignment_.Spacing(), 2);
}

void TVUXButtonControl::Loaded() {
  Base::Loaded();
  // CorrectBounds does nothing during loading, so the size is fitted here, once all properties are
  // in.
  CorrectBounds();
}

void TVUXButtonControl::SetAutoSize(bool value) {
  if (value == AutoSize()) return;
  Base::SetAutoSize(value);
  CorrectBounds();
}

void TVUXButtonControl::SetGlyphTransparent(bool value) {
  if (vux::StoreIfChanged(glyph_transparent_, value)) Invalidate();
}

// Fitting the size may run handlers that free the control, hence the check before Invalidate.
// While UpDateNow has suspended repainting, the area is only marked and waits for the next paint.
void TVUXButtonControl::GetChange(TObject*) {
  if (IsLoading()) return;
  const TLifeGuard alive(this);
  CorrectBounds();
  if (!alive) return;
  Invalidate();
  if (!is_repaint_suspended_) Update();
}

void TVUXButtonControl::DoFlatChanged() {
  Base::DoFlatChanged();
  // Flat doubles the sets of a list strip without a pressed set, so its cells get narrower: with
  // three states, a strip 96 wide goes from 6 cells of 16 to 12 of 8. The system's glyph keeps its
  // size and needs no refit.
  if (IMLEmpty()) {
    Invalidate();
  } else {
    GetChange(nullptr);
  }
}

void TVUXButtonControl::DoThemeChanged() {
  // The cached look records only whether the glyph is themed, not which visual style drew it, so a
  // strip kept here would still count as current.
  RemoveGlyph();
  Base::DoThemeChanged();
}

HPALETTE TVUXButtonControl::GetPalette() { return IMLEmpty() ? nullptr : ImageList()->Palette(ListIndex()); }

// Actions

std::unique_ptr<TControlActionLink> TVUXButtonControl::CreateActionLink() {
  return std::make_unique<TVUXButtonActionLink>(*this);
}

bool TVUXButtonControl::IsCheckedStored() const { return ActionLink() == nullptr || !ActionLink()->IsCheckedLinked(); }

void TVUXButtonControl::ActionChange(TObject* sender, bool check_defaults) {
  Base::ActionChange(sender, check_defaults);
  const auto* action = dynamic_cast<const TCustomAction*>(sender);
  // With check_defaults on, a button that is already checked keeps its state.
  if (action == nullptr || (check_defaults && Checked())) return;
  // A click would execute the action that is only being attached.
  const TScopedMember no_click(this, are_clicks_suppressed_, true);
  SetChecked(action->Checked());
}

// Input

void TVUXButtonControl::WndProc(TMessage& message) {
  const bool is_press = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
  // The press needs the focus first. If that is refused, or the control is gone, the message ends
  // here and the base class never sees it.
  if (is_press && !IsDesigning() && !TakeFocusForPress()) return;
  if (message.Msg == CN_COMMAND && are_clicks_suppressed_) return;
  Base::WndProc(message);
}

/// False if the focus is refused, or the control has been freed.
bool TVUXButtonControl::TakeFocusForPress() {
  if (Focused()) return true;
  const TLifeGuard alive(this);
  // Windows may send a click when a radio button gains the focus; the flag makes WndProc ignore
  // it.
  const TScopedMember no_click(this, are_clicks_suppressed_, true);
  ::SetFocus(Handle());
  // The order matters: Focused() must not be called on a freed control.
  return alive && Focused();
}

void TVUXButtonControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_DIALOGCHAR) return CMDialogChar(message);
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive) return;
  switch (message.Msg) {
    case CM_ENABLEDCHANGED:
    case CM_FONTCHANGED:
      return GetChange(nullptr);
    case CM_TEXTCHANGED:
      DoTxtChange(this);
      // With AutoSize off CorrectBounds returns at once, so the new caption needs its own repaint.
      Invalidate();
      return CorrectBounds();
    case CM_SYSCOLORCHANGE:
      return RemoveGlyph();
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SIZE:
      return Invalidate();
  }
}

void TVUXButtonControl::CMDialogChar(TMessage& message) {
  if (!IsAccel(message.CharCode(), Caption()) || !CanFocus()) return Base::Dispatch(message);
  // The key counts as handled from here on, even if the focus is then refused and Accelerate is
  // not called.
  message.Result = 1;
  const TLifeGuard alive(this);
  SetFocus();
  if (alive && Focused()) Accelerate();
}

void TVUXButtonControl::SetPressed(bool value) {
  // The press is stored in any case, but without a pressed set the glyph would look the same, so
  // it is not redrawn.
  if (vux::StoreIfChanged(is_pressed_, value) && HasPressedSet()) DrawGlyph();
}

void TVUXButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) SetPressed(true);
  Base::MouseDown(button, shift, x, y);
}

void TVUXButtonControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft) SetPressed(false);
  Base::MouseUp(button, shift, x, y);
}

void TVUXButtonControl::MouseEnter() {
  const TLifeGuard alive(this);
  Base::MouseEnter();
  if (alive) HoverChanged();
}

void TVUXButtonControl::MouseExit() {
  const TLifeGuard alive(this);
  Base::MouseExit();
  if (alive) HoverChanged();
}

void TVUXButtonControl::HoverChanged() {
  // In the classic look a focused control already shows its hot glyph, so the mouse changes
  // nothing; the themed look follows the mouse regardless of focus.
  if (Flat() && (UseXP() || !Focused())) DrawGlyph();
}

void TVUXButtonControl::DoEnter() {
  Invalidate();
  Base::DoEnter();
}

void TVUXButtonControl::DoExit() {
  // Set directly, because the Invalidate that follows repaints the glyph anyway.
  is_pressed_ = false;
  Invalidate();
  Base::DoExit();
}

}  // namespace vux
