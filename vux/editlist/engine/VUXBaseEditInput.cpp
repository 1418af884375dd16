// The edit engine: keys, mouse and context menu.

#include <vux/core/application/VUXApplication.h>
#include <vux/core/base/VUXConst.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Clipboard.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {
namespace {

using enum TVUXEditMode;

constexpr int kAutoScrollInterval = 200;

std::string InCase(char c, TEditCharCase char_case) {
  const std::string text(1, c);
  if (char_case == TEditCharCase::ecNormal) return text;
  return char_case == TEditCharCase::ecUpperCase ? AnsiUpperCase(text) : AnsiLowerCase(text);
}

}  // namespace

// Keys

bool TVUXBaseEdit::InEditMode(TVUXEditMode mode) { return VUXApplication().EditMode().Contains(mode); }

// The modes live in the application, not in the edit, so insert mode switched here holds for each
// edit that asks InEditMode.
void TVUXBaseEdit::SetEditMode(TVUXEditMode mode, bool on) {
  // An edit may lose the focus while the library shuts down.
  TVUXApplication* application = FindVUXApplication();
  if (application == nullptr) return;
  TVUXEditModes modes = application->EditMode();
  modes.Set(mode, on);
  application->SetEditMode(modes);
}

void TVUXBaseEdit::TakeModifiers(TShiftState shift) {
  SetEditMode(emAlt, shift.Contains(ssAlt));
  SetEditMode(emCtrl, shift.Contains(ssCtrl));
  SetEditMode(emShift, shift.Contains(ssShift));
}

void TVUXBaseEdit::KeyDown(WORD& key, TShiftState shift) {
  const TLifeGuard alive(this);
  Base::KeyDown(key, shift);
  // The modes must be current before GetCommandKey runs, as the commands ask InEditMode and not
  // the shift state. If the base call leaves the key at 0, no command follows, because 0 matches
  // no case and no letter.
  if (alive) TakeModifiers(shift);
  if (alive) GetCommandKey(key, shift);
}

void TVUXBaseEdit::KeyUp(WORD& key, TShiftState shift) {
  Base::KeyUp(key, shift);
  TakeModifiers(shift);
}

void TVUXBaseEdit::GetCommandKey(WORD& key, TShiftState) {
  if (!Enabled()) return;
  switch (key) {
    case VK_BACK:
      return BackspaceKey();
    case VK_DELETE:
      return DeleteKey();
    case VK_INSERT:
      return InsertKey();
    case VK_ESCAPE:
      return SetSelLength(0);
    case VK_END:
      return GotoParaEnd();
    case VK_HOME:
      return InEditMode(emCtrl) ? SetCursorPos(1) : GotoParaStart();
    case VK_LEFT:
    case VK_RIGHT:
      return ArrowKey(key == VK_RIGHT);
    default:
      return LetterKey(key);
  }
}

// Removes the selection or, without one, the character before the cursor: at position 5 the range
// is {4, 1}. Positions count from 1, so at 1 there is nothing to remove.
void TVUXBaseEdit::BackspaceKey() {
  if (read_only_ || SelStart() < 1) return;
  TVUXTextRange range = model_.selection;
  if (range.length <= 0) {
    if (CursorPos() == 1) return;
    range = {CursorPos() - 1, 1};
  } else if (BackOneMore() && CursorPos() == range.start && range.start > 1) {
    // The cursor stands at the front of the selection, so the character before it goes too: {3, 2}
    // becomes {2, 3}, with the same end.
    range = {range.start - 1, range.length + 1};
  }
  ChangeText(range, {}, {});
}

void TVUXBaseEdit::DeleteKey() {
  if (InEditMode(emShift)) return CutToClipboard();
  if (read_only_ || GetLength() == 0) return;
  ChangeText({SelStart(), std::max(SelLength(), 1)}, {}, {});
}

void TVUXBaseEdit::InsertKey() {
  if (InEditMode(emShift)) return PasteFromClipboard();
  if (InEditMode(emCtrl)) return CopyToClipboard();
  if (!InEditMode(emAlt)) SetEditMode(emInsert, !InEditMode(emInsert));
}

