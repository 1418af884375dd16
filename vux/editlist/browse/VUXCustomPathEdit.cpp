/*
 * Swaps the text between a full path and a shortened one as the focus leaves and returns. While
 * the short form is shown, full_name_ keeps the real path; otherwise it is empty and the text
 * itself is the path. UpdateText shortens, ShowFullName restores, and any other replacement of the
 * text drops the kept name.
 */
#include <vux/editlist/browse/VUXCustomPathEdit.h>

#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/graphics/MinimizeName.h>

namespace vux {

void TVUXCustomPathEdit::Describe(TClassBuilder<Self>& type) {
  type.Declare("MinimizeName", &Self::MinimizeName, &Self::SetMinimizeName).Default(false);
}

void TVUXCustomPathEdit::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  if (!alive) return;
  BeginUpdate();  // this is no change to report
  UpdateText();
  if (alive) EndUpdate();
}

void TVUXCustomPathEdit::SetMinimizeName(bool value) {
  // With the focus in the edit the full name stays on show; the new setting is stored and takes
  // effect in DoExit.
  if (!StoreIfChanged(minimize_name_, value) || Focused()) return;
  value ? UpdateText() : ShowFullName();
}

void TVUXCustomPathEdit::SetFullName(std::string_view value) {
  const TLifeGuard alive(this);
  SetText(value);
  if (alive && !Focused()) UpdateText();
}

void TVUXCustomPathEdit::TextReplaced(TVUXTextRange removed, int inserted_length) {
  Base::TextReplaced(removed, inserted_length);
  // The kept name belonged to the old text. From here FullName falls back to Text.
  full_name_.reset();
}

void TVUXCustomPathEdit::UpdateText() {
  if (!minimize_name_ || IsLoading()) return;
  // Starts from the full name, not from the text, so a name that was shortened before is not
  // shortened twice.
  const std::string name = FullName();
  const std::string shown = vux::MinimizeName(name, TScreenCanvas(Font()), TextRect().Width());
  if (shown == Text()) return;

  // Not by SetText: the handlers of the change must find the full name in place.
  const TLifeGuard alive(this);
  StoreText(shown);
  // Must follow StoreText, since a call of TextReplaced on the way would clear it again.
  full_name_ = name;
  ClearUndo();
  SetCursorPos(1);
  if (alive) SetNewText();
}

void TVUXCustomPathEdit::ShowFullName() {
  // Nothing kept means that the text is the full name already.
  if (!full_name_) return;
  StoreText(FullName());
  SetNewText();
}

// The focus

bool TVUXCustomPathEdit::FocusForBrowsing() {
  const TLifeGuard alive(this);
  if (!Focused() && CanFocus() && Showing()) SetFocus();
  return static_cast<bool>(alive);
}

void TVUXCustomPathEdit::DoEnter() {
  const TLifeGuard alive(this);
  // Comes before the base, so that what runs there finds the full name in the text.
  ShowFullName();
  if (alive) Base::DoEnter();
}

// When its form is activated again, the edit gets the focus without being entered.
void TVUXCustomPathEdit::WMSetFocus(TMessage& message) {
  const TLifeGuard alive(this);
  ShowFullName();
  if (alive) Base::WMSetFocus(message);
}

void TVUXCustomPathEdit::DoExit() {
  const TLifeGuard alive(this);
  // Back to the start of the text, whether or not it gets shortened next.
  scroll_offset_ = 0;
  Invalidate();
  SetCursorPos(1);
  if (alive) UpdateText();
  if (alive) Base::DoExit();
}

}  // namespace vux
