// The edit engine: its properties, and the changes of its text and selection.

#include <vux/editlist/engine/VUXBaseEdit.h>

#include <vux/core/base/VUXPartDefaults.h>
#include <vux/platform/runtime/AnsiText.h>
#include <vux/platform/windowing/Clipboard.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXChangeOrigin;

constexpr int kDefaultHeight = 21;

// Converts to the OEM code page and back in place. The length is passed explicitly, so no
// terminating zero is needed and the size of the text stays the same.
void KeepWhatOemHas(std::string& text) {
  const auto length = static_cast<DWORD>(text.size());
  CharToOemBuffA(text.data(), text.data(), length);
  OemToCharBuffA(text.data(), text.data(), length);
}

}  // namespace

void TVUXBaseEdit::Describe(TClassBuilder<Self>& type) {
  type.Declare("Text", &Self::Text, &Self::SetText).As(kCaptionType).Default("");
  type.Declare("HasLabel", &Self::HasLabel, &Self::SetHasLabel).Default(false);
  type.Declare("LabelPosition", &Self::LabelPosition, &Self::SetLabelPosition).Default(TLabelPosition::lpAbove);
  type.Declare("LabelSpacing", &Self::LabelSpacing, &Self::SetLabelSpacing).Default(3);

  type.Publish({"About", "BackFX", "Bevel", "CtlXP", "Flat", "Transparent"});
  type.Publish(kImageProperties);
  type.Publish("MaxLength", &Self::MaxLength, &Self::SetMaxLength).Default(0);
  type.Publish("HideSelection", &Self::HideSelection, &Self::SetHideSelection).Default(true);
  type.Publish("AutoSelect", &Self::AutoSelect, &Self::SetAutoSelect).Default(false);
  type.Publish("OEMConvert", &Self::OEMConvert, &Self::SetOEMConvert).Default(false);
  type.Publish("ReadOnly", &Self::ReadOnly, &Self::SetReadOnly).Default(false);
  type.Publish("CharCase", &Self::CharCase, &Self::SetCharCase).Default(TEditCharCase::ecNormal);
  type.Publish("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TAlignment::taLeftJustify);
  type.Publish("Font3D", &Self::Font3D, &Self::SetFont3D);
  type.Publish("Caret", &Self::Caret);
  type.Publish("HighlightBack", &Self::HighlightBack, &Self::SetHighlightBack).Default(clHighlight);
  type.Publish("HighlightText", &Self::HighlightText, &Self::SetHighlightText).Default(clHighlightText);
  type.Publish("FocusOnMouseAbove", &Self::FocusOnMouseAbove, &Self::SetFocusOnMouseAbove).Default(false);

  // These defaults repeat what the constructor sets. Change both together, since a property that
  // equals its default is not stored.
  type.Publish("Color").Default(clWhite);
  type.Publish("ParentColor").Default(false);
  type.Publish("Cursor").Default(crIBeam);
  type.Publish({"Enabled", "PopupMenu", "TabOrder", "Visible"});
  type.Publish("TabStop").Default(true);
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kCtl3DProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish(kImeProperties);

  type.Publish("OnChange", &Self::OnChange);
  type.Publish("OnModified", &Self::OnModified);
  type.Publish("OnCursorPosChanged", &Self::OnCursorPosChanged);
  type.Publish("OnTextChangedAt", &Self::OnTextChangedAt);
  type.Publish(kAfterFocusEvents);
  type.Publish(kHoverEvents);
  type.Publish(kClickEvents);
  type.Publish(kMouseEvents);
  type.Publish(kWheelEvents);
  type.Publish(kKeyEvents);
  type.Publish(kFocusEvents);
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish("OnContextPopup");
}

TVUXBaseEdit::TVUXBaseEdit() {
  ExcludeStyle({csAcceptsControls});
  SetHeight(kDefaultHeight);
  ForwardChangesOf(font_3d_);
  Bevel().SetMode(TVUXBevelMode::bmWindows);
  caret_.SetPos(0, 1);
  caret_.SetPos(1, 1);
  SetCursor(crIBeam);
  SetColor(clWhite);
  SetTabStop(true);
}

// The edit may be freed in the middle of a drag, while cursor_before_drag_ still holds the
// screen's cursor.
TVUXBaseEdit::~TVUXBaseEdit() { EndMouseAction(); }

void TVUXBaseEdit::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  VUXKeepPartDefault(filer, "Bevel.Mode", Bevel().Mode(), TVUXBevelMode::bmCustom);
}

// Properties

