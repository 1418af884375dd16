#pragma once

#include <vux/controls/bars/VUXCaret.h>
#include <vux/controls/panels/VUXCustomBevelPanel.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/timers/VUXPoolTimer.h>
#include <vux/editlist/engine/VUXEditModel.h>
#include <vux/editlist/engine/VUXTextScanning.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/FunctionRef.h>

#include <optional>

namespace vux {

class TVUXBoundLabel;

VUX_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase);
VUX_ENUM(TLabelPosition, lpAbove, lpBelow, lpLeft, lpRight);

using TVUXTextChangeEvent = TEvent<void(TObject* sender, int at)>;

/// The engine of the self-drawn edits: text, selection, undo, search, keys, mouse and the messages of an EDIT window.
/// A descendant draws the text and places the caret. Positions count from 1; the caret stands before CursorPos.
///
/// It publishes all that edits have in common but "Text", which a descendant publishes after whatever shapes it.
/// Almost every operation ends in an event, whose handler may free the edit.
class TVUXBaseEdit : public TVUXCustomBevelPanel {
  VUX_CLASS(TVUXBaseEdit, TVUXCustomBevelPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXBaseEdit();
  ~TVUXBaseEdit() override;

  // The text

  /// Also the window's text, as callers written for an EDIT window read and write it; TControl's Text and Caption
  /// are this one too.
  std::string Text() const;
  /// A different text is cut to MaxLength, puts the cursor at 1 and ends all undoing. ReadOnly does not refuse it, and
  /// Modified stays as it is.
  void SetText(std::string_view value);
  /// Appends as SetText would, but what could be undone still can.
  void Add(std::string_view text);

  int GetLength() const { return model_.text.Length(); }
  std::string Copy(int start, int length) const { return model_.text.Copy({start, length}); }

  bool Modified() const { return modified_; }
  void SetModified(bool value);

  // Cursor and selection

  int CursorPos() const { return model_.cursor; }
  /// Kept within the text. With Shift held the selection follows; otherwise it ends.
  void SetCursorPos(int value);

  int SelStart() const { return model_.selection.start; }
  void SetSelStart(int value) { model_.selection.start = value; }
  int SelLength() const { return model_.selection.length; }
  void SetSelLength(int value);

  /// Sets both, and repaints if that is a change. The cursor stays, as it does with SelectAll.
  void Select(TVUXTextRange range);
  void SelectAll();

  std::string SelText() const { return GetSelText(); }
  std::string GetSelText() const { return model_.text.Copy(model_.selection); }
  /// Fills `buffer` with as much as leaves room for a terminating zero, and returns the number of characters.
  virtual int GetSelTextBuf(char* buffer, int size) const;

  // Changes. Each can be undone, and is dropped silently unless AllowedOperation agrees.

  /// Replaces the selection or, without one and in overwrite mode, the next character. A text that would exceed
  /// MaxLength is left out, but the deletion stands.
  void SetSelText(std::string_view text);
  void SetSelTextBuf(const char* text) { SetSelText(text != nullptr ? text : ""); }

  void Insert(int pos, std::string_view text) { ChangeText({pos, 0}, text, {}); }
  /// Returns what it deletes.
  std::string Cut(int start, int length);
  virtual void Clear();
  void ClearSelection() { SetSelText({}); }

  // These three keep SelStart and SelLength.
  void Replace(int start, int length, std::string_view text) { ReplaceKeepingSelection({start, length}, text, {}); }
  void Upper(int start, int length);
  void Lower(int start, int length);

  void CopyToClipboard();
  virtual void CutToClipboard();
  virtual void PasteFromClipboard();

  /// Each selects the text that it has brought back.
  void Undo() { Replay(TVUXChangeOrigin::kUndo); }
  void Redo() { Replay(TVUXChangeOrigin::kRedo); }
  bool CanUndo() const { return model_.history.Newest(TVUXChangeOrigin::kUndo) != nullptr; }
  bool CanRedo() const { return model_.history.Newest(TVUXChangeOrigin::kRedo) != nullptr; }
  void ClearUndo();

  /// Between these, which nest, a change neither repaints nor raises OnChange. Only an EndUpdate too many repaints.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate();

  // Searching and words

  /// What SearchAndReplace puts in the place of a match, and whether it asks first and goes on to the next.
  struct TReplacement {
    std::string_view text;
    bool ask = false;
    bool replace_all = false;
  };

  /// Selects the match, and leaves the cursor where the next search in that direction goes on. At the text's end it
  /// asks whether to start again from the other.
  bool Search(const TVUXSearchQuery& query, TVUXSearchStart start);
  /// True if something was replaced and the user has not cancelled.
  bool SearchAndReplace(const TVUXSearchQuery& query, TVUXSearchStart start, TReplacement replacement);

  /// The two above with their settings one by one.
  bool Search(std::string_view text, TVUXSearchStart start, bool match_case, bool whole_words,
              TVUXSearchDirection direction) {
    return Search({text, match_case, whole_words, direction}, start);
  }
  bool SearchAndReplace(std::string_view text, std::string_view replacement, TVUXSearchStart start, bool match_case,
                        bool whole_words, TVUXSearchDirection direction, bool ask, bool replace_all) {
    return SearchAndReplace({text, match_case, whole_words, direction}, start, {replacement, ask, replace_all});
  }

  const TVUXCharSet& WordDelimiters() const { return word_delimiters_; }
  virtual void SetWordDelimiters(const TVUXCharSet& value) { word_delimiters_ = value; }

  void GotoParaStart() { SetCursorPos(Scanner().ParaStart(CursorPos())); }
  void GotoParaEnd() { SetCursorPos(Scanner().ParaEnd(CursorPos())); }
  void GotoNextWord() { SetCursorPos(Scanner().NextWordStop(CursorPos())); }
  void GotoPrevWord() { SetCursorPos(Scanner().PrevWordStop(CursorPos())); }

  virtual void SelectCurrentWord() { Select(Scanner().WordAt(CursorPos())); }
  void SelectLeftWord() { Select(Scanner().WordLeftOf(CursorPos())); }
  void SelectRightWord() { Select(TVUXTextRange::Between(CursorPos(), Scanner().WordEnd(CursorPos()))); }
  std::string GetCurrentWord() const { return model_.text.Copy(Scanner().WordAt(CursorPos())); }
  int CountWords() const { return Scanner().CountWords(); }

  // Behaviour

  /// 0 is no limit. A longer text that is there already stays.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value) { max_length_ = value; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value);
  /// For typed characters only.
  TEditCharCase CharCase() const { return char_case_; }
  void SetCharCase(TEditCharCase value) { char_case_ = value; }
  /// Inserted text keeps only what the OEM code page can express.
  bool OEMConvert() const { return oem_convert_; }
  void SetOEMConvert(bool value) { oem_convert_ = value; }
  bool AutoSelect() const { return auto_select_; }
  void SetAutoSelect(bool value) { auto_select_ = value; }
  bool HideSelection() const { return hide_selection_; }
  void SetHideSelection(bool value) { hide_selection_ = value; }
  bool FocusOnMouseAbove() const { return focus_on_mouse_above_; }
  void SetFocusOnMouseAbove(bool value) { focus_on_mouse_above_ = value; }

  // Look

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  TColor HighlightBack() const { return highlight_back_; }
  void SetHighlightBack(TColor value);
  TColor HighlightText() const { return highlight_text_; }
  void SetHighlightText(TColor value);

  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value);
  TVUXCaret& Caret() { return caret_; }
  const TVUXCaret& Caret() const { return caret_; }

