#pragma once

#include <vux/platform/runtime/StringList.h>
#include <vux/system/containers/VUXAssistPage.h>

namespace vux {

class TVUXButton;

/// The buttons that a wizard can do without.
VUX_ENUM(TVUXAssistButton, abCustom, abHelp, abCancel);
using TVUXAssistButtons = TSet<TVUXAssistButton>;

/// All its buttons, from left to right.
VUX_ENUM(TVUXInternalButtons, btnCustom, btnhelp, btnPrev, btnNext, btnCancel);

/// The captions that they can have, in the order of the lines of CustomStrings.
VUX_ENUM(TVUXInternalButtonStrings, asCustom, asHelp, asPrev, asNext, asCancel, asFinish, asClose);

using TVUXAssistPageChangeEvent = TEvent<void(TObject* sender, TVUXAssistPage* new_page, bool& cancel)>;

/// A wizard: it shows one of its pages at a time, above a row of buttons that step through the included ones.
class TVUXAssist : public TVUXLibraryControl<TCustomControl> {
  VUX_CLASS(TVUXAssist, TVUXLibraryControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXAssist();

  // Pages

  int PageCount() const { return static_cast<int>(pages_.size()); }
  TVUXAssistPage* Pages(int index) const { return pages_[CheckedIndex(index, pages_.size())]; }

  /// Ignores a page that is not listed. OnChanging can refuse any but null.
  TVUXAssistPage* ActivePage() const { return active_page_; }
  void SetActivePage(TVUXAssistPage* page);

  /// Appends the page, taking it from any other wizard, and activates it.
  void InsertPage(TVUXAssistPage* page);
  /// Activates the page's neighbour, and takes it off the list.
  void RemovePage(TVUXAssistPage* page);
  void MovePage(int from, int to);

  /// Null at the end of the list, and for a page that is not in it.
  TVUXAssistPage* FindNextPage(const TVUXAssistPage* page, bool go_forward, bool included_only) const;

  /// These go to an included page, and do nothing where there is none.
  void FirstPage();
  void LastPage();
  void NextPage();
  void PrevPage();

  /// Asks the active page again whether it is complete.
  void VerifyNext() { SetMoveBtnState(); }

  /// Whether the last page has been completed; only a Close button is left then.
  bool Finished() const { return finished_; }
  void SetFinished(bool value);

  // Buttons

  TVUXButton& GetButton(TVUXInternalButtons button) const { return *push_buttons_[button]; }

  TVUXAssistButtons Buttons() const { return buttons_; }
  void SetButtons(TVUXAssistButtons value);

  /// A line that is not empty replaces a caption; see TVUXInternalButtonStrings.
  TStrings& CustomStrings() { return custom_strings_; }
  void SetCustomStrings(const TStrings& value);
  std::string GetButtonCaption(TVUXInternalButtonStrings caption) const;

  int BtnGap() const { return btn_gap_; }
  void SetBtnGap(int value) { SetMeasure(btn_gap_, value); }
  int BtnHeight() const { return btn_height_; }
  void SetBtnHeight(int value) { SetMeasure(btn_height_, value); }
  int BtnMargin() const { return btn_margin_; }
  void SetBtnMargin(int value) { SetMeasure(btn_margin_, value); }
  int BtnWidth() const { return btn_width_; }
  void SetBtnWidth(int value) { SetMeasure(btn_width_, value); }

  /// The line between the page and the buttons.
  bool ShowLine() const { return show_line_; }
  void SetShowLine(bool value) { StoreAndNotify(show_line_, value); }
  int LineMargin() const { return line_margin_; }
  void SetLineMargin(int value) { SetMeasure(line_margin_, value); }

  TNotifyEvent OnCancelClick;
  TNotifyEvent OnChange;
  TNotifyEvent OnCustomClick;
  /// Finish was clicked; cancelling leaves the wizard unfinished.
  TVUXStandardEvent OnCompleted;
  TVUXAssistPageChangeEvent OnChanging;

  void Loaded() override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Paint() override;

 private:
  friend class TVUXAssistPage;

  int IndexOf(const TVUXAssistPage* page) const;
  TVUXAssistPage* FindPage(int start, int step, bool included_only) const;
  bool HasNextPage() const { return FindNextPage(active_page_, true, true) != nullptr; }
  void GoTo(TVUXAssistPage* page);
  void ChangePage(TVUXAssistPage& page, bool may_cancel);
  void ShowPage(TVUXAssistPage& page);
  void Unlist(TVUXAssistPage& page);

  void SetMeasure(int& measure, int value);
  void AssignBtnProperties();
  void AssignBtnCaptions();
  void SetButtonCaption(TVUXInternalButtons button, TVUXInternalButtonStrings caption);
  void SetCancelCloses(bool closes);
  void ShowOptionalButtons();
  void SetMoveBtnState();
  void PlaceButtons(const TRect& area);

  void ButtonClick(TVUXInternalButtons button);
  void NextClick();
  void ShowHelp() const;

  std::vector<TVUXAssistPage*> pages_;
  TVUXAssistPage* active_page_ = nullptr;
  TEnumArray<TVUXInternalButtons, TVUXButton*> push_buttons_{};  // owned components
  TStringList custom_strings_;
  TRect page_rect_;
  TVUXAssistButtons buttons_{TVUXAssistButton::abCancel};
  int btn_gap_ = 8;
  int btn_height_ = 25;
  int btn_margin_ = 12;
  int btn_width_ = 75;
  int line_margin_ = 4;
  bool show_line_ = true;
  bool finished_ = false;
};

}  // namespace vux
