// The memo: its keys, its hit test and its answers to the messages of a multi-line EDIT window.

#include <vux/editlist/memo/VUXCustomMemo.h>

#include <algorithm>

namespace vux {

// Keys

void TVUXCustomMemo::WMSetFocus(TMessage& message) {
  // Measuring may run handlers that destroy the memo. The guard turns false then, and no member
  // may be touched any more; the other methods here test it for the same reason.
  const TLifeGuard alive(this);
  MeasureIfNeeded();
  if (alive) Base::WMSetFocus(message);
}

void TVUXCustomMemo::GetCommandKey(WORD& key, TShiftState shift) {
  if (!Enabled()) return;
  const TLifeGuard alive(this);
  MeasureIfNeeded();
  if (alive) MakeCursorVisible();
  if (alive) SetCaret();
  // Up in the first row ends here. Neither MemoKey, which would ask for row -1, nor the base class
  // sees the key.
  if (!alive || (key == VK_UP && CursorRow() == 0)) return;
  MemoKey(key);
  if (alive) Base::GetCommandKey(key, shift);
}

// Moving up needs no help with scrolling: the row that the cursor reaches becomes the top one anyway.
void TVUXCustomMemo::MemoKey(WORD key) {
  constexpr int kLookAhead = 2;
  switch (key) {
    case VK_TAB:
      if (want_tabs_) SetSelText("\t");
      return;
    case VK_RETURN:
      return EnterKey();
    case VK_PRIOR:
    case VK_NEXT:
      return PageKey(key == VK_NEXT);
    case VK_END:
      // End without Ctrl is left to the base class, which gets the key once MemoKey is done.
      if (InEditMode(TVUXEditMode::emCtrl)) SetCursorPos(Buffer().End());
      return;
    case VK_UP:
      return MoveToRow(CursorRow() - 1, ColumnIndex());
    case VK_DOWN:
      if (CursorRow() + 1 < GetRowCount()) MoveToRow(CursorRow() + 1, ColumnIndex());
      return;
    case VK_RIGHT:
      // The row of the character two positions on is scrolled in before the cursor moves: with the
      // cursor at 9, that is the row of position 11.
      return ScrollIntoViewAtBottom(rows_.RowOf(CursorPos() + kLookAhead));
  }
}

void TVUXCustomMemo::EnterKey() {
  const TLifeGuard alive(this);
  // Room for the new row is made before the break goes in. With rows 0 to 4 in view and the cursor
  // in row 4, row 5 is asked for and the top becomes 1. A view of one row is left alone, since the
  // cursor's own row would leave it.
  if (!ReadOnly() && RowsThatFit() > 1) ScrollIntoViewAtBottom(CursorRow() + 1);
  if (alive) SetSelText("\r\n");
}

// Keeps the cursor at the same height in the view, so its place and column are read before the
// scroll changes them. With ten of forty rows drawn from row 0 and the cursor in row 3, Page Down
// makes row 9 the top and puts the cursor in row 12. One row of the old page stays in sight.
void TVUXCustomMemo::PageKey(bool down) {
  const TLifeGuard alive(this);
  const int index = RowInView(CursorPos());
  const int column_index = ColumnIndex();
  const int page = std::max(DrawnRows() - 1, 1);
  down ? ScrollDown(page) : ScrollUp(page);
  if (alive) MoveToRow(TopIndex() + std::min(index, DrawnRows() - 1), column_index);
}

void TVUXCustomMemo::MoveToRow(int row, int column_index) {
  const TLifeGuard alive(this);
  // The column is cut to what the row can hold: column 10 in a row that starts at 50 and has four
  // characters before its break gives 54, not 60.
  const int pos = std::min(rows_.RowStart(row) + column_index, LastCaretPos(row));
  ScrollIntoViewAtBottom(row);
  if (alive) SetCursorPos(pos);
}

int TVUXCustomMemo::LastCaretPos(int row) const {
  // The end of a wrapped row is the start of the next.
  const int end = rows_.Row(row).End();
  // A wrapped row from 1 to 10 has its end at 11, which is already in the next row, so the caret
  // stops at 10. With a line break after position 10, 11 still belongs to this row and is allowed.
  return rows_.RowOf(end) > row ? end - 1 : end;
}

// The mouse

int TVUXCustomMemo::CalcMousePos(TPoint point) {
  constexpr int kScrollZone = 3;
  const TLifeGuard alive(this);
  MeasureIfNeeded();
  if (!alive) return 1;

  if (point.y <= TextRect().top) {
    ScrollUp(1);
    return alive ? FirstVisibleChar() : 1;
  }
  // Both values are taken before ScrollDown moves the top, as they describe the row that is just
  // about to come into view.
  const int below_view = TopIndex() + DrawnRows();
  const int view_end = rows_.RowStart(below_view);
  if (point.y >= TextRect().bottom - kScrollZone) {
    const int pos = std::min(view_end + 1, LastCaretPos(below_view));
    ScrollDown(1);
    return pos;
  }
  const int row = TopIndex() + (point.y - TextRect().top) / RowHeight();
  const int pos = PosInRow(row, point.x);
  // A click beyond the end of a wrapped row gives the start of the next row, which may lie below
  // the view.
  ScrollIntoViewAtBottom(rows_.RowOf(pos));
  return pos;
}

int TVUXCustomMemo::PosInRow(int row, int x) const {
  const TVUXTextRange range = rows_.Row(row);
  const int wanted = x - RowLeft(range);
  int left = 0;
  for (int pos = range.start; pos < range.End(); ++pos) {
    const int right = rows_.Layout().Advance(left, Buffer().At(pos));
    // The middle of a cell decides: for a character from 10 to 18, an x up to 14 gives its own
    // position and 15 goes on to the next.
    if (left + (right - left) / 2 >= wanted) return pos;
    left = right;
  }
  return range.End();
}

// Messages

void TVUXCustomMemo::Dispatch(TMessage& message) {
  // A message with an answer here never reaches the base class. An answer of 0 counts too; only
  // nullopt passes the message on.
  if (const std::optional<LRESULT> answer = AnswerRowMessage(message)) {
    message.Result = *answer;
    return;
  }
  const TLifeGuard alive(this);
  if (message.Msg == CM_FONTCHANGED) DoFontChanged();
  if (alive) Base::Dispatch(message);
  if (!alive) return;
  if (message.Msg == WM_GETDLGCODE && want_tabs_) message.Result |= DLGC_WANTTAB;
  if (message.Msg == CM_WANTSPECIALKEY && message.WParam == VK_RETURN && want_returns_) message.Result = 1;
}

std::optional<LRESULT> TVUXCustomMemo::AnswerRowMessage(const TMessage& message) {
  // A row or a character, counted from 0; -1 stands for the present one.
  const int index = static_cast<int>(message.WParam);
  // Messages count characters from 0 and the buffer from 1. The cap comes before the addition, so
  // that the largest int cannot overflow.
  const auto position = [&] { return std::min(index, Buffer().End()) + 1; };
  switch (message.Msg) {
    case EM_GETFIRSTVISIBLELINE:
      return TopIndex();
    case EM_GETLINE:
      return VUXAnswerGetLine(message, Buffer().Copy(rows_.Row(index)));
    case EM_GETLINECOUNT:
      return GetRowCount();
    case EM_LINEFROMCHAR:
      return CalcRowFromChar(index == -1 ? SelStart() : position());
    case EM_LINEINDEX:
      return CalcRowStart(index == -1 ? CursorRow() : index);
    case EM_LINELENGTH:
      // The index is that of a character, not of a row. The length leaves out the line break, and
      // an index outside the text gives 0.
      return index < 0 || index > GetLength() ? 0 : rows_.Row(rows_.RowOf(position())).length;
    case EM_LINESCROLL:
      EMLineScroll(index, static_cast<int>(message.LParam));
      return 1;
    case EM_POSFROMCHAR:
      return EMPosFromChar(message);
    case EM_SCROLL:
      EMScroll(message.WParam);
      return 0;
    case EM_SCROLLCARET:
      MakeCursorVisible();
      return 0;
    case EM_FMTLINES:
      // Soft line breaks are never written into the text, so the flag changes nothing.
      return message.WParam != 0;
    case EM_GETHANDLE:  // the text is no block of local memory
    case EM_GETTHUMB:
    case EM_GETMARGINS:
    case EM_SETMARGINS:
    case EM_SETTABSTOPS:  // the memo's own tab stops hold
      return 0;
    default:
      return std::nullopt;
  }
}

void TVUXCustomMemo::EMLineScroll(int columns, int rows) {
  const TLifeGuard alive(this);
  // The cap comes before the sign is turned, so even the smallest int is safe to negate: -1000 in
  // a memo of 40 rows becomes ScrollUp(40).
  rows > 0 ? ScrollDown(rows) : ScrollUp(-std::max(rows, -GetRowCount()));
  const int step = columns > 0 ? 1 : -1;
  for (int left = columns; alive && left != 0 && left != step; left -= step) {
    const bool can_move =
        step > 0 ? ColumnIndex() + 1 < HorizRange() && CursorPos() < LastCaretPos(CursorRow()) : ColumnIndex() > 0;
    if (!can_move) return;
    SetCursorPos(CursorPos() + step);
  }
}

void TVUXCustomMemo::EMScroll(WPARAM code) {
  constexpr int kPageRows = 5;
  const int count = code == SB_PAGEUP || code == SB_PAGEDOWN ? kPageRows : 1;
  if (code == SB_LINEUP || code == SB_PAGEUP) return ScrollUp(count);
  if (code == SB_LINEDOWN || code == SB_PAGEDOWN) return ScrollDown(count);
}

LRESULT TVUXCustomMemo::EMPosFromChar(const TMessage& message) {
  // The character's left edge in its row, as in the single-line edit.
  return VUXAnswerPosFromChar(message, GetLength(), [this](int index) {
    const int pos = index + 1;
    return TPoint(TextRect().left + WidthOf(rows_.RowStart(rows_.RowOf(pos)), pos) - scroll_offset_,
                  RowRect(RowInView(pos)).top);
  });
}

}  // namespace vux
