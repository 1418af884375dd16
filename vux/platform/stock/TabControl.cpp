/*
 * Wraps the system tab control, keeping the tab texts, the chosen index and the style fields on
 * the object's side so that the window can be built from them at any time. A change of a style
 * field recreates the window, and CreateWnd then fills it through SendTabs, which also runs when
 * the texts or the image list change. Notifications take the other way: the user's choice is read
 * back from the window into tab_index_ and announced by Change. Handlers called on the way may
 * destroy the control, which the life guards detect.
 */
#include <vux/platform/stock/TabControl.h>

#include <vux/platform/runtime/Handle.h>

#include <commctrl.h>

namespace vux {

void TCustomTabControl::Describe(TClassBuilder<Self>& type) {
  type.Declare("HotTrack", &Self::HotTrack, &Self::SetHotTrack).Default(false);
  type.Declare("Images", &Self::Images, &Self::SetImages);
  type.Declare("MultiLine", &Self::MultiLine, &Self::SetMultiLine).Default(false);
  type.Declare("MultiSelect", &Self::MultiSelect, &Self::SetMultiSelect).Default(false);
  type.Declare("OwnerDraw", &Self::OwnerDraw, &Self::SetOwnerDraw).Default(false);
  type.Declare("RaggedRight", &Self::RaggedRight, &Self::SetRaggedRight).Default(false);
  type.Declare("ScrollOpposite", &Self::ScrollOpposite, &Self::SetScrollOpposite).Default(false);
  type.Declare("Style", &Self::Style, &Self::SetStyle).Default(TTabStyle::tsTabs);
  type.Declare("TabHeight", &Self::TabHeight, &Self::SetTabHeight).Default(0);
  type.Declare("TabPosition", &Self::TabPosition, &Self::SetTabPosition).Default(TTabPosition::tpTop);
  type.Declare("TabStop").Default(true);
  type.Declare("TabWidth", &Self::TabWidth, &Self::SetTabWidth).Default(0);
  type.Declare("OnChange", &Self::OnChange);
  type.Declare("OnDrawTab", &Self::OnDrawTab);
  type.Declare("OnGetImageIndex", &Self::OnGetImageIndex);
}

TCustomTabControl::TCustomTabControl() {
  SetControlStyle({csAcceptsControls, csDoubleClicks});
  SetSize(289, 193);
  SetTabStop(true);
  tabs_.OnChange = {this, &Self::SendTabs};
  images_link_.OnChange = {this, &Self::SendTabs};
}

// With three tabs, 2 is kept while 3 becomes -1, which clears the selection in the window.
// TCM_SETCURSEL sends no TCN_SELCHANGE, so Change is not reached from here.
void TCustomTabControl::SetTabIndex(int value) {
  tab_index_ = value >= 0 && value < tabs_.Count() ? value : -1;
  if (HandleAllocated()) SendMessageA(WindowHandle(), TCM_SETCURSEL, tab_index_, 0);
}

TRect TCustomTabControl::DisplayRect() const {
  TRect rect = ClientRect();
  // FALSE asks for the display area that belongs to a given window rectangle, rather than the
  // reverse.
  if (HandleAllocated()) SendMessageA(WindowHandle(), TCM_ADJUSTRECT, FALSE, ToLParam(&rect));
  return rect;
}

void TCustomTabControl::SetImages(TCustomImageList* value) {
  if (Images() != nullptr) Images()->UnRegisterChanges(images_link_);
  if (value != nullptr) {
    value->RegisterChanges(images_link_);
    // Makes Notification hear of the list's end, where the reference is dropped before it can
    // dangle.
    value->FreeNotification(this);
  }
  SendTabs();
}

void TCustomTabControl::Notification(TComponent* component, TOperation operation) {
  Base::Notification(component, operation);
  if (operation == TOperation::opRemove && component == Images()) SetImages(nullptr);
}

DWORD TCustomTabControl::TabStyles() const {
  constexpr DWORD kAtSide = TCS_VERTICAL | TCS_MULTILINE;
  // Tabs at a side need TCS_MULTILINE along with TCS_VERTICAL. TCS_BOTTOM and TCS_RIGHT are the
  // same bit, and TCS_VERTICAL decides which of the two it means.
  constexpr TEnumArray<TTabPosition, DWORD> kPositions = {0, TCS_BOTTOM, kAtSide, kAtSide | TCS_RIGHT};
  constexpr TEnumArray<TTabStyle, DWORD> kStyles = {TCS_TABS, TCS_BUTTONS, TCS_BUTTONS | TCS_FLATBUTTONS};
  DWORD styles = kPositions[tab_position_] | kStyles[style_];
  if (hot_track_ && !IsDesigning()) styles |= TCS_HOTTRACK;
  if (multi_line_) styles |= TCS_MULTILINE;
  if (multi_select_) styles |= TCS_MULTISELECT;
  if (owner_draw_) styles |= TCS_OWNERDRAWFIXED;
  if (ragged_right_) styles |= TCS_RAGGEDRIGHT;
  if (scroll_opposite_) styles |= TCS_SCROLLOPPOSITE | TCS_MULTILINE;
  // Without this style the system sizes each tab to its text, whatever width TCM_SETITEMSIZE
  // gives.
  if (tab_width_ > 0) styles |= TCS_FIXEDWIDTH;
  if (!TabStop()) styles |= TCS_FOCUSNEVER;
  return styles;
}

void TCustomTabControl::CreateParams(TCreateParams& params) {
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES};
  InitCommonControlsEx(&classes);
  Base::CreateParams(params);
  CreateSubClass(params, WC_TABCONTROLA);
  params.Style |= WS_CLIPCHILDREN | TabStyles();
}

