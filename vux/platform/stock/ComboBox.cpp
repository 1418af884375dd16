/*
 * Wraps the system's combo box together with the edit window inside it, which the first two styles
 * have. CreateWnd subclasses that edit, so that ComboWndProc can raise the control's own key and
 * mouse events, while notices from the combo box come in through CNCommand. Without a window the
 * text lives in edit_text_, which WM_DESTROY fills and CreateWnd writes back. The height comes
 * from the window or, before there is one, from a hidden window of the same kind. Events may free
 * the control, hence the many TLifeGuard checks.
 */
#include <vux/platform/stock/ComboBox.h>

#include <vux/platform/windowing/Form.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vux {
namespace {

constexpr TListMessages kComboBoxMessages = {
    CB_ADDSTRING,    CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,  CB_GETLBTEXT,
    CB_GETLBTEXTLEN, CB_GETITEMDATA,  CB_SETITEMDATA,  CB_GETCURSEL,    CB_SETCURSEL,
};

/// CB_SETMINVISIBLE, by which the newer common controls size the open list.
constexpr UINT kSetMinVisible = 0x1701;
constexpr int kMaxDropDownCount = 1000;
constexpr int kListBorder = 2;

/// What the system's choice of a combo box's height depends on.
struct TComboKind {
  DWORD style = 0;
  LOGFONTA font{};
  int field_height = 0;  // 0 where the system sizes the field from the font

  // The fonts are compared byte by byte, even past the end of the face name. A difference there
  // costs one more measurement but gives no wrong height.
  bool operator==(const TComboKind& other) const {
    return style == other.style && field_height == other.field_height &&
           std::memcmp(&font, &other.font, sizeof font) == 0;
  }
};

/// Asks a hidden window of that kind, once for each kind. The window's own rules differ between systems, and they
/// reckon with borders that only the system knows.
int SystemComboHeight(DWORD style, HFONT font, int field_height) {
  static std::vector<std::pair<TComboKind, int>> known;
  TComboKind kind{.style = style, .field_height = field_height};
  GetObjectA(font, sizeof kind.font, &kind.font);
  const auto found = std::ranges::find(known, kind, &std::pair<TComboKind, int>::first);
  if (found != known.end()) return found->second;

  // WS_CHILD has to go because the window gets no parent, and without WS_VISIBLE it stays hidden.
  // For a style with a drop-down list, the height of 100 includes the list, while GetWindowRect
  // tells that of the closed box.
  const DWORD window_style = (style & ~(WS_CHILD | WS_VISIBLE | WS_DISABLED)) | WS_POPUP;
  const HWND window = CreateWindowExA(0, "COMBOBOX", "", window_style, 0, 0, 100, 100, nullptr, nullptr,
                                      GetModuleHandleA(nullptr), nullptr);
  if (window == nullptr) RaiseLastOSError("CreateWindowExA");
  SendMessageA(window, WM_SETFONT, ToWParam(font), FALSE);
  // This follows WM_SETFONT, since a new font makes the system size the field again. The index -1
  // means the field and not an item.
  if (field_height > 0) SendMessageA(window, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field_height);
  TRect bounds;
  GetWindowRect(window, &bounds);
  DestroyWindow(window);
  return known.emplace_back(kind, bounds.Height()).second;
}

}  // namespace

/// Keeps the edit part's text in step with the items.
class TCustomComboBox::TItems : public TListItems {
 public:
  explicit TItems(TCustomComboBox* box) : TListItems(*box, kComboBoxMessages), box_(*box) {}

  void SetCurrent(int index) override {
    TListItems::SetCurrent(index);
    // A window fills its edit part when an item is selected; without one it is done here. An index
    // of -1 empties the text.
    if (!IsInWindow()) box_.edit_text_ = current_ >= 0 ? Get(current_) : "";
  }

  /// The system would empty the edit part as well.
  void Clear() override {
    const std::string text = box_.Text();
    TListItems::Clear();
    if (box_.HasEdit()) box_.WriteText(text);
  }

 private:
  TCustomComboBox& box_;
};

void TCustomComboBox::Describe(TClassBuilder<Self>& type) {
  type.Declare("DropDownCount", &Self::DropDownCount, &Self::SetDropDownCount).Default(8);
  type.Declare("MaxLength", &Self::MaxLength, &Self::SetMaxLength).Default(0);
  type.Declare("Style", &Self::Style, &Self::SetStyle).Default(csDropDown);
  type.Declare("OnChange", &Self::OnChange);
  type.Declare("OnCloseUp", &Self::OnCloseUp);
  type.Declare("OnDropDown", &Self::OnDropDown);
}

