#include <vux/editlist/edits/VUXCustomEdit.h>

#include <vux/controls/buttons/VUXSpeedButton.h>
#include <vux/core/drawing/VUXDrawText.h>
#include <vux/editlist/edits/VUXEditAutoComplete.h>
#include <vux/platform/windowing/Clipboard.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace vux {
namespace {

using enum TVUXThreeDStyle;

constexpr UINT kLineFlags = DT_SINGLELINE | DT_NOPREFIX;

/// Where the characters of one line lie, measured in one call. The line is drawn with these advances too: the system
/// may place the characters of a long line otherwise when left to itself, and the caret, the selection and the mouse
/// would then drift away from the letters.
class TLineRuler {
 public:
  TLineRuler(std::string_view text, const TFont& font, int tracing) : ends_(text.size()), advances_(text.size()) {
    if (text.empty()) return;
    TScreenCanvas canvas(font);
    const HDC dc = canvas.Handle();
    const int old_tracing = SetTextCharacterExtra(dc, tracing);
    TSize size;
    GetTextExtentExPointA(dc, text.data(), Length(), 0, nullptr, ends_.data(), &size);
    SetTextCharacterExtra(dc, old_tracing);
    int start = 0;
    for (std::size_t index = 0; index < ends_.size(); ++index) {
      ends_[index] = std::clamp(ends_[index], -kWidestRow, kWidestRow);
      advances_[index] = ends_[index] - std::exchange(start, ends_[index]);
    }
  }

  int Length() const { return static_cast<int>(ends_.size()); }
  int Width() const { return WidthBefore(Length() + 1); }
  int WidthBefore(int pos) const { return pos <= 1 || ends_.empty() ? 0 : ends_[std::min(pos - 1, Length()) - 1]; }
  /// Of the characters in `range`, which lies within the line.
  std::span<const int> Advances(TVUXTextRange range) const {
    return std::span(advances_).subspan(range.start - 1, range.length);
  }

 private:
  std::vector<int> ends_;
  std::vector<int> advances_;
};

/// What a depth effect adds to the highlight, before and after the characters.
struct TEffectMargins {
  int before = 0;
  int after = 0;
};

TEffectMargins MarginsOf(const TVUX3DCaption& effect) {
  const int light = effect.LightDepth();
  const int shadow = effect.ShadowDepth();
  switch (effect.Style()) {
    case tdSunken:
      return {0, light};
    case tdRaised:
      return {light, 0};
    case tdSunkenShadow:
      return {shadow, light};
    case tdRaisedShadow:
    case tdExtrudeEnh:
      return {light, shadow};
    case tdExtrude:
      return {shadow, 0};
    default:
      return {};
  }
}

bool IsExtrudedFromLeft(const TVUX3DCaption& effect) {
  return IsOneOf(effect.Orientation(), TVUXThreeDOrientation::toBottomLeft, TVUXThreeDOrientation::toTopLeft);
}

/// How far the effect moves the characters to the right, and the caret with them.
int CaretShiftOf(const TVUX3DCaption& effect) {
  if (IsOneOf(effect.Style(), tdSunken, tdSunkenShadow)) return effect.ShadowDepth();
  if (IsOneOf(effect.Style(), tdRaised, tdRaisedShadow)) return effect.LightDepth();
  return IsOneOf(effect.Style(), tdExtrude, tdExtrudeEnh) && IsExtrudedFromLeft(effect) ? effect.ShadowDepth() : 0;
}

}  // namespace

void TVUXCustomEdit::Describe(TClassBuilder<Self>& type) {
  type.Declare("AutoComplete", &Self::AutoComplete, &Self::SetAutoComplete);
  type.Declare("AutoSize", &Self::AutoSize, &Self::SetAutoSize).Default(false);
  type.Declare("CustomButtons", &Self::CustomButtons);
  type.Declare("CustomButtonStyle", &Self::CustomButtonStyle, &Self::SetCustomButtonStyle)
      .Default(TVUXUserButtonStyle::ubsIntegrated);
  type.Declare("CustomButtonWidth", &Self::CustomButtonWidth, &Self::SetCustomButtonWidth).Default(16);
  type.Declare("PasswordChar", &Self::PasswordChar, &Self::SetPasswordChar).Default('\0');
  type.Declare("OnBtnClick", &Self::OnBtnClick);
}

TVUXCustomEdit::TVUXCustomEdit() = default;

void TVUXCustomEdit::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (alive) CorrectBounds();
}

