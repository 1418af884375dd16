// The edit engine: searching and replacing, with the questions to the user.

#include <vux/core/base/VUXConst.h>
#include <vux/editlist/engine/VUXBaseEdit.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/windowing/Application.h>

#include <utility>

namespace vux {
namespace {

using enum TVUXSearchDirection;

bool AskToRestart(TVUXSearchDirection direction) {
  return Application().MessageBox(direction == sdUp ? IDS_SEARCHMSG1 : IDS_SEARCHMSG2, IDS_SEARCH, MB_YESNO) == IDYES;
}

TModalResult AskToReplace(bool offer_all) {
  using enum TMsgDlgBtn;
  TMsgDlgButtons buttons{mbYes, mbNo, mbCancel};
  buttons.Set(mbAll, offer_all);
  return MessageDlg(std::string(IDS_REPLACE) + "?", TMsgDlgType::mtConfirmation, buttons);
}

}  // namespace

/// Holds the view of an edit while the search replaces, but lets it go whenever the user is asked something, so that
/// the question shows the match or the end that it is about. Replacing match after match then shows only the last,
/// and what each replacement raises stays the same.
class TVUXBaseEdit::TSearchViewHold {
 public:
  explicit TSearchViewHold(TVUXBaseEdit& edit) : edit_(&edit) { Take(); }
  TSearchViewHold(const TSearchViewHold&) = delete;
  TSearchViewHold& operator=(const TSearchViewHold&) = delete;
  ~TSearchViewHold() { Release(); }

  void Take() {
    if (edit_ && !std::exchange(is_held_, true)) edit_->HoldView();
  }
  void Release() {
    if (edit_ && std::exchange(is_held_, false)) edit_->ReleaseView();
  }

 private:
  TWeakRef<TVUXBaseEdit> edit_;
  bool is_held_ = false;
};

bool TVUXBaseEdit::Search(const TVUXSearchQuery& query, TVUXSearchStart start) {
  return SelectMatch(query, SearchOrigin(start)).has_value();
}

bool TVUXBaseEdit::SearchAndReplace(const TVUXSearchQuery& query, TVUXSearchStart start, TReplacement replacement) {
  const TLifeGuard alive(this);
  TSearchViewHold hold(*this);
  bool has_replaced = false;
  int from = SearchOrigin(start);
  while (const std::optional<TVUXTextRange> match = SelectMatch(query, from, &hold)) {
    if (replacement.ask) hold.Release();
    const TModalResult answer = replacement.ask && alive ? AskToReplace(!replacement.replace_all) : mrYes;
    hold.Take();
    if (answer == mrCancel) return false;
    if (answer == mrYes && alive && ChangeText(*match, replacement.text, {})) has_replaced = true;
    if (answer == mrAll) replacement.replace_all = true;
    if (!alive || !replacement.replace_all) break;
    from = query.direction == sdUp ? match->start - 1 : CursorPos();
    SetSelLength(0);
  }
  return has_replaced;
}

int TVUXBaseEdit::SearchOrigin(TVUXSearchStart start) const {
  using enum TVUXSearchStart;
  return start == stTop ? 1 : start == stBottom ? GetLength() : CursorPos();
}

std::optional<TVUXTextRange> TVUXBaseEdit::SelectMatch(const TVUXSearchQuery& query, int from, TSearchViewHold* hold) {
  // Nothing to find is never found, and no question is asked about it.
  if (GetLength() == 0 || query.text.empty()) return std::nullopt;
  const TLifeGuard alive(this);
  const bool is_up = query.direction == sdUp;
  std::optional<TVUXTextRange> match = Scanner().Find(query, from);
  while (!match) {
    if (hold != nullptr) hold->Release();
    if (!AskToRestart(query.direction) || !alive) return std::nullopt;
    if (hold != nullptr) hold->Take();
    match = Scanner().Find(query, is_up ? GetLength() : 1);
  }
  // Visiting the start first brings the whole match into view.
  SetCursorPos(match->start);
  if (alive) SetCursorPos(is_up ? match->start - 1 : match->End());
  if (alive) Select(*match);
  return match;
}

}  // namespace vux
