#include <vux/controls/buttons/VUXCustomButton.h>

#include <vux/controls/buttons/VUXButtonCoreImpl.h>
#include <vux/core/drawing/VUXButtonFaces.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/ControlCanvas.h>

namespace vux {

using enum TVUXButtonState;

template class TVUXButtonCore<TVUXPushButtonRoot>;

void TVUXCustomButton::Describe(TClassBuilder<Self>& type) {
  DeclareAbout(type);
  DeclareMouseTracking(type);
  DeclareImageSource(type);
  DeclareButton(type);
  DeclareGlyphKind(type);
  type.Publish(kColorProperties);
  type.Publish("About").Stored(false);
  type.Publish({"ButtonLayout", "FontFX", "Glyph", "HideHint", "UseCaption"});
  type.Publish(kImageProperties);
  type.Publish({"MultiLine", "NumGlyphs", "RepeatedClick", "RepeatingInterval", "RepeatingDelay"});
  type.Publish("ExtStyle", &Self::ExtStyle, &Self::SetExtStyle).Default(TVUXUserButtonStyle::ubsAutoDetect);
  type.Publish(kHoverEvents);
}

TVUXCustomButton::TVUXCustomButton() { IncludeStyle({csReplicatable}); }

void TVUXCustomButton::SetExtStyle(TVUXUserButtonStyle value) {
  if (!vux::StoreIfChanged(ext_style_, value)) return;
  glyph_.SetStyle(VUXGlyphStyleOf(value));
  Invalidate();
}

TVUXNormalButtonStyle TVUXCustomButton::Style() const {
  return ext_style_ <= TVUXUserButtonStyle::ubsWin40 ? static_cast<TVUXNormalButtonStyle>(ext_style_)
                                                     : TVUXNormalButtonStyle::nbsAutoDetect;
}

void TVUXCustomButton::SetStyle(TVUXNormalButtonStyle value) { SetExtStyle(static_cast<TVUXUserButtonStyle>(value)); }

void TVUXCustomButton::SetBounds(int left, int top, int width, int height) {
  const TLifeGuard alive(this);
  const TRect before = BoundsRect();
  Base::SetBounds(left, top, width, height);
  if (!alive || IsLoading()) return;
  TVUXBoundsChangeState state;
  state.Set(TVUXBoundsChange::bcPos, BoundsRect().TopLeft() != before.TopLeft());
  state.Set(TVUXBoundsChange::bcSize, BoundsRect().Size() != before.Size());
  if (!state.IsEmpty()) BoundsChange(state);
}

void TVUXCustomButton::FontChange(TObject* sender) {
  if (IsLoading()) return;
  StopFollowingParentFont();
  ReconcileFontAndAngle(sender);
  Invalidate();
}

// Streaming

void TVUXCustomButton::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  filer.DefineProperty("Style", [this](TReader& reader) { ReadStyle(reader); });
}

void TVUXCustomButton::ReadStyle(TReader& reader) {
  using enum TVUXNormalButtonStyle;
  const std::string name = reader.ReadIdent();
  for (const TVUXNormalButtonStyle style : {nbsAutoDetect, nbsWin31, nbsWin40}) {
    if (name == TVUXNormalBtnStyleString[style]) SetStyle(style);
  }
}

void TVUXCustomButton::Loaded() {
  Base::Loaded();
  // The images of such a list belong to other components, which may have been read after this one.
  if (VUXIsCollectionImageList(ImageList())) GetIMLChange(nullptr);
}

// The window

void TVUXCustomButton::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  params.Style |= BS_OWNERDRAW;
}

void TVUXCustomButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      return CNDrawItem(message);
    case CN_MEASUREITEM:
      return CNMeasureItem(message);
    case CM_FONTCHANGED:
      Base::Dispatch(message);
      return FontChange(&Font());
    case CM_ENABLEDCHANGED:
    case CM_VUXTHEMECHANGED:
      Invalidate();
      break;
    case WM_LBUTTONDBLCLK:
      // The system takes a quick second press of an owner-drawn button for no press at all.
      Perform(WM_LBUTTONDOWN, message.WParam, message.LParam);
      return;
    case WM_LBUTTONDOWN:
      return WMLButtonDown(message);
    case WM_LBUTTONUP:
      EndRepeatedClick();
      break;
  }
  Base::Dispatch(message);
}