void TVUXBaseEdit::SetModified(bool value) {
  // Raised on a change in either direction, so a run of edits raises it once, until something sets
  // Modified back to false.
  if (StoreIfChanged(modified_, value)) OnModified(this);
}

void TVUXBaseEdit::SetReadOnly(bool value) {
  if (StoreIfChanged(read_only_, value) && UseXP()) Invalidate();
}

void TVUXBaseEdit::SetAlignment(TAlignment value) {
  if (!StoreIfChanged(alignment_, value)) return;
  const TLifeGuard alive(this);
  // The offset was measured from the old alignment's left edge and means nothing for the new one.
  scroll_offset_ = 0;
  DoAlignmentChange();
  if (alive) DrawText(-1);
  if (alive) SetCaret();
}

void TVUXBaseEdit::SetHighlightBack(TColor value) {
  if (StoreIfChanged(highlight_back_, value)) Invalidate();
}

void TVUXBaseEdit::SetHighlightText(TColor value) {
  if (StoreIfChanged(highlight_text_, value)) Invalidate();
}

void TVUXBaseEdit::SetFont3D(const TVUX3DCaption& value) {
  const TLifeGuard alive(this);
  font_3d_.Assign(value);
  if (alive) Perform(CM_FONTCHANGED);
}

void TVUXBaseEdit::GetChange(TObject* sender) {
  if (IsLoading()) return;
  const TLifeGuard alive(this);
  Base::GetChange(sender);
  // The rectangles come before the event, so that a handler of OnChange already finds the new
  // layout.
  if (alive) SetupRects();
  if (alive) OnChange(this);
}

void TVUXBaseEdit::EndUpdate() {
  if (update_count_ == 0) return DrawText(-1);
  --update_count_;
  // SetupRects puts itself off while an update is still open. After two BeginUpdate calls the
  // first EndUpdate leaves the count at 1 and the rectangles stale; the second brings it to 0 and
  // they are worked out.
  if (are_rects_stale_) SetupRects();
}

// The whole text

std::string TVUXBaseEdit::Text() const {
  std::string text = Copy(1, GetLength());
  GetNewText();
  return text;
}

void TVUXBaseEdit::SetText(std::string_view value) {
  // Setting the same text again keeps cursor, selection and undo. The comparison is with the uncut
  // value: with MaxLength 3 and "abc" in the edit, setting "abcd" stores "abc" again, yet moves
  // the cursor to 1 and clears the undo.
  if (std::ssize(value) == GetLength() && value == model_.text.View()) return;
  StoreText(FitText(value));
  ClearUndo();
  StartWithNewText();
}

void TVUXBaseEdit::Add(std::string_view text) {
  if (text.empty()) return;
  // A text that is longer than MaxLength already, as a form may hold, stays whole: nothing more fits.
  const int room = max_length_ > 0 ? std::max(max_length_ - GetLength(), 0) : static_cast<int>(text.size());

  // The last character goes through the mill again, since it may form a pair with the first new one.
  const TVUXTextRange tail =
      model_.text.Clamp({model_.text.At(GetLength()) == '\r' ? GetLength() : GetLength() + 1, 1});
  // In "ab\r" the tail is the final "\r", so an added "\n" reaches NormalizeText together with it.
  // In "ab" the tail starts at 3, past the last character, and the text is simply appended. The
  // tail does not use up any of the room: with MaxLength 10 and 8 characters present, 2 new ones
  // are taken.
  std::string added = model_.text.Copy(tail);
  added += text.substr(0, room);
  NormalizeText(added);
  StoreText(tail, added);
  StartWithNewText();
}

std::string TVUXBaseEdit::FitText(std::string_view text) const {
  // A form holds a text that was longer than MaxLength when it was stored.
  std::string fitted(max_length_ > 0 && !IsLoading() ? text.substr(0, max_length_) : text);
  // MaxLength is applied to the text as given, before a descendant's NormalizeText can change its
  // length.
  NormalizeText(fitted);
  return fitted;
}

void TVUXBaseEdit::StartWithNewText() {
  const TLifeGuard alive(this);
  model_.selection = {};
  model_.cursor = 1;
  CursorPosChanged();
  if (!alive) return;
  // A handler of OnCursorPosChanged may have selected something in the meantime; SetNewText is to
  // start without a selection.
  model_.selection.length = 0;
  SetNewText();
}

void TVUXBaseEdit::StoreText(TVUXTextRange range, std::string_view text) {
  range = model_.text.Clamp(range);
  if (range.length == 0 && text.empty()) return;
  model_.text.Replace(range, text);
  // Passes on the clamped range, which is what has really been removed, so that an index kept by a
  // descendant stays in step.
  TextReplaced(range, static_cast<int>(text.size()));
}