  // The room that a text takes, with Font3D, at most kWidestRow.
  virtual int RowHeight(std::string_view text);
  virtual int RowWidth(std::string_view text);

  // The label that moves with the edit

  bool HasLabel() const { return EditLabel() != nullptr; }
  void SetHasLabel(bool value);
  TVUXBoundLabel* EditLabel() const { return label_; }
  TLabelPosition LabelPosition() const { return label_position_; }
  /// Ignored while there is no label.
  void SetLabelPosition(TLabelPosition value);
  int LabelSpacing() const { return label_spacing_; }
  void SetLabelSpacing(int value);

  /// Lays the edit out again, repaints it and raises OnChange.
  void GetChange(TObject* sender) override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetParent(TWinControl* parent) override;
  void SetName(std::string_view name) override;
  void Loaded() override;
  void DefineProperties(TFiler& filer) override;
  /// None: buttons and scroll bars are stored by the properties that describe them.
  void GetChildren(const TGetChildProc&, TComponent*) override {}

  /// After a change of the text, or of an appearance object.
  TNotifyEvent OnChange;
  TVUXTextChangeEvent OnTextChangedAt;
  TNotifyEvent OnModified;
  TNotifyEvent OnCursorPosChanged;

 protected:
  /// How a change differs from a plain insertion.
  struct TChangeRules {
    bool may_overwrite = false;
    bool ignores_max_length = false;  ///< for text that was in the edit before
    TVUXChangeOrigin origin = TVUXChangeOrigin::kNew;
  };

  /// The road of every change that can be undone. False if it was refused.
  bool ChangeText(TVUXTextRange range, std::string_view text, TChangeRules rules);
  void ReplaceKeepingSelection(TVUXTextRange range, std::string_view text, TChangeRules rules);