void TCustomTabControl::CreateWnd() {
  Base::CreateWnd();
  if (tab_width_ > 0 || tab_height_ > 0) {
    // The system takes both measures at once, and a height of 0 as it stands.
    const int height = tab_height_ > 0 ? tab_height_ : TScreenCanvas(Font()).TextHeight("W") + 5;
    // Width goes in the low word, height in the high one: TabWidth 80 and TabHeight 0 with a text
    // 13 pixels high send 80 and 18.
    SendMessageA(WindowHandle(), TCM_SETITEMSIZE, 0, MAKELPARAM(tab_width_, height));
  }
  SendTabs();
}

/// Hands the window all its tabs anew, with their images.
void TCustomTabControl::SendTabs(TObject*) {
  // Without a usable window there is nothing to fill, but the index is still checked against the
  // present tabs: 4 becomes -1 once only three are left.
  if (!HandleAllocated() || IsDestroying()) return SetTabIndex(tab_index_);
  const HWND window = WindowHandle();
  SendMessageA(window, TCM_DELETEALLITEMS, 0, 0);
  SendMessageA(window, TCM_SETIMAGELIST, 0, ToLParam(Images() != nullptr ? Images()->Handle() : nullptr));
  const TLifeGuard alive(this);
  for (int i = 0; i < tabs_.Count(); ++i) {
    // A copy, because pszText wants a writable buffer, which has to last until the insert message
    // returns.
    std::string text = tabs_[i];
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text.data();
    item.iImage = i;
    if (Images() != nullptr) OnGetImageIndex(this, i, item.iImage);
    // The OnGetImageIndex handler may have destroyed the control, and with it tabs_ and the
    // window.
    if (!alive) return;
    SendMessageA(window, TCM_INSERTITEMA, i, ToLParam(&item));
  }
  // Deleting the items lost the window's selection, so it is set again before the children are
  // aligned to the area the new tabs leave.
  SetTabIndex(tab_index_);
  Realign();
}

void TCustomTabControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_NOTIFY:
      return CNNotify(message);
    case CN_DRAWITEM:
      message.Result = TRUE;
      return CNDrawItem(*message.LParamAs<const DRAWITEMSTRUCT*>());
    case CM_DIALOGCHAR:
      if (!SelectByAccelerator(message.CharCode())) break;
      message.Result = 1;
      return;
    case CM_TABSTOPCHANGED:
      // TabStop is part of the window style as TCS_FOCUSNEVER, so the window has to be made anew.
      return RecreateWnd();
    case CM_FONTCHANGED:
      Base::Dispatch(message);
      return Realign();
  }
  Base::Dispatch(message);
}

void TCustomTabControl::CNNotify(TMessage& message) {
  const UINT code = message.LParamAs<const NMHDR*>()->code;
  // A nonzero result to TCN_SELCHANGING keeps the old tab, hence the negation.
  if (code == static_cast<UINT>(TCN_SELCHANGING)) message.Result = !CanChange();
  if (code != static_cast<UINT>(TCN_SELCHANGE)) return;
  // The notification carries no index, so the window is asked for it.
  tab_index_ = static_cast<int>(SendMessageA(WindowHandle(), TCM_GETCURSEL, 0, 0));
  Change();
}

void TCustomTabControl::CNDrawItem(const DRAWITEMSTRUCT& item) {
  // Stands before give_back so that it still exists when give_back runs. If OnDrawTab destroys the
  // control, canvas_ is gone and must not be touched; otherwise it lets go of the system's device
  // context, which is valid only during this message.
  const TLifeGuard alive(this);
  canvas_.SetHandle(item.hDC);
  const TScopeExit give_back([&] {
    if (alive) canvas_.SetHandle(nullptr);
  });
  canvas_.SetFont(Font());
  canvas_.Brush().SetColor(Color());
  if (!OnDrawTab) return canvas_.FillRect(item.rcItem);
  OnDrawTab(this, static_cast<int>(item.itemID), item.rcItem, (item.itemState & ODS_SELECTED) != 0);
}

bool TCustomTabControl::SelectByAccelerator(WORD character) {
  for (int i = 0; i < tabs_.Count(); ++i) {
    // CanChange is asked only for a tab whose accelerator matches, and a refusal lets the search
    // go on to a later tab with the same letter. Since setting the index raises no event, the two
    // calls below do what CNNotify does for a click.
    if (!IsAccel(character, tabs_[i]) || !CanFocus() || !CanChange()) continue;
    SetTabIndex(i);
    Change();
    return true;
  }
  return false;
}

}  // namespace vux
