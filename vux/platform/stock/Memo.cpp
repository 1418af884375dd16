/*
 * Gives an edit control several lines and shows its text as a list of strings. TTextLines splits
 * the control's text when the lines are read, and each edit joins them and sets the whole text
 * again. TMemo turns its scroll bar and wrapping settings into window styles, and answers which
 * keys it wants for itself.
 */
#include <vux/platform/stock/Memo.h>

#include <vux/platform/runtime/StringList.h>

namespace vux {
namespace {

/// A control's text as lines.
class TTextLines : public TStrings {
 public:
  explicit TTextLines(TControl& control) : control_(control) {}

  int Count() const override { return Current().Count(); }
  std::string Get(int index) const override { return Current().Get(index); }

  void Put(int index, std::string_view text) override {
    Edit([&](TStrings& lines) { lines.Put(index, text); });
  }
  void Insert(int index, std::string_view text) override {
    Edit([&](TStrings& lines) { lines.Insert(index, text); });
  }
  void Delete(int index) override {
    Edit([&](TStrings& lines) { lines.Delete(index); });
  }
  void Clear() override { control_.SetText(""); }
  void SetText(std::string_view text) override {
    Edit([&](TStrings& lines) { lines.SetText(text); });
  }

 private:
  TStringList& Current() const {
    // The text is split again only when it differs from the text last split, so reading line after
    // line does not repeat the work.
    if (StoreIfChanged(split_text_, control_.Text())) lines_.SetText(split_text_);
    return lines_;
  }

  void Edit(const auto& change) {
    change(Current());
    split_text_ = lines_.Text();
    // An empty last line exists only by its line break.
    if (!lines_.IsEmpty() && !lines_[lines_.Count() - 1].empty()) split_text_.resize(split_text_.size() - 2);
    control_.SetText(std::string(split_text_));
  }

  TControl& control_;
  mutable std::string split_text_;
  mutable TStringList lines_;
};

}  // namespace

void TMemo::Describe(TClassBuilder<Self>& type) {
  type.Publish("AutoSelect").Default(false);
  type.Publish("AutoSize").Default(false);
  type.Publish("Lines", &Self::Lines).Stored(false);
  type.Publish("ScrollBars", &Self::ScrollBars, &Self::SetScrollBars).Default(TScrollStyle::ssNone);
  type.Publish("WantReturns", &Self::WantReturns, &Self::SetWantReturns).Default(true);
  type.Publish("WantTabs", &Self::WantTabs, &Self::SetWantTabs).Default(false);
  type.Publish("WordWrap", &Self::WordWrap, &Self::SetWordWrap).Default(true);
}

TMemo::TMemo() : lines_(std::make_unique<TTextLines>(*this)) {
  SetAutoSelect(false);
  SetAutoSize(false);
  SetStyleFlag(csFixedHeight, false);
  SetSize(185, 89);
}

void TMemo::SetScrollBars(TScrollStyle value) {
  // The styles are set in CreateParams, so a change needs a new window.
  if (vux::StoreIfChanged(scroll_bars_, value)) RecreateWnd();
}

void TMemo::SetWordWrap(bool value) {
  if (vux::StoreIfChanged(word_wrap_, value)) RecreateWnd();
}

void TMemo::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  constexpr TEnumArray<TScrollStyle, DWORD> kBars = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | kBars[scroll_bars_];
  // A multiline edit wraps at its width only without ES_AUTOHSCROLL, so wrapping means taking that
  // flag away.
  if (word_wrap_) params.Style &= ~ES_AUTOHSCROLL;
}

void TMemo::Dispatch(TMessage& message) {
  if (message.Msg != WM_GETDLGCODE) return Base::Dispatch(message);
  // The answer replaces the base's. It is worked out at each request, which is why the setters of
  // these two options need no new window.
  message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL | (want_tabs_ ? DLGC_WANTTAB : 0) |
                   (want_returns_ ? DLGC_WANTALLKEYS : 0);
}

}  // namespace vux