  // The hooks on that road, in their order.
  virtual bool AllowedOperation(std::string_view /*text*/) { return !read_only_; }
  virtual void BeforeChangeText() {}
  /// `text` is about to be deleted.
  virtual void HandleReplaceText(int /*pos*/, std::string_view /*text*/) {}
  /// The deletion is done. What this leaves in `text` is inserted.
  virtual void HandleInsertText(int /*pos*/, std::string& /*text*/) {}
  /// Repaints and raises the change events. The cursor has not moved yet.
  virtual void ChangedText(int at);
  virtual void CursorPosChanged();
  virtual void FinishedSetSelText() {}
  /// The characters at the text's end that MaxLength does not count, such as a fixed suffix.
  virtual int UncountedLength() const { return 0; }

  /// Between these, which nest, what each change would show waits for the release: the rows, the bars and the caret.
  /// The events are raised as before. An edit that shows little has nothing to hold.
  virtual void HoldView() {}
  virtual void ReleaseView() {}

  /// The whole text has been set.
  virtual void SetNewText() = 0;
  /// The text has been read.
  virtual void GetNewText() const {}
  /// Brings a text that is about to be set or added into the edit's own form.
  virtual void NormalizeText(std::string& /*text*/) const {}
  /// The stored text has changed, by whichever road. For keeping an index in step: it must not raise events.
  virtual void TextReplaced(TVUXTextRange /*removed*/, int /*inserted_length*/) {}

  const TVUXTextBuffer& Buffer() const { return model_.text; }
  TVUXTextScanner Scanner() const { return {model_.text, word_delimiters_}; }
  /// Changes the stored text and nothing else: no record, no event, no repaint.
  void StoreText(TVUXTextRange range, std::string_view text);
  void StoreText(std::string_view text) { StoreText({1, GetLength()}, text); }

  bool IsUpdating() const { return update_count_ > 0; }

  // Input

  /// Whether the application's EditMode holds `mode`, and the way to change that.
  static bool InEditMode(TVUXEditMode mode);
  static void SetEditMode(TVUXEditMode mode, bool on);

  /// Carries out the command of a key.
  virtual void GetCommandKey(WORD& key, TShiftState shift);
  /// Raises OnKeyPress, and types the character.
  virtual void WMChar(TMessage& message);
  virtual void WMSetFocus(TMessage& message);
  virtual void WMKillFocus(TMessage& message);

  virtual bool AllowCopyPaste() { return true; }
  /// Whether the selected `block` may be dragged to `target`, where it lands once it has left its place. A refused
  /// drop changes nothing; it is for a filter that would take the block away and not let it in again.
  virtual bool AcceptsDrop(TVUXTextRange /*block*/, int /*target*/) { return true; }
  /// Whether Backspace takes the character before a selection along.
  virtual bool BackOneMore() { return false; }

  /// The position that a click at a client point gives the cursor.
  virtual int CalcMousePos(TPoint point) = 0;
  // The halves of the answer to EM_CHARFROMPOS.
  virtual int CalcMouseCol(int /*x*/) { return 0; }
  virtual int CalcMouseRow(int /*y*/) { return 0; }

  /// Fills the menu that a right click opens when there is no PopupMenu.
  void BuildContextMenu(TPopupMenu& menu);

  // Layout and painting

  /// The client area without the border; the part of that which DrawText paints; and where the text goes.
  const TRect& InnerRect() const { return inner_rect_; }
  const TRect& PaintRect() const { return paint_rect_; }
  const TRect& TextRect() const { return text_rect_; }

  /// Works the three out, each from the one before. While loading or updating that is put off.
  virtual void SetupRects();
  virtual void ModifyInnerRect(TRect& rect);
  virtual void ModifyPaintRect(TRect& /*rect*/) {}
  virtual void ModifyTextRect(TRect& /*rect*/) {}

  /// Brings the text on the screen up to date. `pos` is the cursor's, or -1.
  virtual void DrawText(int pos) = 0;
  /// Puts the caret at the cursor.
  virtual void SetCaret() = 0;
  /// `y` is the top of the row; the caret's style decides where in the row it goes.
  void SetVUXCaretPos(int x, int y);
  virtual void DoAlignmentChange() {}
  virtual bool RedrawOnEnter() { return false; }
  virtual bool RedrawOnExit() { return UseXP() && Flat(); }

  /// The part of the selection that is to be painted as such; it may be empty.
  TVUXTextRange ShownSelection() const;
  /// Where a row of that width starts before scrolling, as Alignment asks.
  int AlignedLeft(int row_width) const;

  /// With the focus, an edit paints into a bitmap first, so that typing does not flicker.
  virtual void CreateBack();
  /// The bitmap's canvas while there is one, otherwise the control's.
  TCanvas& TargetCanvas() { return back_ ? back_->Canvas() : Canvas(); }
  /// Paints the background on the target canvas.
  virtual void RepaintBack(const TRect& rect);
  /// Copies from the bitmap, if there is one, to the control.
  void ShowBack(const TRect& rect);