void TVUXCustomEdit::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  switch (message.Msg) {
    case EM_GETPASSWORDCHAR:
      message.Result = static_cast<unsigned char>(password_char_);
      return;
    case EM_SETPASSWORDCHAR:
      return SetPasswordChar(static_cast<char>(message.WParam));
    case CM_VUXBEVELCHANGED:
      return CorrectBounds();
    default:
      Base::Dispatch(message);
      if (alive && message.Msg == CM_FONTCHANGED) CorrectBounds();
  }
}

// The text

void TVUXCustomEdit::SetPasswordChar(char value) {
  password_char_ = value;
  ChangedText(1);
}

void TVUXCustomEdit::CreateSpecialText(std::string& text) {
  text = password_char_ != '\0' ? std::string(GetLength(), password_char_) : Text();
}

void TVUXCustomEdit::ChangedText(int at) {
  CreateSpecialText(display_text_);
  Base::ChangedText(at);
}

void TVUXCustomEdit::SetNewText() {
  const TLifeGuard alive(this);
  SetSelLength(0);
  ChangedText(1);
  if (alive) SetCaret();
}

void TVUXCustomEdit::PasteFromClipboard() {
  if (!AllowCopyPaste()) return;
  const std::string text = Clipboard().AsText();
  SetSelText(std::string_view(text).substr(0, text.find_first_of("\r\n")));
}

// Completion

void TVUXCustomEdit::SetAutoComplete(TVUXEditAutoComplete* value) { auto_complete_ = value; }

void TVUXCustomEdit::FinishedSetSelText() {
  if (auto_complete_) auto_complete_->AutoCompleteText(*this, Text());
}

bool TVUXCustomEdit::BackOneMore() {
  return auto_complete_ && auto_complete_->Enabled() && auto_complete_->Mode().Contains(TVUXAutoCompleteMode::amText);
}

void TVUXCustomEdit::GetCommandKey(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  Base::GetCommandKey(key, shift);
  if (alive && key == VK_RETURN && auto_complete_) auto_complete_->Offer(*this, TVUXAutoCompleteAddOn::aaControlReturn);
}

void TVUXCustomEdit::WMKillFocus(TMessage& message) {
  const TLifeGuard alive(this);
  Base::WMKillFocus(message);
  if (alive && auto_complete_) auto_complete_->Offer(*this, TVUXAutoCompleteAddOn::aaControlExit);
}

// Size and buttons

void TVUXCustomEdit::SetAutoSize(bool value) {
  if (StoreIfChanged(fits_font_, value)) CorrectBounds();
}

void TVUXCustomEdit::CorrectBounds() {
  constexpr int kWindowBorderRoom = 5;
  constexpr int kLeastTextRoom = 30;
  if (!fits_font_) return;
  const int border = Bevel().Mode() == TVUXBevelMode::bmWindows ? kWindowBorderRoom : DblBevelExt();
  SetSize(std::max(Width(), custom_buttons_.Count() * custom_button_width_ + kLeastTextRoom),
          RowHeight(kTallText) * 5 / 4 + border);
}

void TVUXCustomEdit::SetCustomButtonWidth(int value) {
  if (!StoreIfChanged(custom_button_width_, value)) return;
  Invalidate();
  SetupRects();
}

void TVUXCustomEdit::SetCustomButtonStyle(TVUXUserButtonStyle value) {
  if (StoreIfChanged(custom_button_style_, value)) SetupRects();
}

void TVUXCustomEdit::ButtonsChanged() {
  // A window that is yet to come will lay the buttons out anyway.
  if (HandleAllocated())
    PostMessageA(WindowHandle(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(), ClientHeight()));
}

void TVUXCustomEdit::ModifyPaintRect(TRect& rect) {
  rect.right -= custom_button_width_ * custom_buttons_.Count() + 1;
  SetBorders(rect);
}

void TVUXCustomEdit::SetBorders(const TRect& paint_rect) {
  const int top = Bevel().Mode() == TVUXBevelMode::bmWindows && !UseXP() ? 0 : paint_rect.top;
  int left = paint_rect.right + 1;
  for (const TVUXSpecialButton& item : custom_buttons_.Items()) {
    if (TVUXSpeedButton* button = item.Button()) {
      if (button->Style() != custom_button_style_) button->SetStyle(custom_button_style_);
      button->SetBounds(left, top, custom_button_width_, paint_rect.bottom - top);
    }
    left += custom_button_width_;
  }
}

void TVUXCustomEdit::BtnClick(int index) {
  if (index >= 0 && index < custom_buttons_.Count()) custom_buttons_[index].DoClick();
}

