/*
 * Shows messages in a modal form that is styled by the component's properties. The simpler calls,
 * among them one that takes the flags of the system's message box, all end in Execute, which fills
 * the gaps from the properties, then builds, places and shows a new form. The component also
 * registers itself with the application for as long as it lives, and watches its image and wave
 * lists through links, so that their changes count as its own.
 */
#include <vux/core/application/VUXApplication.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/platform/windowing/Application.h>
#include <vux/system/dialogs/VUXMessageBoxDlg.h>
#include <vux/system/dialogs/VUXMessageForm.h>

namespace vux {

namespace {

using enum TMsgDlgBtn;
using enum TMsgDlgType;

// As a coordinate it leaves the place to Position, and as a help context it is raised to 0 by
// Execute.
constexpr int kUnset = -1;

TMsgDlgButtons ButtonsOf(UINT flags) {
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {mbOK, mbCancel};
    case MB_ABORTRETRYIGNORE:
      return {mbAbort, mbRetry, mbIgnore};
    case MB_YESNOCANCEL:
      return {mbYes, mbNo, mbCancel};
    case MB_YESNO:
      return {mbYes, mbNo};
    case MB_RETRYCANCEL:
      return {mbRetry, mbCancel};
    // MB_OK is 0 and ends here, as does a type without a case of its own. The set is thus never
    // empty, and MessageBox never falls back on the Buttons property.
    default:
      return {mbOK};
  }
}

// Without an icon flag there is no type, and Execute then takes DlgType.
std::optional<TMsgDlgType> TypeOfIcon(UINT flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND:
      return mtError;
    case MB_ICONQUESTION:
      return mtConfirmation;
    case MB_ICONEXCLAMATION:
      return mtWarning;
    case MB_ICONASTERISK:
      return mtInformation;
    default:
      return std::nullopt;
  }
}

}  // namespace

void TVUXMessageBoxDlg::Describe(TClassBuilder<Self>& type) {
  type.Publish("MessageFont3D", &Self::MessageFont3D);
  type.Publish("CaptionFont3D", &Self::CaptionFont3D);
  type.Publish("MessageAlignment", &Self::MessageAlignment);
  type.Publish("MessageFont", &Self::MessageFont);
  type.Publish("CaptionFont", &Self::CaptionFont);
  // A value equal to its default is not saved, so each default here has to match the initial value
  // of its member in the class. If they differed, a saved form would load with another value than
  // it had.
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBtnFace);
  type.Publish("ButtonFont", &Self::ButtonFont);
  type.Publish("CaptionTitle", &Self::CaptionTitle, &Self::SetCaptionTitle).Default("");
  type.Publish("CaptionAlignment", &Self::CaptionAlignment, &Self::SetCaptionAlignment)
      .Default(TAlignment::taLeftJustify);
  type.Publish("ButtonTitles", &Self::ButtonTitles);
  type.Publish("Hints", &Self::Hints);
  // Saved here only while the link is stored by name. DefineProperties offers the same list to the
  // filer as "InternalGlyph".
  type.Publish("CustomGlyphImageList", &Self::CustomGlyphImageList, &Self::SetCustomGlyphImageList)
      .Stored(&Self::IsGlyphListStored);
  type.Publish("CustomGlyphListIndex", &Self::CustomGlyphListIndex, &Self::SetCustomGlyphListIndex).Default(0);
  type.Publish("CustomGlyphImageIndex", &Self::CustomGlyphImageIndex, &Self::SetCustomGlyphImageIndex).Default(0);
  type.Publish("CustomGlyph", &Self::CustomGlyph, &Self::SetCustomGlyph).Default(false);
  type.Publish("Buttons", &Self::Buttons, &Self::SetButtons).Default(TMsgDlgButtons{mbOK});
  type.Publish("BoxLeft", &Self::BoxLeft, &Self::SetBoxLeft).Default(0);
  type.Publish("BoxTop", &Self::BoxTop, &Self::SetBoxTop).Default(0);
  type.Publish("BoxWidth", &Self::BoxWidth, &Self::SetBoxWidth).Default(0);
  type.Publish("BoxHeight", &Self::BoxHeight, &Self::SetBoxHeight).Default(0);
  type.Publish("ButtonStyle", &Self::ButtonStyle, &Self::SetButtonStyle).Default(TVUXNormalButtonStyle::nbsAutoDetect);
  type.Publish("ShowHints", &Self::ShowHints, &Self::SetShowHints).Default(false);
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(TVUXDlgPosition::bpCenter);
  type.Publish("RelatePos", &Self::RelatePos, &Self::SetRelatePos).Default(TVUXDlgPosRel::brScreen);
  type.Publish("PlayWave", &Self::PlayWave, &Self::SetPlayWave).Default(false);
  type.Publish("ShowAgain", &Self::ShowAgain, &Self::SetShowAgain).Default(true);
  type.Publish("ShowAgainBox", &Self::ShowAgainBox, &Self::SetShowAgainBox).Default(false);
  type.Publish("CaptionFill", &Self::CaptionFill, &Self::SetCaptionFill).Default(false);
  type.Publish("Colors", &Self::Colors, &Self::SetColors).Default(32);
  type.Publish("DlgType", &Self::DlgType, &Self::SetDlgType).Default(mtCustom);
  type.Publish({"ImageList", "ListIndex", "ImageIndex"});
  type.Publish("WaveList", &Self::WaveList, &Self::SetWaveList);
  type.Publish("WaveIndex", &Self::WaveIndex, &Self::SetWaveIndex).Default(0);
  type.Publish("About");
  type.Publish("OnHelpClick", &Self::OnHelpClick);
}