void TVUXBaseEdit::ArrowKey(bool forward) {
  const int pos = CursorPos();
  if (forward ? pos > GetLength() : pos <= 1) return;
  const TLifeGuard alive(this);
  // A two-byte character is crossed as a whole. Backwards from 5, a pair at 3 fills 3 and 4, so
  // the step is 2 and the cursor lands on 3, not between the halves.
  const int step = model_.text.IsPairAt(forward ? pos : pos - 2) ? 2 : 1;
  SetCursorPos(forward ? pos + step : pos - step);
  if (!alive || !InEditMode(emCtrl)) return;
  forward ? GotoNextWord() : GotoPrevWord();
}

void TVUXBaseEdit::LetterKey(WORD& key) {
  struct TCommand {
    WORD key;
    void (TVUXBaseEdit::*run)();
  };
  static constexpr TCommand kCommands[] = {{'A', &Self::SelectAll},
                                           {'C', &Self::CopyToClipboard},
                                           {'V', &Self::PasteFromClipboard},
                                           {'X', &Self::CutToClipboard}};
  // Ctrl with Alt is AltGr, which types letters on many keyboards.
  if (!InEditMode(emCtrl) || InEditMode(emAlt)) return;
  for (const TCommand& command : kCommands) {
    if (command.key != key) continue;
    // Zeroed first, so that the caller sees the key as used and nothing is left to do here after
    // the command.
    key = 0;
    return (this->*command.run)();
  }
}

void TVUXBaseEdit::WMChar(TMessage& message) {
  if (DoKeyPress(message)) return;
  // Unsigned, because 0xE9 would be negative as a signed char and be dropped below with the
  // control characters. Those, like the 8 that backspace sends, are left to the key commands.
  const auto code = static_cast<unsigned char>(message.CharCode());
  if (code < ' ' || !Enabled()) return;
  const TScopedMember typing(this, is_typing_, true);
  SetSelText(InCase(static_cast<char>(code), char_case_));
}

// The mouse

void TVUXBaseEdit::HandleMouse(TMessage& message, void (TVUXBaseEdit::*handler)(const TMessage&)) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (!alive || !Enabled()) return;
  // Kept for AutoScroll, which gets no message with a position: for a resting mouse, each tick
  // measures again from here.
  last_mouse_pos_ = message.Pos();
  (this->*handler)(message);
}

void TVUXBaseEdit::WMMouseMove(const TMessage& message) {
  if ((message.WParam & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON)) == MK_LBUTTON) SelectToMouse();
}

void TVUXBaseEdit::AutoScroll(TObject*) {
  if (SelLength() != 0) SelectToMouse();
}

void TVUXBaseEdit::SelectToMouse() {
  const TLifeGuard alive(this);
  const int pos = CalcMousePos(last_mouse_pos_);
  // A mouse that trembles after a double click must not shrink the word.
  if (!alive || pos == CursorPos()) return;
  const TScopedMember selecting(this, is_mouse_selecting_, selection_allowed_);
  SetCursorPos(pos);
}

void TVUXBaseEdit::WMLButtonDown(const TMessage&) {
  const TLifeGuard alive(this);
  if (!Focused() && CanFocus()) SetFocus();
  const int pos = alive ? CalcMousePos(last_mouse_pos_) : 0;
  if (!alive) return;

  const TVUXTextRange selected = model_.text.Clamp(model_.selection);
  // Only a press strictly inside the selection begins a drag: for {3, 4}, which ends at 7, that is
  // positions 4 to 6. The saved cursor doubles as the mark of a running drag, so a second press
  // must not overwrite it with crDrag.
  if (!cursor_before_drag_ && pos > selected.start && pos < selected.End()) {
    cursor_before_drag_ = Screen().Cursor();
    Screen().SetCursor(crDrag);
  }
  try {
    auto_scroll_timer_.Start(kAutoScrollInterval);
  } catch (const EOutOfResources&) {
    // Selecting works without it; the text just does not scroll under a resting mouse.
  }
  SetCursorPos(pos);
}

void TVUXBaseEdit::WMLButtonUp(const TMessage&) {
  if (EndMouseAction()) DropText();
}

void TVUXBaseEdit::WMLButtonDblClk(const TMessage&) {
  if (selection_allowed_) SelectCurrentWord();
}

