#include <vux/system/containers/VUXAssist.h>

#include <vux/controls/buttons/VUXButton.h>
#include <vux/core/base/VUXConst.h>
#include <vux/platform/windowing/Application.h>

#include <algorithm>

namespace vux {
namespace {

using enum TVUXAssistButton;
using enum TVUXInternalButtons;
using enum TVUXInternalButtonStrings;

constexpr auto kAllButtons = TSet<TVUXInternalButtons>::All();
constexpr TEnumArray<TVUXInternalButtonStrings, const char*> kCaptions = {"",         IDS_HELP,   IDS_BACK, IDS_NEXT,
                                                                          IDS_CANCEL, IDS_FINISH, IDS_CLOSE};
constexpr TEnumArray<TVUXInternalButtons, TVUXInternalButtonStrings> kFirstCaptions = {asCustom, asHelp, asPrev, asNext,
                                                                                       asCancel};

constexpr int kPageInset = 2;
constexpr int kRightMargin = 6;
constexpr int kLineHeight = 2;
constexpr TRect kOutOfSight(-20, 0, 0, 0);

}  // namespace

void TVUXAssist::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  type.Publish("About").Stored(false);
  type.Publish("ActivePage", &Self::ActivePage, &Self::SetActivePage);
  type.Publish("Align").Default(alClient);
  type.Publish("BtnGap", &Self::BtnGap, &Self::SetBtnGap).Default(8);
  type.Publish("BtnHeight", &Self::BtnHeight, &Self::SetBtnHeight).Default(25);
  type.Publish("BtnMargin", &Self::BtnMargin, &Self::SetBtnMargin).Default(12);
  type.Publish("BtnWidth", &Self::BtnWidth, &Self::SetBtnWidth).Default(75);
  type.Publish("Color");
  type.Publish("CustomStrings", &Self::CustomStrings, &Self::SetCustomStrings);
  type.Publish({"DragCursor", "DragMode", "Enabled", "Font"});
  type.Publish("Buttons", &Self::Buttons, &Self::SetButtons).Default(TVUXAssistButtons{abCancel});
  type.Publish("LineMargin", &Self::LineMargin, &Self::SetLineMargin).Default(4);
  type.Publish({"ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  type.Publish("ShowLine", &Self::ShowLine, &Self::SetShowLine).Default(true);
  type.Publish({"TabOrder", "TabStop", "Visible"});
  type.Publish("OnCancelClick", &Self::OnCancelClick);
  type.Publish("OnChange", &Self::OnChange);
  type.Publish("OnCustomClick", &Self::OnCustomClick);
  type.Publish("OnCompleted", &Self::OnCompleted);
  type.Publish("OnChanging", &Self::OnChanging);
  type.Publish(kMouseEvents);
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish(kFocusEvents);
  type.Publish({"Anchors", "Constraints", "DragKind"});
  type.Publish(kBiDiProperties);
}

TVUXAssist::TVUXAssist() {
  ExcludeStyle({csAcceptsControls});
  SetAlign(alClient);
}

void TVUXAssist::AfterConstruction() {
  Base::AfterConstruction();
  RegisterClasses<TVUXAssistPage>();
  for (const TVUXInternalButtons which : kAllButtons) {
    push_buttons_[which] = Create<TVUXButton>(this);
    GetButton(which).SetParent(this);
    GetButton(which).OnClick = [this, which](TObject*) { ButtonClick(which); };
  }
  ShowOptionalButtons();
  AssignBtnProperties();
}

void TVUXAssist::BeforeDestruction() {
  while (!pages_.empty()) Unlist(*pages_.back());
  Base::BeforeDestruction();
}

void TVUXAssist::Loaded() {
  Base::Loaded();
  AssignBtnProperties();
  Realign();
  if (IsDesigning()) return;
  const TLifeGuard alive(this);
  FirstPage();
  if (alive) SetMoveBtnState();
}

void TVUXAssist::GetChildren(const TGetChildProc& proc, TComponent*) {
  for (TVUXAssistPage* page : pages_) proc(*page);
}

// The list of pages

int TVUXAssist::IndexOf(const TVUXAssistPage* page) const {
  const auto found = std::ranges::find(pages_, page);
  return found != pages_.end() ? static_cast<int>(found - pages_.begin()) : -1;
}

void TVUXAssist::InsertPage(TVUXAssistPage* page) {
  if (page == nullptr) return;
  if (page->wizard_ != this) {
    const TLifeGuard alive(this);
    const TLifeGuard page_alive(page);
    page->SetAssistControl(nullptr);
    if (!alive || !page_alive || page->wizard_ != nullptr) return;
    pages_.push_back(page);
    page->wizard_ = this;
  }
  page->SetParent(this);
  if (!IsLoading()) SetActivePage(page);
}

void TVUXAssist::RemovePage(TVUXAssistPage* page) {
  if (IndexOf(page) < 0) return;
  if (IsDestroying()) return Unlist(*page);
  TVUXAssistPage* neighbor = FindNextPage(page, true, false);
  if (neighbor == nullptr) neighbor = FindNextPage(page, false, false);

  const TLifeGuard alive(this);
  neighbor != nullptr ? ChangePage(*neighbor, page != active_page_) : SetActivePage(nullptr);
  if (!alive || IndexOf(page) < 0) return;
  Unlist(*page);
  SetMoveBtnState();
}

void TVUXAssist::Unlist(TVUXAssistPage& page) {
  std::erase(pages_, &page);
  page.wizard_ = nullptr;
  if (active_page_ == &page) active_page_ = nullptr;
}

void TVUXAssist::MovePage(int from, int to) {
  TVUXAssistPage* page = Pages(from);
  const auto target = CheckedIndex(to, pages_.size());
  std::erase(pages_, page);
  pages_.insert(pages_.begin() + target, page);
}

TVUXAssistPage* TVUXAssist::FindPage(int start, int step, bool included_only) const {
  for (int i = start; i >= 0 && i < PageCount(); i += step) {
    if (!included_only || pages_[i]->Included()) return pages_[i];
  }
  return nullptr;
}

TVUXAssistPage* TVUXAssist::FindNextPage(const TVUXAssistPage* page, bool go_forward, bool included_only) const {
  const int index = IndexOf(page);
  const int step = go_forward ? 1 : -1;
  return index >= 0 ? FindPage(index + step, step, included_only) : nullptr;
}

// Turning pages

void TVUXAssist::GoTo(TVUXAssistPage* page) {
  if (page != nullptr) SetActivePage(page);
}

void TVUXAssist::FirstPage() { GoTo(FindPage(0, 1, true)); }

void TVUXAssist::LastPage() { GoTo(FindPage(PageCount() - 1, -1, true)); }

void TVUXAssist::PrevPage() { GoTo(FindNextPage(active_page_, false, true)); }

void TVUXAssist::NextPage() {
  if (active_page_ == nullptr) return;
  const TLifeGuard alive(this);
  bool cancel = false;
  active_page_->OnNextPage(this, cancel);
  if (alive && !cancel) GoTo(FindNextPage(active_page_, true, true));
}

void TVUXAssist::SetActivePage(TVUXAssistPage* page) {
  if (page != nullptr) {
    if (IndexOf(page) >= 0) ChangePage(*page, true);
    return;
  }
  const TLifeGuard alive(this);
  if (active_page_ != nullptr) active_page_->OnAfterShowPage(active_page_);
  if (alive) active_page_ = nullptr;
}

void TVUXAssist::ChangePage(TVUXAssistPage& page, bool may_cancel) {
  if (&page == active_page_) return;
  const TLifeGuard alive(this);
  bool cancel = false;
  OnChanging(this, &page, cancel);
  if (!alive || (cancel && may_cancel) || IndexOf(&page) < 0 || &page == active_page_) return;
  ShowPage(page);
  if (alive) OnChange(this);
}

void TVUXAssist::ShowPage(TVUXAssistPage& page) {
  const TLifeGuard alive(this);
  // Each step runs handlers, which may free the wizard or either page.
  const auto is_wanted = [&] { return alive && IndexOf(&page) >= 0; };
  const TWeakRef<TVUXAssistPage> old_page = active_page_;
  const TAlignLock lock(page);
  page.SetVisible(true);
  page.BringToFront();
  if (!IsDesigning() && page.CanFocus()) page.SelectFirst();
  if (old_page) old_page->OnAfterShowPage(old_page);
  if (old_page) old_page->SetVisible(false);
  if (is_wanted()) page.OnBeforeShowPage(&page);
  if (!is_wanted()) return;
  active_page_ = &page;
  SetMoveBtnState();
}

// The buttons

void TVUXAssist::SetButtons(TVUXAssistButtons value) {
  if (!StoreIfChanged(buttons_, value)) return;
  ShowOptionalButtons();
  if (!IsLoading()) Realign();
}

void TVUXAssist::ShowOptionalButtons() {
  GetButton(btnCustom).SetVisible(buttons_.Contains(abCustom));
  GetButton(btnhelp).SetVisible(buttons_.Contains(abHelp));
  GetButton(btnCancel).SetVisible(buttons_.Contains(abCancel));
}

void TVUXAssist::SetMeasure(int& measure, int value) {
  if (!StoreIfChanged(measure, value)) return;
  if (!IsLoading()) AssignBtnProperties();
  Invalidate();
  Realign();
}

void TVUXAssist::SetCustomStrings(const TStrings& value) {
  custom_strings_.Assign(value);
  AssignBtnCaptions();
}

std::string TVUXAssist::GetButtonCaption(TVUXInternalButtonStrings caption) const {
  const std::string custom = Ord(caption) < custom_strings_.Count() ? custom_strings_[Ord(caption)] : "";
  return custom.empty() ? kCaptions[caption] : custom;
}

void TVUXAssist::SetButtonCaption(TVUXInternalButtons button, TVUXInternalButtonStrings caption) {
  GetButton(button).SetTag(Ord(caption));
  GetButton(button).SetCaption(GetButtonCaption(caption));
}

void TVUXAssist::AssignBtnCaptions() {
  for (const TVUXInternalButtons which : kAllButtons) {
    const int tag = std::clamp(GetButton(which).Tag(), Ord(asCustom), Ord(asClose));
    SetButtonCaption(which, static_cast<TVUXInternalButtonStrings>(tag));
  }
}

void TVUXAssist::AssignBtnProperties() {
  for (const TVUXInternalButtons which : kAllButtons) {
    GetButton(which).SetSize(btn_width_, btn_height_);
    SetButtonCaption(which, kFirstCaptions[which]);
  }
  GetButton(btnNext).SetDefault(true);
  SetCancelCloses(false);
}

void TVUXAssist::SetCancelCloses(bool closes) {
  TVUXButton& button = GetButton(btnCancel);
  button.SetCancel(!closes);
  button.SetDefault(closes);
  button.SetModalResult(closes ? mrOk : mrCancel);
  SetButtonCaption(btnCancel, closes ? asClose : asCancel);
}

void TVUXAssist::SetMoveBtnState() {
  const TLifeGuard alive(this);
  const bool can_go_on = Enabled() && active_page_ != nullptr && (!finished_ || !buttons_.Contains(abCancel)) &&
                         active_page_->CheckCompleted();
  if (!alive) return;
  GetButton(btnPrev).SetEnabled(Enabled() && !finished_ && FindNextPage(active_page_, false, true) != nullptr);
  GetButton(btnNext).SetEnabled(can_go_on);
  SetButtonCaption(btnNext, HasNextPage() ? asNext : asFinish);
}

void TVUXAssist::SetFinished(bool value) {
  if (!StoreIfChanged(finished_, value)) return;
  if (!finished_) {
    SetCancelCloses(false);
    return SetMoveBtnState();
  }
  const bool has_cancel = buttons_.Contains(abCancel);
  GetButton(btnPrev).SetEnabled(false);
  GetButton(btnNext).SetEnabled(!has_cancel);
  if (has_cancel) SetCancelCloses(true);
  SetButtonCaption(btnNext, has_cancel ? asFinish : asClose);
}

void TVUXAssist::ButtonClick(TVUXInternalButtons button) {
  switch (button) {
    case btnCustom:
      return OnCustomClick(this);
    case btnhelp:
      return ShowHelp();
    case btnPrev:
      return PrevPage();
    case btnNext:
      return NextClick();
    case btnCancel:
      return OnCancelClick(this);
  }
}

void TVUXAssist::NextClick() {
  if (active_page_ == nullptr) return;
  const TLifeGuard alive(this);
  if (!finished_) {
    if (!active_page_->CheckCompleted() || !alive) return;
    if (HasNextPage()) return NextPage();
  }
  bool cancel = false;
  OnCompleted(this, cancel);
  if (alive) SetFinished(!cancel);
}

void TVUXAssist::ShowHelp() const {
  const TControl* control = active_page_;
  while (control != nullptr && control->HelpContext() == 0) control = control->Parent();
  Application().HelpContext(control != nullptr ? control->HelpContext() : 0);
}

// The window

void TVUXAssist::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}

void TVUXAssist::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (message.Msg != CM_ENABLEDCHANGED || !alive) return;
  for (const TVUXInternalButtons which : {btnCancel, btnhelp, btnCustom}) GetButton(which).SetEnabled(Enabled());
  SetMoveBtnState();
}

