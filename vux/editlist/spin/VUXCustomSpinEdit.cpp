#include <vux/editlist/spin/VUXCustomSpinEdit.h>

#include <vux/editlist/spin/VUXSpinButton.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/windowing/Form.h>

#include <algorithm>

namespace vux {
namespace {

using enum TAlignment;

bool IsPartOfNumber(char c) { return IsDigit(c) || c == '+' || c == '-'; }

/// What a sunken border takes of the height.
int BorderRoom() { return 4 * GetSystemMetrics(SM_CYBORDER); }

int TextHeightIn(HDC dc) {
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  return metrics.tmHeight;
}

}  // namespace

void TVUXCustomSpinEdit::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  type.Declare("Value", &Self::Value, &Self::SetValue).Default(0);
  type.Publish("MinValue", &Self::MinValue, &Self::SetMinValue).Default(0);
  type.Publish("MaxValue", &Self::MaxValue, &Self::SetMaxValue).Default(100);
  type.Publish("LineSize", &Self::LineSize, &Self::SetLineSize).Default(1);
  type.Publish("PageSize", &Self::PageSize, &Self::SetPageSize).Default(10);
  type.Publish("Interval", &Self::Interval, &Self::SetInterval).Default(spinedit::TVUXSpinButton::kDefaultInterval);
  type.Publish("Suffix", &Self::Suffix, &Self::SetSuffix).Default("");
  type.Publish("EditorEnabled", &Self::EditorEnabled, &Self::SetEditorEnabled).Default(true);
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(taLeftJustify);
  type.Publish("OnMouseWheel", &Self::OnMouseWheel);
  type.Publish("About").Stored(false);

  type.Publish({"AutoSelect", "AutoSize", "BorderStyle", "Enabled", "MaxLength", "PopupMenu", "ReadOnly", "TabOrder",
                "Visible"});
  type.Publish(kLayoutProperties);
  type.Publish(kColorProperties);
  type.Publish(kCtl3DProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish({"OnChange", "OnMouseWheelDown", "OnMouseWheelUp"});
  type.Publish(kClickEvents);
  type.Publish(kDockEvents);
  type.Publish(kDragEvents);
  type.Publish(kFocusEvents);
  type.Publish(kKeyEvents);
  type.Publish(kMouseEvents);
}

TVUXCustomSpinEdit::TVUXCustomSpinEdit() { ExcludeStyle({csSetCaption}); }

TVUXCustomSpinEdit::~TVUXCustomSpinEdit() = default;

void TVUXCustomSpinEdit::AfterConstruction() {
  Base::AfterConstruction();
  button_host_ = Create<TWinControl>(this);
  button_host_->SetParent(this);
  // Aligned, it keeps to the right edge, and its height is the client's.
  button_host_->SetAlign(TAlign::alRight);
  button_ = Create<spinedit::TVUXSpinButton>(this);
  button_->SetParent(button_host_);
  button_->OnUpClick = {this, &Self::UpClick};
  button_->OnDownClick = {this, &Self::DownClick};
  SetText("0");
}

// The value

// Reading puts the text in order, but the value that it stands for stays the same.
int TVUXCustomSpinEdit::Value() const { return const_cast<Self*>(this)->GetValue(); }

int TVUXCustomSpinEdit::GetValue() {
  std::string number = Text();
  if (!suffix_.empty()) {
    if (const std::size_t start = number.rfind(suffix_); start != std::string::npos)
      number.erase(start, suffix_.size());
    std::erase_if(number, [](char c) { return !IsPartOfNumber(c); });
  }
  const std::optional<int> typed = TryStrToInt(number);
  const int value = typed.value_or(min_value_);
  SetText((typed ? number : IntToStr(value)) + suffix_);
  return value;
}

void TVUXCustomSpinEdit::SetValue(int value) { SetText(IntToStr(CheckValue(value)) + suffix_); }

int TVUXCustomSpinEdit::CheckValue(int value) const {
  // While loading, the bounds may be the wrong way round for a moment.
  return min_value_ == max_value_ ? value : std::max(std::min(value, max_value_), min_value_);
}

void TVUXCustomSpinEdit::KeepInRange(TBound bound) {
  const TLifeGuard alive(this);
  const int value = GetValue();
  if (!alive || CheckValue(value) == value) return;
  const TBound passed = value < min_value_ ? TBound::kMinimum : TBound::kMaximum;
  if (bound == TBound::kEither || bound == passed) SetValue(value);
}

// A new bound puts right only a value beyond itself: a typed one beyond the other waits for the focus to leave.

void TVUXCustomSpinEdit::SetMinValue(int value) {
  if ((value < max_value_ || IsLoading()) && vux::StoreIfChanged(min_value_, value)) KeepInRange(TBound::kMinimum);
}

void TVUXCustomSpinEdit::SetMaxValue(int value) {
  if ((value > min_value_ || IsLoading()) && vux::StoreIfChanged(max_value_, value)) KeepInRange(TBound::kMaximum);
}

void TVUXCustomSpinEdit::SetSuffix(std::string_view value) {
  if (value == suffix_) return;
  const TLifeGuard alive(this);
  const int number = GetValue();
  if (!alive) return;
  suffix_ = value;
  SetValue(number);
}

void TVUXCustomSpinEdit::Change() {
  if (!IsLoading()) Base::Change();
}

// Steps

std::uint16_t TVUXCustomSpinEdit::Interval() const { return button_ ? button_->Interval() : 0; }

void TVUXCustomSpinEdit::SetInterval(std::uint16_t value) {
  if (button_) button_->SetInterval(value);
}

void TVUXCustomSpinEdit::StepBy(std::int64_t delta) {
  const TLifeGuard alive(this);
  const std::int64_t next = GetValue() + delta;
  if (alive) SetValue(static_cast<int>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX)));
}