void TVUXCustomEdit::DoAClick(TObject* button, int index) { OnBtnClick(this, button, index); }

// Painting

void TVUXCustomEdit::Paint() {
  Base::Paint();
  DrawText(-1);
}

void TVUXCustomEdit::DrawText(int, std::string_view text) {
  if (!HandleAllocated() || IsLoading()) return;
  const bool hides_caret = Focused() && Caret().Shown();
  if (hides_caret) Caret().Disable();

  TCanvas& canvas = TargetCanvas();
  canvas.SetFont(Font());
  RepaintBack(PaintRect());
  DrawSpecialTextBackground(canvas, PaintRect());
  DrawLine(canvas, text);
  ShowBack(PaintRect());

  if (hides_caret) Caret().Enable();
}

void TVUXCustomEdit::DrawLine(TCanvas& canvas, std::string_view text) {
  if (text.empty() || TextRect().IsEmpty()) return;
  const TSavedClip clip(canvas.Handle(), TextRect());
  const TLineRuler ruler(text, Font(), Font3D().Tracing());
  TRect line = TextRect();
  line.left = AlignedLeft(ruler.Width()) - scroll_offset_;
  const auto draw = [&](TVUXTextRange part, const TRect& place, TColor color) {
    canvas.Font().SetColor(color);
    VUXDrawTextExt(canvas, text.substr(part.start - 1, part.length), ruler.Advances(part), &Font3D(), place, kLineFlags,
                   {Enabled() ? TVUXDrawTextStyle::dtEnabled : TVUXDrawTextStyle::dtDisabled});
  };
  draw({1, ruler.Length()}, line, TextColor());

  // The display text may be shorter than the text whose selection this is.
  const TVUXTextRange shown = ShownSelection();
  const TVUXTextRange selected = TVUXTextRange::Between(shown.start, std::min(shown.End(), ruler.Length() + 1));
  if (selected.length <= 0) return;
  const auto [before, after] = MarginsOf(Font3D());
  const int start = line.left + ruler.WidthBefore(selected.start);
  const int end = std::min<int>(line.left + ruler.WidthBefore(selected.End()), line.right);
  const int shift = before + (Font3D().Style() == tdExtrudeEnh && IsExtrudedFromLeft(Font3D()) ? after : 0);
  canvas.FillRect({start + shift, line.top, end + shift, line.top + RowHeight(text) + before + after}, HighlightBack());
  draw(selected, {start, line.top, end + before + after, line.bottom}, HighlightText());
}

void TVUXCustomEdit::SetCaret() {
  const bool places_caret = Focused() && Caret().Shown();
  const TLineRuler ruler(display_text_, Font(), Font3D().Tracing());
  const TRect& area = TextRect();
  const int origin = AlignedLeft(ruler.Width());
  // The caret is one pixel wide and stands in the column before the character's cell, which is the space that the
  // previous character leaves, or the margin of the text rectangle: the first column of the cell may be ink.
  const int caret_origin = origin + CaretShiftOf(Font3D()) - 1;
  const auto unscrolled_x = [&](int pos) { return caret_origin + ruler.WidthBefore(pos); };

  int offset = scroll_offset_;
  if (places_caret) {
    const int x = unscrolled_x(CursorPos()) - offset;
    if (x > area.right) {
      offset += x - area.right + area.left + 2;
    } else if (x < area.left) {
      offset -= std::abs(x) + area.left + 2;
    }
  }
  // Scrolled no further than the end of the text needs, whatever text was there before: a text that fits shows whole.
  // A text that Alignment pushes out at the left has to scroll the other way.
  const int least_offset = std::min<int>(origin - area.left, 0);
  const int most_offset = std::max<int>(unscrolled_x(ruler.Length() + 1) - area.right + area.left + 2, 0);
  if (StoreIfChanged(scroll_offset_, std::clamp(offset, least_offset, most_offset))) DrawText(-1);
  if (places_caret) SetVUXCaretPos(unscrolled_x(CursorPos()) - scroll_offset_, area.top);
}

int TVUXCustomEdit::CalcMousePos(TPoint point) {
  const TLineRuler ruler(display_text_, Font(), Font3D().Tracing());
  const int x = point.x - AlignedLeft(ruler.Width()) + scroll_offset_;
  int pos = 1;
  for (; pos <= ruler.Length(); ++pos) {
    const int end = ruler.WidthBefore(pos + 1);
    if (end - (end - ruler.WidthBefore(pos)) / 2 >= x) break;
  }
  return pos;
}

}  // namespace vux