// Ends selecting and dragging alike and tells whether a drag was running. The exchange empties the
// mark, so a second call restores no cursor and returns false.
bool TVUXBaseEdit::EndMouseAction() {
  auto_scroll_timer_.Stop();
  const std::optional<TCursor> cursor = std::exchange(cursor_before_drag_, std::nullopt);
  if (cursor) Screen().SetCursor(*cursor);
  return cursor.has_value();
}

void TVUXBaseEdit::DropText() {
  const TVUXTextRange block = model_.RangeToReplace(false);
  int target = model_.text.WithWholePairs({CursorPos(), 0}).start;
  // A drop on the block itself, its edges included, moves nothing and just removes the selection,
  // as does a click on it without dragging.
  if (target >= block.start && target <= block.End()) return Select({CursorPos(), 0});

  const TLifeGuard alive(this);
  const std::string text = model_.text.Copy(block);
  // From here the target counts in the text without the block. For block {2, 3} and target 8 it
  // becomes 5, since three characters before it go away.
  if (target > block.start) target -= block.length;
  const bool accepts = AcceptsDrop(block, target);
  if (!alive) return;
  if (!accepts) return Select({CursorPos(), 0});
  // If the removal is refused the move ends here, or the block would be in the text twice.
  if (!ChangeText(block, {}, {}) || !alive) return;
  SetCursorPos(target);
  // The move puts back what it took out, so the limit has no say; a text already longer than it
  // would otherwise lose part of the block.
  if (alive) ChangeText({target, 0}, text, {.ignores_max_length = true});
  if (alive) SetCursorPos(target);
}

void TVUXBaseEdit::MouseEnter() {
  const TLifeGuard alive(this);
  Base::MouseEnter();
  if (!alive || IsDesigning()) return;
  if (focus_on_mouse_above_ && CanFocus()) return SetFocus();
  if (UseXP() && Flat()) Invalidate();
}

void TVUXBaseEdit::MouseExit() {
  const TLifeGuard alive(this);
  Base::MouseExit();
  if (alive && !IsDesigning() && UseXP() && Flat()) Invalidate();
}

// The context menu

void TVUXBaseEdit::DoContextPopup(TPoint pos, bool& handled) {
  const TLifeGuard alive(this);
  Base::DoContextPopup(pos, handled);
  if (!alive || handled || PopupMenu() != nullptr || !Enabled()) return;

  handled = true;
  // Must live past ProcessMessages below, because the items and their handlers belong to the menu.
  const TOwned<TPopupMenu> menu = CreateOwned<TPopupMenu>();
  BuildContextMenu(*menu);
  // A position of (-1, -1) stands for a menu called up by keyboard, which opens at the corner of
  // the client area.
  const TPoint corner = ClientToScreen(pos == TPoint(-1, -1) ? TPoint() : pos);
  menu->Popup(corner.x, corner.y);
  Application().ProcessMessages();  // the chosen command waits in the queue
}

void TVUXBaseEdit::BuildContextMenu(TPopupMenu& menu) {
  struct TEntry {
    std::string_view caption;
    bool enabled = true;
    // Null for the separator lines, whose entries give just a caption.
    void (TVUXBaseEdit::*run)() = nullptr;
  };
  const bool has_selection = SelLength() >= 1;
  const TEntry entries[] = {
      {IDS_UNDO, CanUndo(), &Self::Undo},
      {cLineCaption},
      {IDS_CUT, has_selection && !read_only_, &Self::CutToClipboard},
      {IDS_COPY, has_selection, &Self::CopyToClipboard},
      {IDS_INSERT, Clipboard().HasFormat(CF_TEXT) && !read_only_, &Self::PasteFromClipboard},
      {IDS_DELETE, has_selection, &Self::ClearSelection},
      {cLineCaption},
      {IDS_SELECTALL, GetLength() > 0, &Self::SelectAll},
  };
  for (const TEntry& entry : entries) {
    TMenuItem* item = Create<TMenuItem>(&menu);
    item->SetCaption(entry.caption);
    item->SetEnabled(entry.enabled);
    // The reference is weak because the command runs later, from the queue, when the edit may be
    // gone.
    item->OnClick = [edit = TWeakRef<TVUXBaseEdit>(this), run = entry.run](TObject*) {
      if (edit && run != nullptr) (edit.Get()->*run)();
    };
    menu.Items().Add(item);
  }
}

}  // namespace vux