void TVUXCustomSpinEdit::UpClick(TObject*) {
  if (!ReadOnly()) return StepBy(line_size_);
  MessageBeep(MB_OK);
}

void TVUXCustomSpinEdit::DownClick(TObject*) {
  if (!ReadOnly()) return StepBy(-std::int64_t{line_size_});
  MessageBeep(MB_OK);
}

bool TVUXCustomSpinEdit::DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) {
  const TLifeGuard alive(this);
  const TPoint pos = ScreenToClient(screen_pos);
  OnMouseWheel(this, pos.x, pos.y, delta);
  return !alive || Base::DoMouseWheel(shift, delta, screen_pos);
}

bool TVUXCustomSpinEdit::DoMouseWheelDown(TShiftState shift, TPoint screen_pos) {
  const TLifeGuard alive(this);
  Base::DoMouseWheelDown(shift, screen_pos);
  if (alive) DownClick(this);
  return true;
}

bool TVUXCustomSpinEdit::DoMouseWheelUp(TShiftState shift, TPoint screen_pos) {
  const TLifeGuard alive(this);
  Base::DoMouseWheelUp(shift, screen_pos);
  if (alive) UpClick(this);
  return true;
}

// Keys

void TVUXCustomSpinEdit::KeyDown(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  if (key == VK_UP) {
    UpClick(this);
  } else if (key == VK_DOWN) {
    DownClick(this);
  } else if ((key == VK_PRIOR || key == VK_NEXT) && !ReadOnly()) {
    StepBy(key == VK_PRIOR ? page_size_ : -std::int64_t{page_size_});
  }
  if (alive) Base::KeyDown(key, shift);
  if (alive) SendClipboardKey(key, shift);
}

// The window pastes on Shift+Insert and cuts on Shift+Delete without the messages that Dispatch weighs, so these
// keys take the way of the messages.
void TVUXCustomSpinEdit::SendClipboardKey(WORD& key, TShiftState shift) {
  if (!shift.Contains(TShiftKey::ssShift)) return;
  const bool pastes = key == VK_INSERT;
  const bool cuts = key == VK_DELETE && !shift.Contains(TShiftKey::ssCtrl) && SelLength() != 0;
  if (!pastes && !cuts) return;
  key = 0;
  Perform(pastes ? WM_PASTE : WM_CUT);
}

bool TVUXCustomSpinEdit::IsValidChar(char key) const {
  const bool is_control = static_cast<unsigned char>(key) < ' ';
  return editor_enabled_ ? is_control || IsPartOfNumber(key) : is_control && key != VK_BACK;
}

