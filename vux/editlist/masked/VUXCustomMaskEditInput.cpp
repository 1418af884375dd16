// The masked edit: what it lets in from keys and clipboard, and when it lets the focus go.

#include <vux/editlist/masked/VUXCustomMaskEdit.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXMaskType;

/// Posted by an edit to itself, once the system has finished moving the focus.
constexpr UINT kTakeFocusBack = CM_BASE + 260;

/// While one edit takes the focus back, the edit that loses it must not ask for it in turn.
bool is_focus_returning = false;

}  // namespace

void TVUXCustomMaskEdit::PlaceCursor(int pos) {
  const TLifeGuard alive(this);
  SetCursorPos(pos);
  if (alive) Select({CursorPos(), 0});
}

// The suffix

int TVUXCustomMaskEdit::PureEnd() const { return static_cast<int>(GetPureText().size()) + 1; }

bool TVUXCustomMaskEdit::SelectionReachesSuffix() const {
  return PureEnd() <= GetLength() && SelStart() + SelLength() > PureEnd();
}

void TVUXCustomMaskEdit::ClipSelectionToNumber() {
  if (SelectionReachesSuffix()) SetSelLength(std::max(PureEnd() - SelStart(), 0));
}

bool TVUXCustomMaskEdit::IsAtSuffix() const {
  return PureEnd() <= GetLength() && SelStart() == PureEnd() && SelLength() == 0;
}

void TVUXCustomMaskEdit::WithoutOverwriting(TFunctionRef<void()> insert) {
  struct TInserting {
    bool was_inserting = InEditMode(TVUXEditMode::emInsert);
    ~TInserting() { SetEditMode(TVUXEditMode::emInsert, was_inserting); }
  } const inserting;
  SetEditMode(TVUXEditMode::emInsert, true);
  insert();
}

void TVUXCustomMaskEdit::CutToClipboard() {
  if (!SelectionReachesSuffix()) Base::CutToClipboard();
}

void TVUXCustomMaskEdit::PasteFromClipboard() {
  if (IsAtSuffix()) return WithoutOverwriting([this] { Base::PasteFromClipboard(); });
  if (!SelectionReachesSuffix()) Base::PasteFromClipboard();
}

// Typing

void TVUXCustomMaskEdit::WMChar(TMessage& message) {
  const auto c = static_cast<char>(message.CharCode());
  if (mask_type_ == meDate) return TypeInDate(message);
  if (mask_type_ == meCurrency && c == currency_settings_.DecimalSeparator()) return TypeCurrencySeparator(message);
  if (mask_type_ == meMask) {
    if (SelLength() > 1) SetSelLength(1);
    SetEditMode(TVUXEditMode::emInsert, false);
  }
  if (CursorPos() > PureEnd() || !AcceptsTyped(c)) return;
  ClipSelectionToNumber();
  if (IsAtSuffix()) return WithoutOverwriting([&] { Base::WMChar(message); });
  Base::WMChar(message);
}

bool TVUXCustomMaskEdit::AcceptsTyped(char c) {
  if (mask_type_ <= meFloatNumber) return AcceptsTypedInNumber(c);
  if (mask_type_ == meTime) return IsDigit(c) || c == FormatSettings().TimeSeparator;
  return mask_type_ != meMask || CharAllowedAt(SelStart(), c);
}

bool TVUXCustomMaskEdit::AcceptsTypedInNumber(char c) const {
  const bool is_digit = VUXIsDigitOfBase(c, number_base_);
  if (mask_type_ == meWord) return is_digit;

  const int minus_pos = static_cast<int>(GetPureText().find('-') + 1);
  const bool replaces_start = SelStart() == 1 && SelLength() > 0;
  if (is_digit) return minus_pos != CursorPos() || (HoldsFloat() && replaces_start);
  if (c == '-') return (CursorPos() == 1 && minus_pos == 0) || (!HoldsFloat() && replaces_start);
  return HoldsFloat() && c == decimal_separator_ && DecimalSeparatorPos() == 0 && minus_pos < CursorPos();
}