void TVUXAssist::AlignControls(TControl* control, TRect& rect) {
  if (IsDestroying()) return;  // the buttons may have gone
  const TRect page(rect.left + kPageInset, rect.top + kPageInset, rect.right - kPageInset,
                   rect.bottom - (2 * btn_margin_ + btn_height_));
  StoreAndNotify(page_rect_, page);
  const TLifeGuard alive(this);
  TRect free_area = page;
  Base::AlignControls(control, free_area);
  if (alive) PlaceButtons(rect);
}

void TVUXAssist::PlaceButtons(const TRect& area) {
  const int top = page_rect_.bottom + 1 + btn_margin_ + kLineHeight;
  const int bottom = area.bottom - btn_margin_ + kLineHeight;
  int x = area.right - kRightMargin;
  for (const TVUXInternalButtons which : {btnCancel, btnNext, btnPrev, btnhelp, btnCustom}) {
    TVUXButton& button = GetButton(which);
    button.SetBoundsRect(button.Visible() ? TRect(x - btn_width_, top, x, bottom) : kOutOfSight);
    if (button.Visible()) x = button.Left() - (which == btnNext ? 0 : btn_gap_);
  }
}

void TVUXAssist::Paint() {
  if (!show_line_) return;
  TRect line(page_rect_.left + line_margin_, page_rect_.bottom + 1, page_rect_.right - line_margin_,
             page_rect_.bottom + 1 + kLineHeight);
  DrawEdge(Canvas().Handle(), &line, EDGE_ETCHED, BF_TOP);
}

}  // namespace vux