TCustomComboBox::TCustomComboBox() : Base(std::make_unique<TItems>(this)) {
  SetControlStyle({csSetCaption, csDoubleClicks, csFixedHeight});
  SetSize(145, 21);
}

// Properties

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
  if (style_ == value) return;
  // Text and items are fetched while style_ still has its old value, because ReadText goes by it.
  // From csDropDownList with "Red" selected to csDropDown, "Red" is thus stored here and CreateWnd
  // writes it into the new edit part.
  edit_text_ = Text();
  ListItems().TakeFromWindow();
  style_ = value;
  SetStyleFlag(csFixedHeight, value != csSimple);
  const TLifeGuard alive(this);
  RecreateWnd();
  if (alive) AdjustSize();
}

void TCustomComboBox::SetDropDownCount(int value) {
  // The count goes into the window's creation height, so the window is made anew. It is clamped
  // first: 0 becomes 1 and 5000 becomes 1000.
  if (vux::StoreIfChanged(drop_down_count_, std::clamp(value, 1, kMaxDropDownCount))) RecreateWnd();
}

bool TCustomComboBox::DroppedDown() const {
  // The list of a csSimple box is permanently visible and does not count as dropped down.
  return HandleAllocated() && style_ != csSimple && SendMessageA(WindowHandle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TCustomComboBox::SetDroppedDown(bool value) { SendMessageA(Handle(), CB_SHOWDROPDOWN, value, 0); }

void TCustomComboBox::SetMaxLength(int value) {
  // A negative limit becomes 0, no limit. The limit itself lives in the window, so CreateWnd calls
  // this again for each new one.
  max_length_ = std::max(value, 0);
  if (HandleAllocated()) Perform(CB_LIMITTEXT, max_length_);
}

DWORD TCustomComboBox::EditSelection() const {
  // The low word holds the start and the high word the end: with characters 3 to 7 selected the
  // result is 0x00070003, so SelStart is 3 and SelLength 4. Without an edit part both are 0.
  return edit_.IsAttached() ? static_cast<DWORD>(SendMessageA(edit_.Window(), EM_GETSEL, 0, 0)) : 0;
}

void TCustomComboBox::SelectText(int start, int end) {
  if (edit_.IsAttached()) SendMessageA(edit_.Window(), EM_SETSEL, start, end);
}

std::string TCustomComboBox::ReadText() const {
  if (!HasEdit()) return ItemText();
  if (!ListItems().IsInWindow()) return edit_text_;
  std::string text(GetWindowTextLengthA(edit_.Window()), '\0');
  // The terminator goes into the string's own closing null, hence the size plus 1. The length
  // asked for beforehand may be too large, so the string is cut to what was really copied.
  text.resize(GetWindowTextA(edit_.Window(), text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

void TCustomComboBox::WriteText(std::string_view text) {
  // Without an edit part the text can only name an item, so this selects instead of storing.
  if (!HasEdit()) return SetItemIndex(Items().IndexOf(text));
  // The copy is needed even with a window, as a string_view need not end in the null that
  // WM_SETTEXT expects.
  edit_text_ = text;
  if (ListItems().IsInWindow()) Perform(WM_SETTEXT, 0, ToLParam(edit_text_.c_str()));
}

void TCustomComboBox::Clear() {
  Base::Clear();
  // Emptying the items does not empty the edit part, because TItems::Clear writes its text back.
  SetText("");
}

bool TCustomComboBox::Focused() const {
  // While the user types, the focus is in the edit part, a child window, and not in the combo box
  // itself.
  return Base::Focused() || (HandleAllocated() && IsChild(WindowHandle(), GetFocus()));
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
  // The system would take a greater height for that of the list.
  Base::SetBounds(left, top, width, HasSystemHeight() ? SystemHeight() : height);
}

void TCustomComboBox::ConstrainedResize(TSizeLimits& limits) {
  Base::ConstrainedResize(limits);
  // A window corrects any height that it is given; until there is one, the control does.
  if (!HasSystemHeight() || HandleAllocated()) return;
  limits.min_height = SystemHeight();
  // With both limits equal, no constraint that the base class has set can change the height.
  limits.max_height = limits.min_height;
}

int TCustomComboBox::SystemHeight() const {
  if (HandleAllocated()) return Height();
  // A field height of 0 leaves the field to the font; only owner-drawn styles set their own.
  return SystemComboHeight(ComboStyle(), Font().Handle(), IsOwnerDrawn() ? FieldHeight() : 0);
}

int TCustomComboBox::HeightForField(int field_height) const {
  return SystemComboHeight(ComboStyle(), Font().Handle(), field_height);
}

void TCustomComboBox::ApplyFieldHeight() {
  if (IsOwnerDrawn()) Perform(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), FieldHeight());
}

void TCustomComboBox::ItemHeightChanged() {
  const TLifeGuard alive(this);
  Base::ItemHeightChanged();
  if (alive) AdjustSize();
}

void TCustomComboBox::Loaded() {
  const TLifeGuard alive(this);
  Base::Loaded();
  // The stored height may have come from another system, or from another font.
  if (alive && HasSystemHeight()) AdjustSize();
}

void TCustomComboBox::Change() {
  const TLifeGuard alive(this);
  Changed();
  if (alive) OnChange(this);
}

// The window

DWORD TCustomComboBox::ComboStyle() const {
  // Indexed by the ordinal of style_, so the order must follow TComboBoxStyle. SystemComboHeight
  // gets the same flags, so its hidden window matches the real one.
  constexpr DWORD kStyles[] = {
      CBS_DROPDOWN,
      CBS_SIMPLE | CBS_NOINTEGRALHEIGHT,
      CBS_DROPDOWNLIST,
      CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
      CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE,
  };
  return WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | kStyles[Ord(style_)] | (Sorted() ? CBS_SORT : 0);
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  CreateSubClass(params, "COMBOBOX");
  params.Style |= ComboStyle();
  // At creation, the height of a box with a drop-down list covers the open list too. Eight items
  // of 16 pixels add 8 * 16 + 2 = 130.
  if (style_ != csSimple) params.Height += drop_down_count_ * ItemHeight() + kListBorder;
}

void TCustomComboBox::CreateWnd() {
  const TLifeGuard alive(this);
  // Kept from before the window exists, because creating it may leave another text in the edit
  // part; the comparison below then puts this one back.
  const std::string text = edit_text_;
  Base::CreateWnd();
  if (!alive) return;
  Perform(kSetMinVisible, drop_down_count_);
  if (!HasEdit()) return;

  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  Perform(CB_GETCOMBOBOXINFO, 0, ToLParam(&parts));
  // SelectText and EditSelection do nothing until the edit part is attached, so this comes before
  // the selection is cleared at the end.
  edit_.Attach(parts.hwndItem);
  SetMaxLength(max_length_);
  if (Text() != text) WriteText(text);
  SelectText(0, 0);
}

void TCustomComboBox::WndProc(TMessage& message) {
  // The last chance to read the text: a parent gets WM_DESTROY while its child windows still
  // exist.
  if (message.Msg == WM_DESTROY && HasEdit()) edit_text_ = Text();
  // The edit part passes on the keys that move through the list, and their events are raised already.
  if (message.IsKey() && is_key_in_edit_) return DefaultHandler(message);
  Base::WndProc(message);
}

void TCustomComboBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      return CNCommand(message.NotifyCode());
    case CM_WANTSPECIALKEY:
      // Enter and Escape belong to the list while it is open; with the list closed the result is 0
      // and they are left to the form.
      message.Result = (message.CharCode() == VK_RETURN || message.CharCode() == VK_ESCAPE) && DroppedDown();
      return;
    case CM_CANCELMODE:
      // The list stays open if the message names this control itself.
      if (message.LParamAs<TControl*>() != this && DroppedDown()) SetDroppedDown(false);
      return;
    case CB_SETITEMHEIGHT:
      if (IsItemHeight(message.LParam)) return Base::Dispatch(message);
      message.Result = CB_ERR;
      return;
    case WM_CTLCOLORLISTBOX:  // the open list is no child, so nobody else can tell whose it is
      message.Result = Perform(CN_CTLCOLORLISTBOX, message.WParam, message.LParam);
      return;
    case WM_SIZE: {
      const TLifeGuard alive(this);
      Base::Dispatch(message);
      if (alive && !Focused()) SelectText(0, 0);  // the system selects the text at every resize
      return;
    }
    case WM_SETFONT: {
      const TLifeGuard alive(this);
      Base::Dispatch(message);
      // The system has just sized the field from the new font, which would lose the height of an
      // owner-drawn field.
      if (alive) ApplyFieldHeight();
      return;
    }
    case CM_FONTCHANGED: {
      const TLifeGuard alive(this);
      Base::Dispatch(message);
      // A window corrects its own height after a font change; without one the control has to
      // measure anew.
      if (alive && !HandleAllocated()) AdjustSize();
      return;
    }
    default:
      return Base::Dispatch(message);
  }
}

void TCustomComboBox::CNCommand(WORD code) {
  // Click runs the user's handler, which may free the control; OnChange must not be touched after
  // that.
  const TLifeGuard alive(this);
  switch (code) {
    case CBN_SELCHANGE:
      if (HasEdit() && ItemIndex() >= 0) SetItemIndex(ItemIndex());  // the system brings the text only afterwards
      Click();
      if (alive) Change();
      return;
    case CBN_EDITCHANGE:
      return Change();
    case CBN_DBLCLK:
      return DblClick();
    case CBN_DROPDOWN:
      return OnDropDown(this);
    case CBN_CLOSEUP:
      return OnCloseUp(this);
  }
}

// The edit part

void TCustomComboBox::ComboWndProc(TMessage& message) {
  const TLifeGuard alive(this);
  if (IsDesigning() && message.Msg == WM_NCHITTEST) {
    // The edit part lets the mouse through to the combo box beneath, so that the designer can
    // select and drag the whole control.
    message.Result = HTTRANSPARENT;
    return;
  }
  if (message.Msg == WM_SETFOCUS) {
    TCustomForm* form = GetParentForm(*this);
    // If the form refuses the focus, the edit part never hears of it. The handlers that run here
    // may also free the control, so alive is checked again below.
    if (form != nullptr && !form->SetFocusedControl(*this)) return;
  }
  // The control's own menu goes before the standard menu of the edit part, which appears if
  // PopupMenu is not set.
  if (message.Msg == WM_CONTEXTMENU && GetPopupMenu() != nullptr) return WindowProc(message);
  if (!alive || (message.IsKey() && SwallowsEditKey(message))) return;
  {
    // The flag marks keys whose events SwallowsEditKey has raised, so that WndProc does not raise
    // them again when the edit part hands them to the combo box. It stays set through nested
    // messages, also those that are no keys.
    const TScopedMember in_edit(this, is_key_in_edit_, is_key_in_edit_ || message.IsKey());
    TWindowSubclass::CallNext(message);
  }
  // Mouse events come after the edit part has handled the message, so a handler already sees the
  // new caret and selection.
  if (alive && message.IsMouse()) RaiseEditMouseEvent(message);
}

bool TCustomComboBox::SwallowsEditKey(TMessage& message) {
  // A key message that arrives while another is in the edit part passes without a second event.
  if (is_key_in_edit_) return false;
  switch (message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return DoKeyDown(message);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return DoKeyUp(message);
    case WM_CHAR:
      return DoKeyPress(message);
    default:
      return false;
  }
}

void TCustomComboBox::RaiseEditMouseEvent(const TMessage& message) {
  TPoint pos = message.Pos();
  // The message counts from the edit part, the events from the control. With the edit part at (3,
  // 3), a click at (2, 4) in it is reported as (5, 7).
  MapWindowPoints(edit_.Window(), WindowHandle(), &pos, 1);
  const TShiftState shift = message.MouseShift();
  switch (message.Msg) {
    case WM_MOUSEMOVE:
      return MouseMove(shift, pos.x, pos.y);
    case WM_LBUTTONDOWN:
      return MouseDown(mbLeft, shift, pos.x, pos.y);
    case WM_RBUTTONDOWN:
      return MouseDown(mbRight, shift, pos.x, pos.y);
    case WM_LBUTTONUP:
      return MouseUp(mbLeft, shift, pos.x, pos.y);
    case WM_RBUTTONUP:
      return MouseUp(mbRight, shift, pos.x, pos.y);
    case WM_LBUTTONDBLCLK:
      return DblClick();
  }
}

void TComboBox::Describe(TClassBuilder<Self>& type) {
  // Names are enough here: TCustomComboBox has declared Style, MaxLength, OnChange and others with
  // their accessors, and this class only publishes them.
  type.Publish(
      {"Style", "DropDownCount", "Enabled", "ItemHeight", "Items", "MaxLength", "PopupMenu", "Sorted", "Text"});
  type.Publish({"ItemIndex", "Visible"});
  type.Publish(kLayoutProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kColorProperties);
  type.Publish(kCtl3DProperties);
  type.Publish(kDragProperties);
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish(kImeProperties);
  type.Publish(kTabProperties);
  type.Publish({"OnChange", "OnCloseUp", "OnContextPopup", "OnDrawItem", "OnDropDown", "OnMeasureItem"});
  type.Publish(kClickEvents);
  type.Publish(kDockEvents);
  type.Publish(kDragEvents);
  type.Publish(kFocusEvents);
  type.Publish(kKeyEvents);
}

}  // namespace vux