void TVUXCustomMaskEdit::TypeCurrencySeparator(TMessage& message) {
  if (SelLength() > 0) {
    if (IsOneOf(DecimalSeparatorPos(), SelStart(), SelStart() + SelLength())) Base::WMChar(message);
    return;
  }
  // The old separator goes only once it is certain that the new one comes: see BeforeChangeText.
  const TScopedMember moving(this, is_moving_separator_, true);
  WithoutOverwriting([&] { Base::WMChar(message); });
}

void TVUXCustomMaskEdit::RemoveCurrencySeparator() {
  const int pos = DecimalSeparatorPos();
  if (pos == 0) return;
  StoreText({pos, 1}, {});
  if (pos < SelStart()) SetSelStart(SelStart() - 1);
}

// The road of a change

void TVUXCustomMaskEdit::BeforeChangeText() {
  Base::BeforeChangeText();
  separators_before_change_ = SeparatorsBeforeCursor();
  if (is_moving_separator_) RemoveCurrencySeparator();
}

int TVUXCustomMaskEdit::SeparatorsBeforeCursor() const {
  const char separator = mask_type_ == meCurrency ? currency_settings_.ThousandSeparator() : thousand_separator_;
  return static_cast<int>(std::ranges::count(Copy(1, CursorPos()), separator));
}

void TVUXCustomMaskEdit::HandleInsertText(int pos, std::string& text) {
  Base::HandleInsertText(pos, text);
  if (mask_type_ <= meFloatNumber && !AcceptsInsertedInNumber(GetPureText(), pos, text)) text.clear();
  if (mask_type_ == meMask && !checkText(Text().insert(pos - 1, text))) text.clear();
}

bool TVUXCustomMaskEdit::AcceptsInsertedInNumber(std::string_view rest, int pos, std::string_view text) const {
  if (pos == 1 && rest.starts_with('-')) return false;
  if (pos == 1 && mask_type_ != meWord && text.starts_with('-')) text.remove_prefix(1);

  const bool has_separator = rest.find(decimal_separator_) != std::string_view::npos;
  const int free_separators = HoldsFloat() && !has_separator ? 1 : 0;
  const bool regroups = IsOneOf(mask_type_, meFloatFixed, meFloatNumber);
  const auto belongs = [&](char c) {
    return VUXIsDigitOfBase(c, number_base_) || c == decimal_separator_ || (regroups && c == thousand_separator_);
  };
  return std::ranges::all_of(text, belongs) && std::ranges::count(text, decimal_separator_) <= free_separators;
}

// A move is a deletion and an insertion. The number would keep the deletion of what it does not let in again, and the
// suffix is neither cut nor written into, so such a move is not begun.
bool TVUXCustomMaskEdit::AcceptsDrop(TVUXTextRange block, int target) {
  if (SelectionReachesSuffix()) return false;
  if (mask_type_ > meFloatNumber) return true;
  std::string rest = GetPureText();
  rest.erase(block.start - 1, block.length);
  return target <= std::ssize(rest) + 1 && AcceptsInsertedInNumber(rest, target, Copy(block.start, block.length));
}

void TVUXCustomMaskEdit::FinishedSetSelText() {
  const TLifeGuard alive(this);
  // The record knows nothing of the separator that was removed.
  if (is_moving_separator_) ClearUndo();
  Base::FinishedSetSelText();
  if (!alive) return;
  if (mask_type_ == meDate) return SelectSegment();

  if (mask_type_ == meCurrency) {
    const int first_digit = currency_settings_.firstDigitPos(AsCurrency());
    if (first_digit >= CursorPos()) PlaceCursor(first_digit + 1);
  }
  if (!alive || !IsOneOf(mask_type_, meFloatNumber, meCurrency)) return;
  const int new_separators = SeparatorsBeforeCursor() - separators_before_change_;
  if (new_separators > 0) PlaceCursor(CursorPos() + new_separators);
}

// Keys