// Painting

void TVUXCustomButton::SetButtonStyle(bool is_default) {
  if (vux::StoreIfChanged(is_default_, is_default)) Refresh();
}

void TVUXCustomButton::CNMeasureItem(TMessage& message) const {
  auto& item = *message.LParamAs<MEASUREITEMSTRUCT*>();
  item.itemWidth = Width();
  item.itemHeight = Height();
}

void TVUXCustomButton::CNDrawItem(TMessage& message) {
  RequestDefaultGlyph();
  DrawItem(*message.LParamAs<const DRAWITEMSTRUCT*>());
  message.Result = TRUE;
}

void TVUXCustomButton::DrawItem(const DRAWITEMSTRUCT& item) {
  if (!Enabled()) {
    state_ = bsDisabledUp;
  } else if ((item.itemState & ODS_SELECTED) != 0) {
    state_ = bsDown;
  } else {
    state_ = is_hot_ ? bsMouseOver : bsUp;
  }

  // The default flag asks for the default frame (the theme's defaulted state), the focus for the focus rectangle: a
  // default button that waits while another control has the focus shows no focus rectangle.
  using enum TVUXFaceFlag;
  TVUXFaceFlags flags{bffCutCorners};
  flags.Set(bffDefault, is_default_);
  flags.Set(bffFocused, (item.itemState & ODS_FOCUS) != 0);
  flags.Set(bffHot, is_hot_);

  const TCanvasLoan loan(canvas_, item.hDC);
  if (VUXFaceNeedsBackground(ext_style_)) canvas_.FillRect(ClientRect(), Color());
  const TRect content = VUXDrawButtonFace(
      this, canvas_, ClientRect(),
      {.style = ext_style_, .state = state_, .flags = flags, .color = Color(), .mouse_over = is_hot_});
  if (ext_style_ == TVUXUserButtonStyle::ubsWinXPCombo && VUXThemesInUse()) return;  // the face has its own arrow
  canvas_.SetFont(Font());
  DrawCaptionAndGlyph(canvas_, content, DrawTextBiDiModeFlags(0));
}

void TVUXCustomButton::DrawCaptionAndGlyph(TCanvas& canvas, const TRect& rect, UINT flags) {
  DrawContent(canvas, rect, state_, flags);
}

// The mouse

void TVUXCustomButton::MouseEnter() {
  const TLifeGuard alive(this);
  if (state_ == bsUp) Base::MouseEnter();
  if (alive && vux::StoreIfChanged(is_hot_, true)) Invalidate();
}

void TVUXCustomButton::MouseExit() {
  const TLifeGuard alive(this);
  Base::MouseExit();
  if (!alive) return;
  if (vux::StoreIfChanged(is_hot_, false)) {
    state_ = bsUp;
    Invalidate();
  }
  if (HideHint()) Application().HideHint();
}

void TVUXCustomButton::VisibleChanging() {
  if (Visible()) {
    is_hot_ = false;
    EndRepeatedClick();
  }
  Base::VisibleChanging();
}

void TVUXCustomButton::WMLButtonDown(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (alive) BeginRepeatedClick();
}

// The drop-down menu

void TVUXCustomButton::Click() {
  if (DropDownMenu() == nullptr || is_dropping_) return Base::Click();
  const TLifeGuard alive(this);
  OnClick(this);
  if (alive) DropDown();
}

void TVUXCustomButton::DropDown() {
  if (DropDownMenu() == nullptr || is_dropping_) return;
  const TLifeGuard alive(this);
  if (!is_default_ && CanFocus()) SetFocus();
  if (!alive) return;
  ShowPushed(true);
  Refresh();
  is_dropping_ = true;
  RunDropDown([this] {
    is_dropping_ = false;
    state_ = bsUp;
    ShowPushed(false);
  });
}

void TVUXCustomButton::ShowPushed(bool pushed) {
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETSTATE, pushed, 0);
}

}  // namespace vux