  /// Paints all but the paint rectangle.
  void Paint() override;
  void RestoreBorderFront() override;
  void RestoreBorderBack() override;
  bool ControlSupportsXP() const override { return true; }
  bool IsXPPartiallyTransparent() const override { return false; }
  bool GetReadOnly() const override { return read_only_; }
  void DoThemeChanged() override;

  void CreateWnd() override;
  void Dispatch(TMessage& message) override;
  std::string ReadText() const override { return Text(); }
  void WriteText(std::string_view text) override { SetText(text); }
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyUp(WORD& key, TShiftState shift) override;
  void DoContextPopup(TPoint pos, bool& handled) override;
  void MouseEnter() override;
  void MouseExit() override;

  /// A text as high as any row.
  static constexpr std::string_view kTallText = "Qp";

  /// Off, neither Shift nor the mouse selects.
  bool selection_allowed_ = true;
  /// The pixels by which the text is scrolled to the left.
  int scroll_offset_ = 0;

 private:
  friend class TVUXBoundLabel;

  std::string FitText(std::string_view text) const;
  void StartWithNewText();
  void FinishChange(int at, int new_cursor);
  void Replay(TVUXChangeOrigin stack);
  void TrackSelection(int from);

  class TSearchViewHold;
  int SearchOrigin(TVUXSearchStart start) const;
  /// `hold`, if any, lets the view go while the user is asked whether to start again.
  std::optional<TVUXTextRange> SelectMatch(const TVUXSearchQuery& query, int from, TSearchViewHold* hold = nullptr);

  static void TakeModifiers(TShiftState shift);
  void BackspaceKey();
  void DeleteKey();
  void InsertKey();
  void ArrowKey(bool forward);
  void LetterKey(WORD& key);

  void HandleMouse(TMessage& message, void (TVUXBaseEdit::*handler)(const TMessage&));
  void WMMouseMove(const TMessage& message);
  void WMLButtonDown(const TMessage& message);
  void WMLButtonUp(const TMessage& message);
  void WMLButtonDblClk(const TMessage& message);
  void AutoScroll(TObject* sender);
  void SelectToMouse();
  /// True if the selection was being dragged.
  bool EndMouseAction();
  void DropText();

  bool DispatchCommand(TMessage& message);
  std::optional<LRESULT> AnswerEditMessage(const TMessage& message);
  void React(UINT msg);
  LRESULT EMGetSel(const TMessage& message) const;
  void EMSetSel(int start, int end);
  void EMReplaceSel(const TMessage& message);
  LRESULT WMSetText(const TMessage& message);

  void ComputeRects();
  bool HasThemedFrame() const;
  void PaintFrame();
  void RefreshThemedBorder();
  void RebuildCaret();
  void PlaceLabel();
  void UpdateLabel();

  TVUXEditModel model_;
  TVUXCharSet word_delimiters_{" "};
  TVUX3DCaption font_3d_;
  TVUXCaret caret_{*this};
  TVUXPoolTimer auto_scroll_timer_{{this, &Self::AutoScroll}};
  TWeakRef<TVUXBoundLabel> label_;
  std::optional<TBitmap> back_;
  std::optional<TCursor> cursor_before_drag_;  // of the screen; held while the selection is being dragged
  TRect inner_rect_;
  TRect paint_rect_;
  TRect text_rect_;
  TPoint last_mouse_pos_;
  TColor highlight_back_ = clHighlight;
  TColor highlight_text_ = clHighlightText;
  int max_length_ = 0;
  int label_spacing_ = 3;
  int update_count_ = 0;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  TEditCharCase char_case_ = TEditCharCase::ecNormal;
  TLabelPosition label_position_ = TLabelPosition::lpAbove;
  bool auto_select_ = false;
  bool focus_on_mouse_above_ = false;
  bool hide_selection_ = true;
  bool modified_ = false;
  bool oem_convert_ = false;
  bool read_only_ = false;
  bool is_typing_ = false;
  bool is_mouse_selecting_ = false;
  bool are_rects_stale_ = false;
};

/// The answer to EM_GETLINE: copies as much of `line` as the first word of the buffer in LParam allows.
int VUXAnswerGetLine(const TMessage& message, std::string_view line);

/// The answer to EM_POSFROMCHAR in a text of `length` characters, where `point_of` gives the client point of a
/// character by its index from 0. Callers of an EDIT window send the index in WParam and take the point from the
/// answer, -1 for an index at or past the end; others send the index in LParam and the address of a point to fill
/// in WParam. Only memory of this process that may be written is taken for the point, and never a WParam that can be
/// an index while LParam is 0 or that another thread sends, so that no index is written through.
LRESULT VUXAnswerPosFromChar(const TMessage& message, int length, TFunctionRef<TPoint(int index)> point_of);

}  // namespace vux