void TVUXCustomMaskEdit::GetCommandKey(WORD& key, TShiftState shift) {
  if (mask_type_ == meDate && DateKey(key)) return;
  // A field of one line has no rows to move between.
  if (key == VK_UP || key == VK_DOWN) return;
  if (key == VK_BACK || key == VK_DELETE) {
    if (mask_type_ == meMask) return BlankPositions(key == VK_BACK);
    ClipSelectionToNumber();
    if (SelStart() > PureEnd() || (key == VK_DELETE && IsAtSuffix())) return;
  }
  Base::GetCommandKey(key, shift);
}

void TVUXCustomMaskEdit::BlankPositions(bool is_backspace) {
  TVUXTextRange range{SelStart(), SelLength()};
  if (range.length <= 0) range = {is_backspace ? range.start - 1 : range.start, 1};
  if (range.start < 1 || range.start > pattern_.Length()) return;

  const TLifeGuard alive(this);
  const int cursor = is_backspace ? range.start : CursorPos();
  if (ChangeText(range, literalChars().substr(range.start - 1, range.length), {}) && alive) PlaceCursor(cursor);
}

int TVUXCustomMaskEdit::NextEditChar() {
  date_keystrokes_ = 0;
  if (mask_type_ == meDate) return date_settings_.NextEditPos(CursorPos(), Text());
  if (mask_type_ != meMask) return 1;
  int pos = CursorPos();
  while (isLiteral(pos) && pos < pattern_.Length()) ++pos;
  return pos;
}

int TVUXCustomMaskEdit::PrevEditChar() {
  date_keystrokes_ = 0;
  if (mask_type_ == meDate) return date_settings_.PrevEditPos(CursorPos(), Text());
  if (mask_type_ != meMask) return 1;
  int pos = CursorPos();
  while (isLiteral(pos) && pos > 1) --pos;
  return pos;
}

// The focus

void TVUXCustomMaskEdit::Dispatch(TMessage& message) {
  message.Msg == kTakeFocusBack ? TakeFocusBack() : Base::Dispatch(message);
}

void TVUXCustomMaskEdit::WMSetFocus(TMessage& message) {
  const TLifeGuard alive(this);
  Base::WMSetFocus(message);
  if (alive && mask_type_ == meDate && Focused()) EnterDate();
}

void TVUXCustomMaskEdit::WMKillFocus(TMessage& message) {
  const TLifeGuard alive(this);
  Base::WMKillFocus(message);
  if (!alive || IsDestroying() || Focused()) return;
  switch (mask_type_) {
    case meDate:
      return LeaveDate();
    case meTime:
      return LeaveTime();
    case meMask:
      if (NeededEntered(Text()) != 0 && alive) KeepFocus();
      return;
    default:
      return CheckNumberRange();
  }
}

// An empty time may be left; another is written in full, or keeps the focus until it can be.
void TVUXCustomMaskEdit::LeaveTime() {
  if (GetLength() == 0) return;
  const std::optional<TDateTime> time = TryStrToTime(Text());
  time ? SetText(TimeToStr(*time)) : KeepFocus();
}

// Windows is in the middle of moving the focus, so it has to be taken back afterwards.
void TVUXCustomMaskEdit::KeepFocus() {
  if (!is_focus_returning && HandleAllocated()) PostMessageA(WindowHandle(), kTakeFocusBack, 0, 0);
}

void TVUXCustomMaskEdit::TakeFocusBack() {
  if (IsDestroying() || !CanFocus() || !IsWindowVisible(WindowHandle())) return;
  // A window that the user has left gives the edit its focus when it is activated again.
  if (GetActiveWindow() != GetAncestor(WindowHandle(), GA_ROOT)) return;

  const TLifeGuard alive(this);
  {
    struct TReturning {
      bool was_returning = std::exchange(is_focus_returning, true);
      ~TReturning() { is_focus_returning = was_returning; }
    } const returning;
    SetFocus();
  }
  const int missing = alive && mask_type_ == meMask ? NeededEntered(Text()) : 0;
  if (missing == 0) return;
  if (alive) SetCursorPos(missing);
  if (alive) Select({missing, 1});
}

}  // namespace vux