// Cursor and selection

void TVUXBaseEdit::SetCursorPos(int value) {
  const TLifeGuard alive(this);
  // The text may have shrunk before the cursor is moved. If all 10 characters are deleted with the
  // cursor at 11, End is 1 and the selection is tracked from 1, not from a position that is gone.
  const int from = std::min(model_.cursor, model_.text.End());
  model_.cursor = std::clamp(value, 1, model_.text.End());
  if (!is_typing_ && !cursor_before_drag_) TrackSelection(from);
  if (alive) CursorPosChanged();
}

void TVUXBaseEdit::TrackSelection(int from) {
  const TLifeGuard alive(this);
  // Shift is part of the application's EditMode, not of this edit, so it has to be switched off
  // there before it is tested below.
  if (!selection_allowed_) SetEditMode(TVUXEditMode::emShift, false);
  if (!alive) return;
  if (!InEditMode(TVUXEditMode::emShift) && !is_mouse_selecting_) return Select({model_.cursor, 0});
  const TVUXTextRange old = model_.selection;
  model_.ExtendSelection(from);
  if (model_.selection != old) DrawText(model_.cursor);
}

void TVUXBaseEdit::CursorPosChanged() {
  const TLifeGuard alive(this);
  SetCaret();
  if (alive) OnCursorPosChanged(this);
}

void TVUXBaseEdit::SetSelLength(int value) {
  if (StoreIfChanged(model_.selection.length, value)) DrawText(-1);
}

void TVUXBaseEdit::Select(TVUXTextRange range) {
  const TVUXTextRange old = std::exchange(model_.selection, range);
  // An empty selection is not painted, so going from {3, 0} to {5, 0} needs no repaint.
  if (old != range && (old.length != 0 || range.length != 0)) DrawText(-1);
}

void TVUXBaseEdit::SelectAll() {
  model_.selection = {1, GetLength()};
  DrawText(-1);
}