TVUXMessageBoxDlg::TVUXMessageBoxDlg() {
  // Callers change these objects in place, through the references that the getters return, where
  // no setter of this class would notice. Their changes are therefore forwarded.
  ForwardChangesOf(message_font_, caption_font_, button_font_, message_font_3d_, caption_font_3d_, message_alignment_,
                   button_titles_, hints_, glyph_link_, wave_link_);
}

void TVUXMessageBoxDlg::AfterConstruction() {
  Base::AfterConstruction();
  VUXApplication().SetMessageBoxDlg(this);
}

void TVUXMessageBoxDlg::BeforeDestruction() {
  // The application object may already be gone when the last components are freed, so it is looked
  // up and tested for null.
  if (TVUXApplication* application = FindVUXApplication()) application->SetMessageBoxDlg(nullptr);
  Base::BeforeDestruction();
}

// The lists

void TVUXMessageBoxDlg::SetCustomGlyphImageList(TVUXCustomImageList* value) {
  glyph_link_.SetList(value);
  Change();
}

// The cast holds because SetWaveList is the one place that ties this link to a list, and it
// accepts only a TVUXWaveList. Without a list the result is null.
TVUXWaveList* TVUXMessageBoxDlg::WaveList() const { return static_cast<TVUXWaveList*>(wave_link_.Sender()); }

void TVUXMessageBoxDlg::SetWaveList(TVUXWaveList* value) {
  // The old list has to be released first: WaveList() reads the link, which names the new list
  // once that is registered.
  if (WaveList() != nullptr) WaveList()->UnRegisterChanges(wave_link_);
  if (value != nullptr) value->RegisterChanges(wave_link_);
  Change();
}

void TVUXMessageBoxDlg::UpdateIndex(int& index, int value, const TVUXBaseContainer* list) {
  // The value is stored before the list is looked at, so an index may be set ahead of its list.
  // With no list, 3 is kept silently; -1 is dropped either way.
  if (value >= 0 && vux::StoreIfChanged(index, value) && list != nullptr) Change();
}

void TVUXMessageBoxDlg::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  DefineGlobalIdent(filer, "InternalGlyph", CustomGlyphImageList(),
                    [this](TVUXCustomImageList* list) { SetCustomGlyphImageList(list); });
}

// Showing

TModalResult TVUXMessageBoxDlg::Execute(std::string_view caption, std::string_view pattern,
                                        std::initializer_list<TFormatArg> arguments, TMsgDlgButtons buttons,
                                        std::optional<TMsgDlgType> type, int help_context, int x, int y,
                                        int default_button) {
  if (caption.empty()) caption = caption_title_.empty() ? Application().Title() : caption_title_;
  const auto form = CreateOwned<TVUXMessageForm>(nullptr, *this);
  form->SetCaption(caption);
  form->SetHelpContext(std::max(help_context, 0));
  // An empty set of buttons means the Buttons property, so a box cannot be asked for without any.
  form->Build(FormatList(pattern, arguments), type.value_or(dlg_type_), buttons.IsEmpty() ? buttons_ : buttons,
              default_button);
  // Follows Build, because a centred place depends on the size that the contents have given the
  // form.
  form->Place(x, y);
  // Has to come before ShowModal, which returns only when the box is closed. An index that the
  // list does not have means no sound and no error.
  if (play_wave_ && WaveList() != nullptr && WaveList()->HasIndex(wave_index_))
    WaveList()->Items(wave_index_).Wave().Play();
  return form->ShowModal();
}

TModalResult TVUXMessageBoxDlg::ShowMessage(std::string_view text) {
  // The text goes in as an argument and not as the pattern, so a '%' in it, as in "50% done", is
  // shown as it is. The result is mrOk however the box was closed.
  ShowMessageFmt("%s", text);
  return mrOk;
}

TModalResult TVUXMessageBoxDlg::MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                                           int help_context) {
  return MessageDlgPos(text, type, buttons, help_context, kUnset, kUnset);
}

TModalResult TVUXMessageBoxDlg::MessageDlgPos(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                                              int help_context, int x, int y) {
  // The empty caption stands for CaptionTitle or the application's title, and the last 0 makes the
  // first button the default.
  return Execute({}, "%s", {text}, buttons, type, help_context, x, y, 0);
}

int TVUXMessageBoxDlg::MessageBox(std::string_view text, std::string_view caption, UINT flags) {
  // The default button is a two-bit number in the flags, counted in steps of MB_DEFBUTTON2, which
  // is 0x100. MB_DEFBUTTON3 is 0x200 and gives 2, so with MB_YESNOCANCEL the third button, Cancel,
  // is the default.
  const auto default_button = static_cast<int>((flags & MB_DEFBUTTON4) / MB_DEFBUTTON2);
  const TModalResult result =
      Execute(caption, "%s", {text}, ButtonsOf(flags), TypeOfIcon(flags), kUnset, kUnset, kUnset, default_button);
  // IDOK to IDNO are 1 to 7, the results that the flags above can ask for. Any other modal result
  // becomes 0, which no button of the system's box stands for.
  return result >= IDOK && result <= IDNO ? result : 0;
}

}  // namespace vux
