#pragma once

#include <vux/platform/runtime/Strings.h>
#include <vux/platform/stock/Edit.h>

namespace vux {

VUX_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth);

/// The system's edit for several lines.
class TMemo : public TEdit {
  VUX_CLASS(TMemo, TEdit);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TMemo();

  /// Another view of `Text`: the lines as they were typed, however they wrap.
  TStrings& Lines() { return *lines_; }
  const TStrings& Lines() const { return *lines_; }

  TScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(TScrollStyle value);
  /// Has no effect while there is a horizontal scroll bar.
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);

  /// Whether the memo keeps Enter and Escape from the form's buttons.
  bool WantReturns() const { return want_returns_; }
  void SetWantReturns(bool value) { want_returns_ = value; }
  /// Whether Tab is typed, in place of moving the focus.
  bool WantTabs() const { return want_tabs_; }
  void SetWantTabs(bool value) { want_tabs_ = value; }

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;

 private:
  std::unique_ptr<TStrings> lines_;
  TScrollStyle scroll_bars_ = TScrollStyle::ssNone;
  bool word_wrap_ = true;
  bool want_returns_ = true;
  bool want_tabs_ = false;
};

}  // namespace vux