int TVUXBaseEdit::GetSelTextBuf(char* buffer, int size) const {
  if (buffer == nullptr || size < 1) return 0;
  // One byte is kept for the zero: 5 selected characters and a size of 4 give 3 characters, the
  // zero at index 3 and a result of 3.
  const std::size_t count = GetSelText().copy(buffer, size - 1);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

// Changes

void TVUXBaseEdit::SetSelText(std::string_view text) { ChangeText(model_.selection, text, {.may_overwrite = true}); }

// Asks for permission, lets the hooks adjust the change, deletes, inserts, records and then raises
// the events. False means refused; true is also returned when a handler has freed the edit on the
// way, so a caller that goes on needs its own TLifeGuard.
bool TVUXBaseEdit::ChangeText(TVUXTextRange range, std::string_view text, TChangeRules rules) {
  const TLifeGuard alive(this);
  std::string inserted(text);
  if (!AllowedOperation(inserted) || !alive) return false;

  // A replay restores exactly what there was.
  const bool is_new = rules.origin == kNew;
  if (oem_convert_ && is_new) KeepWhatOemHas(inserted);
  // The range travels through the selection: BeforeChangeText may move or resize it, and the lines
  // below read it back.
  model_.selection = range;
  BeforeChangeText();
  if (!alive) return true;

  const int at = model_.selection.start;
  // A pure deletion never overwrites; otherwise ClearSelection without a selection could take the
  // next character.
  const bool overwrite = rules.may_overwrite && !inserted.empty() && !InEditMode(TVUXEditMode::emInsert);
  range = is_new ? model_.RangeToReplace(overwrite) : model_.text.Clamp(model_.selection);
  model_.selection = range;
  // The inserted length starts at 0 and is filled in only if the text goes in. If MaxLength keeps
  // it out, undo still brings back the deleted part.
  TVUXEditUndoEntry entry{{range.start, 0}, model_.text.Copy(range), model_.cursor};
  HandleReplaceText(range.start, entry.replaced);
  if (!alive) return true;

  StoreText(range, {});
  model_.selection.length = 0;
  HandleInsertText(range.start, inserted);
  if (!alive) return true;

  // Measured after the deletion and after HandleInsertText, which may have changed the text. With
  // MaxLength 10 and 8 characters left, 3 more make 11 and are left out whole; if 2 of the 8 are
  // an uncounted suffix, the sum is 9 and they go in.
  if (max_length_ <= 0 || rules.ignores_max_length ||
      GetLength() - UncountedLength() + std::ssize(inserted) <= max_length_) {
    StoreText(entry.inserted, inserted);
    entry.inserted.length = static_cast<int>(inserted.size());
  }
  // Has to be read before the entry is moved into the history. Three characters inserted at 4 put
  // the cursor at 7; if they were left out, it goes to 4.
  const int new_cursor = entry.inserted.End();
  model_.history.Record(std::move(entry), rules.origin);
  FinishChange(at, new_cursor);
  return true;
}

void TVUXBaseEdit::FinishChange(int at, int new_cursor) {
  const TLifeGuard alive(this);
  SetModified(true);
  if (alive) ChangedText(at);
  if (alive) SetCursorPos(new_cursor);
  // With Shift held, SetCursorPos may just have extended the selection, which must not survive the
  // change.
  if (alive) Select({model_.cursor, 0});
  if (alive) FinishedSetSelText();
}

void TVUXBaseEdit::ChangedText(int at) {
  // While updating, the events are dropped along with the repaint, not saved up for EndUpdate.
  if (IsUpdating()) return;
  const TLifeGuard alive(this);
  DrawText(model_.cursor);
  if (!alive || IsLoading()) return;
  OnTextChangedAt(this, at);
  if (alive) OnChange(this);
}

void TVUXBaseEdit::ReplaceKeepingSelection(TVUXTextRange range, std::string_view text, TChangeRules rules) {
  const TLifeGuard alive(this);
  // Start and length are kept as numbers, not as text: with {5, 2} selected, a replacement before
  // it that changes the length leaves {5, 2} over other characters.
  const TVUXTextRange kept = model_.selection;
  ChangeText(range, text, rules);
  if (alive) Select(kept);
}

void TVUXBaseEdit::Upper(int start, int length) {
  const TVUXTextRange range = model_.text.WithWholePairs({start, length});
  // MaxLength must not count here. A loaded text of 8 characters may stand in an edit with
  // MaxLength 5; changing the case of 3 leaves 5, and putting them back would exceed the limit and
  // lose them.
  ReplaceKeepingSelection(range, AnsiUpperCase(model_.text.Copy(range)), {.ignores_max_length = true});
}

void TVUXBaseEdit::Lower(int start, int length) {
  const TVUXTextRange range = model_.text.WithWholePairs({start, length});
  ReplaceKeepingSelection(range, AnsiLowerCase(model_.text.Copy(range)), {.ignores_max_length = true});
}

std::string TVUXBaseEdit::Cut(int start, int length) {
  // Copied before the change, both because the characters are about to go and because a handler
  // may free the edit.
  std::string text = Copy(start, length);
  ChangeText({start, length}, {}, {});
  return text;
}

void TVUXBaseEdit::Clear() {
  const TLifeGuard alive(this);
  SelectAll();
  // Goes through ChangeText, so unlike SetText with an empty text it can be undone.
  if (alive) ClearSelection();
}

// The clipboard

void TVUXBaseEdit::CopyToClipboard() {
  const std::string text = GetSelText();
  if (!text.empty() && AllowCopyPaste()) Clipboard().SetAsText(text);
}

void TVUXBaseEdit::CutToClipboard() {
  // CopyToClipboard asks this too, but it would merely skip the copy, and the selection would then
  // be deleted without having been saved.
  if (!AllowCopyPaste()) return;
  CopyToClipboard();
  ClearSelection();
}

void TVUXBaseEdit::PasteFromClipboard() {
  if (AllowCopyPaste()) SetSelText(Clipboard().AsText());
}

// Undo and redo

void TVUXBaseEdit::Replay(TVUXChangeOrigin stack) {
  const TLifeGuard alive(this);
  const TVUXEditUndoEntry* newest = model_.history.Newest(stack);
  // Permission is asked before the entry leaves the stack. ChangeText asks again, but a refusal
  // there would come after the entry was taken, and it would be lost.
  if (newest == nullptr || !AllowedOperation(newest->replaced) || !alive) return;

  const TVUXEditUndoEntry entry = model_.history.TakeNewest(stack);
  // If "X" has replaced "bc" in "abcd", the entry holds {2, 1} and "bc": undo puts "bc" in the
  // place of "X" and then selects {2, 2}. The origin lets the history tell this from a new change.
  ChangeText(entry.inserted, entry.replaced, {.ignores_max_length = true, .origin = stack});
  // ChangeText has left the cursor behind the restored text; this returns it to where it stood
  // before the recorded change.
  if (alive) SetCursorPos(entry.cursor);
  if (alive) Select({entry.inserted.start, static_cast<int>(entry.replaced.size())});
}

void TVUXBaseEdit::ClearUndo() {
  model_.history.Clear(kRedo);
  model_.history.Clear(kUndo);
}

}  // namespace vux