void TVUXCustomSpinEdit::KeyPress(char& key) {
  if (!IsValidChar(key)) {
    key = '\0';
    MessageBeep(MB_OK);
    return;
  }
  const TLifeGuard alive(this);
  Base::KeyPress(key);

  // The window has several lines, so it keeps these keys from the form's buttons and would break the line.
  const char pressed = key;
  if (key == VK_RETURN || key == '\n') key = '\0';
  if (!alive || (pressed != VK_RETURN && pressed != VK_ESCAPE)) return;
  if (TCustomForm* form = GetParentForm(*this)) form->Perform(CM_DIALOGKEY, pressed);
}

// The window

void TVUXCustomSpinEdit::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  switch (message.Msg) {
    case WM_CUT:
    case WM_PASTE:
      if (!editor_enabled_ || ReadOnly()) return;
      break;
    case CM_EXIT:
      KeepInRange();
      break;
    case CM_ENABLEDCHANGED:
      if (button_) button_->SetEnabled(Enabled());
      break;
  }
  if (alive) Base::Dispatch(message);
  if (message.Msg == WM_GETDLGCODE) message.Result &= ~DLGC_WANTTAB;
  if (alive && (message.Msg == WM_SIZE || message.Msg == WM_SETFONT)) FitButton();
  if (alive && (message.Msg == WM_SETFOCUS || message.Msg == WM_KILLFOCUS)) RepaintButton();
}

// With a visual style the window paints its frame anew when the focus comes or goes, over the button, which is not
// told: it has to paint itself again.
void TVUXCustomSpinEdit::RepaintButton() {
  if (button_host_ && button_host_->HandleAllocated()) {
    RedrawWindow(button_host_->WindowHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
}

void TVUXCustomSpinEdit::DefaultHandler(TMessage& message) {
  // With several lines, the window would take its parent for a dialog, and close it on Escape.
  if (message.Msg == WM_KEYDOWN && (message.CharCode() == VK_ESCAPE || message.CharCode() == VK_RETURN)) return;
  Base::DefaultHandler(message);
}

void TVUXCustomSpinEdit::SetAlignment(TAlignment value) {
  if (vux::StoreIfChanged(alignment_, value)) RecreateWnd();
}

void TVUXCustomSpinEdit::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  // Only a window of several lines has a formatting rectangle, which keeps the text from under the button.
  params.Style |= ES_MULTILINE | WS_CLIPCHILDREN;
  params.Style |= alignment_ == taLeftJustify ? ES_LEFT : alignment_ == taCenter ? ES_CENTER : ES_RIGHT;
}

void TVUXCustomSpinEdit::CreateWnd() {
  Base::CreateWnd();
  FitButton();
}

int TVUXCustomSpinEdit::GetMinHeight() const {
  const int system_height = TextHeightIn(TScreenDC().Get());
  const int text_height = TextHeightIn(TScreenCanvas(Font()).Handle());
  const int border = BorderStyle() == TBorderStyle::bsSingle ? BorderRoom() : 0;
  return std::min(system_height, text_height) / 4 + text_height + border;
}

bool TVUXCustomSpinEdit::CanAutoSize(int& new_width, int& new_height) {
  if (!Base::CanAutoSize(new_width, new_height)) return false;
  new_height = std::max(new_height, GetMinHeight());
  return true;
}

void TVUXCustomSpinEdit::FitButton() {
  const TLifeGuard alive(this);
  if (const int least = GetMinHeight(); Height() < least && Align() == TAlign::alNone) SetHeight(least);
  if (!alive || !button_host_ || !button_ || !HandleAllocated()) return;

  const bool is_sunken = NewStyleControls && Ctl3D() && BorderStyle() == TBorderStyle::bsSingle;
  const int side = std::max(Height() - (is_sunken ? BorderRoom() : 0), 0);
  button_host_->SetWidth(side);
  button_->SetBounds(0, 0, side, side);
  SetEditRect();
}

void TVUXCustomSpinEdit::SetEditRect() {
  constexpr int kGap = 2;
  const TRect rect(0, 0, ClientWidth() - button_->Width() - kGap, ClientHeight() + 1);
  SendMessageA(WindowHandle(), EM_SETRECTNP, 0, ToLParam(&rect));
}

}  // namespace vux
