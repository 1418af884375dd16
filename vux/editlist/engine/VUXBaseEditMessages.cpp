// The edit engine: its messages, among them those by which it passes for an EDIT window.

#include <vux/editlist/engine/VUXBaseEdit.h>

#include <algorithm>
#include <cstring>

namespace vux {

// The first WORD of the buffer holds its capacity and is overwritten by the text, so it is read
// first, with memcpy because a char buffer need not be aligned. No zero is added: capacity 4 and
// "abcdef" give "abcd" and the answer 4.
int VUXAnswerGetLine(const TMessage& message, std::string_view line) {
  char* const buffer = message.LParamAs<char*>();
  if (buffer == nullptr) return 0;
  WORD size = 0;
  std::memcpy(&size, buffer, sizeof size);
  return static_cast<int>(line.copy(buffer, size));
}

namespace {

// As an EDIT window answers WM_GETTEXT: as much of the text as a buffer of that many characters holds with its zero.
LRESULT AnswerGetText(const TMessage& message, std::string_view text) {
  char* const buffer = message.LParamAs<char*>();
  if (buffer == nullptr || message.WParam == 0) return 0;
  // A size of 4 takes "abc" and the zero, and the answer is 3. A size of 0 is turned away above,
  // as 0 - 1 would wrap round to a huge count.
  const std::size_t count = text.copy(buffer, message.WParam - 1);
  buffer[count] = '\0';
  return static_cast<LRESULT>(count);
}

}  // namespace

// The message comes in two forms: the index in WParam, or a POINT to fill in WParam with the index
// in LParam. With a length of 5, WParam 2 and LParam 0 ask for index 2, while a WParam above 5
// that leads to writable memory of this thread's sender is taken for the POINT.
LRESULT VUXAnswerPosFromChar(const TMessage& message, int length, TFunctionRef<TPoint(int index)> point_of) {
  constexpr LRESULT kNoPoint = -1;
  const auto answer = [](TPoint point) { return static_cast<LRESULT>(MAKELRESULT(point.x, point.y)); };
  auto* const target = message.WParamAs<POINT*>();
  // Another thread's point may lie anywhere, and its index past the end on memory of this one that may be written.
  const bool can_be_index =
      (message.LParam == 0 && message.WParam <= static_cast<WPARAM>(length)) || IsSentByAnotherThread();
  if (can_be_index || !IsWritableMemory(target, sizeof(POINT))) {
    const auto index = static_cast<INT_PTR>(message.WParam);
    return index >= 0 && index < length ? answer(point_of(static_cast<int>(index))) : kNoPoint;
  }
  if (message.LParam < 0 || message.LParam > length) return kNoPoint;
  const TPoint point = point_of(static_cast<int>(message.LParam));
  *target = point;
  return answer(point);
}

// Commands come first and leave Result as it is, then messages answered with a value, then those
// with handlers of their own, which call the base themselves where they need it. The rest go to
// the base, and React follows up once it has handled them.
void TVUXBaseEdit::Dispatch(TMessage& message) {
  if (DispatchCommand(message)) return;
  if (const std::optional<LRESULT> answer = AnswerEditMessage(message)) {
    message.Result = *answer;
    return;
  }
  switch (message.Msg) {
    case WM_CHAR:
      return WMChar(message);
    case WM_SETFOCUS:
      return WMSetFocus(message);
    case WM_KILLFOCUS:
      return WMKillFocus(message);
    case WM_MOUSEMOVE:
      return HandleMouse(message, &Self::WMMouseMove);
    case WM_LBUTTONDOWN:
      return HandleMouse(message, &Self::WMLButtonDown);
    case WM_LBUTTONUP:
      return HandleMouse(message, &Self::WMLButtonUp);
    case WM_LBUTTONDBLCLK:
      return HandleMouse(message, &Self::WMLButtonDblClk);
    case WM_MOUSEACTIVATE:
    case WM_QUIT:
      return DefaultHandler(message);
    case WM_CANCELMODE:
      // The answer is ignored, so a cancelled drag restores the cursor but drops no text.
      EndMouseAction();
      break;
  }
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  // Added after the base has answered, so that its flags stay. These two keep a dialog from using
  // the arrows and characters for its own navigation.
  if (message.Msg == WM_GETDLGCODE) message.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS;
  if (alive) React(message.Msg);
}

void TVUXBaseEdit::React(UINT msg) {
  const TLifeGuard alive(this);
  switch (msg) {
    case WM_SIZE:
      // The focus handlers create the back and release it, so a resize without the focus has just
      // the rectangles to set up.
      return Focused() ? CreateBack() : SetupRects();
    case CM_FONTCHANGED:
      return RebuildCaret();
    case CM_ENABLEDCHANGED:
      Invalidate();
      return UpdateLabel();
    case CM_VISIBLECHANGED:
    case CM_BIDIMODECHANGED:
      return UpdateLabel();
  }
}

bool TVUXBaseEdit::DispatchCommand(TMessage& message) {
  switch (message.Msg) {
    case WM_CUT:
      CutToClipboard();
      break;
    case WM_COPY:
      CopyToClipboard();
      break;
    case WM_PASTE:
      PasteFromClipboard();
      break;
    case WM_CLEAR:
      ClearSelection();
      break;
    case EM_SETSEL:
      EMSetSel(static_cast<int>(message.WParam), static_cast<int>(message.LParam));
      break;
    case EM_REPLACESEL:
      EMReplaceSel(message);
      break;
    case EM_SETMODIFY:
      SetModified(message.WParam != 0);
      break;
    case EM_LIMITTEXT: {
      // As an EDIT window does, a limit beyond the largest that it keeps becomes that one.
      constexpr WPARAM kLargestLimit = 0x7FFFFFFE;
      SetMaxLength(static_cast<int>(std::min(message.WParam, kLargestLimit)));
      break;
    }
    case EM_EMPTYUNDOBUFFER:
      model_.history.Clear(TVUXChangeOrigin::kUndo);
      break;
    case EM_GETRECT:
      if (message.LParam != 0) *message.LParamAs<RECT*>() = text_rect_;
      break;
    default:
      return false;
  }
  return true;
}

// The edit messages that are not listed get the answer 0 of any window.
std::optional<LRESULT> TVUXBaseEdit::AnswerEditMessage(const TMessage& message) {
  switch (message.Msg) {
    // For WM_ERASEBKGND, 1 says that the background needs no more erasing; for EM_GETLINECOUNT it
    // is the single line.
    case WM_ERASEBKGND:
    case EM_GETLINECOUNT:
      return 1;
    case WM_GETTEXTLENGTH:
    case EM_LINELENGTH:
      return GetLength();
    case WM_GETTEXT:
      return AnswerGetText(message, Text());
    case WM_SETTEXT:
      return WMSetText(message);
    case EM_GETSEL:
      return EMGetSel(message);
    case EM_GETLINE:
      return VUXAnswerGetLine(message, model_.text.View());
    case EM_GETMODIFY:
      return modified_;
    case EM_GETLIMITTEXT:
      return max_length_;
    case EM_CANUNDO:
      return CanUndo();
    case EM_UNDO: {
      const TLifeGuard alive(this);
      Undo();
      return alive && CanUndo();
    }
    case EM_SETREADONLY:
      SetReadOnly(message.WParam != 0);
      return 1;
    case EM_POSFROMCHAR:
      return VUXAnswerPosFromChar(message, GetLength(), [this](int index) {
        // The index counts from 0, so the characters before it give its left edge: index 3
        // measures characters 1 to 3.
        return TPoint(RowWidth(Copy(1, index)) + text_rect_.left - scroll_offset_, 0);
      });
    case EM_CHARFROMPOS:
      return MAKELRESULT(CalcMouseCol(message.Pos().x), CalcMouseRow(message.Pos().y));
    default:
      return std::nullopt;
  }
}

// Positions count from 1 here and from 0 in the message: {3, 4} gives 2 and 6. The answer has 16
// bits for each, the optional pointers take 32.
LRESULT TVUXBaseEdit::EMGetSel(const TMessage& message) const {
  const TVUXTextRange selected = model_.text.Clamp(model_.selection);
  if (message.WParam != 0) *message.WParamAs<std::int32_t*>() = selected.start - 1;
  if (message.LParam != 0) *message.LParamAs<std::int32_t*>() = selected.End() - 1;
  return MAKELRESULT(selected.start - 1, selected.End() - 1);
}

void TVUXBaseEdit::EMSetSel(int start, int end) {
  if (start == -1) return SetSelLength(0);
  if (start == 0 && end == -1) return SelectAll();
  // A negative index or one past the text means its end: with 10 characters, -1 and 50 both give
  // 11.
  const auto position = [this](int index) { return (index < 0 ? GetLength() : std::min(index, GetLength())) + 1; };
  // The braces matter: from a list std::minmax returns values, but from two temporaries it would
  // return references that dangle after this line.
  const auto [first, last] = std::minmax({position(start), position(end)});
  const TLifeGuard alive(this);
  // The cursor goes to the start as sent, even if that is the higher end: (7, 2) in a text of 10
  // moves it to 8, then selects from 3 to 8.
  SetCursorPos(position(start));
  if (alive) Select(TVUXTextRange::Between(first, last));
}

LRESULT TVUXBaseEdit::WMSetText(const TMessage& message) {
  const TLifeGuard alive(this);
  SetText(message.LParam != 0 ? message.LParamAs<const char*>() : "");
  if (alive) GetChange(nullptr);
  return TRUE;
}

void TVUXBaseEdit::EMReplaceSel(const TMessage& message) {
  const TLifeGuard alive(this);
  SetSelTextBuf(message.LParamAs<const char*>());
  if (alive && message.WParam == 0) ClearUndo();
}

// The focus

void TVUXBaseEdit::WMSetFocus(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (alive && Focused()) CreateBack();
  if (!alive || !Focused()) return;

  RebuildCaret();
  if (Flat()) RestoreBorderFront();
  if (UseXP()) Invalidate();  // the frame shows the focus
  if (auto_select_) {
    SelectAll();
  } else if (RedrawOnEnter() || SelLength() != 0) {
    DrawText(-1);
  }
  if (alive) SetCaret();
}

void TVUXBaseEdit::WMKillFocus(TMessage& message) {
  const TLifeGuard alive(this);
  // Comes before the base call, so that the timer is stopped and the drag cursor gone before other
  // handlers run; a pending drag moves no text.
  EndMouseAction();
  // The keys will be released in another window.
  TakeModifiers({});
  if (alive) Base::Dispatch(message);
  // If the base call has brought the focus back, the caret and the back are still in use and must
  // stay.
  if (!alive || Focused()) return;

  caret_.DestroyCaret();
  back_.reset();
  if (UseXP()) Invalidate();
  // A selection hidden without the focus is still on the screen here and needs one more drawing to
  // vanish, but not while the edit is being destroyed.
  if (!IsDestroying() && (RedrawOnExit() || (hide_selection_ && SelLength() != 0))) DrawText(-1);
}

}  // namespace vux
