#pragma once

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXGlyphTextLayout.h>
#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/base/VUXButtonStyles.h>
#include <vux/core/containers/VUXContainerComponent.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/windowing/ControlTypes.h>

#include <optional>

namespace vux {

class TVUXWaveList;

/// A message box that the application can style. The picture is its background. The instance that was made last
/// serves the routines of VUXMessages.h, until any instance is freed.
class TVUXMessageBoxDlg : public TVUXContainerComponent {
  VUX_CLASS(TVUXMessageBoxDlg, TVUXContainerComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXMessageBoxDlg();

  /// Shows `pattern`, formatted with `arguments`, and returns the modal result. An empty caption or set of buttons, and
  /// no type, stand for the properties. A coordinate that is not negative goes before Position. `default_button` counts
  /// among the buttons that are shown, from 0.
  TModalResult Execute(std::string_view caption, std::string_view pattern, std::initializer_list<TFormatArg> arguments,
                       TMsgDlgButtons buttons, std::optional<TMsgDlgType> type, int help_context, int x, int y,
                       int default_button);

  TModalResult ShowMessageFmt(std::string_view pattern, const auto&... arguments) {
    return Execute({}, pattern, {TFormatArg(arguments)...}, {TMsgDlgBtn::mbOK}, std::nullopt, -1, -1, -1, 0);
  }

  // These show their text as it is.
  TModalResult ShowMessage(std::string_view text);
  TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context = 0);
  TModalResult MessageDlgPos(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int help_context, int x,
                             int y);

  /// With the flags and results of the system's message box.
  int MessageBox(std::string_view text, std::string_view caption = {}, UINT flags = MB_OK);
  int MessageBox(std::string_view text, UINT flags) { return MessageBox(text, {}, flags); }

  // The message

  TMsgDlgType DlgType() const { return dlg_type_; }
  void SetDlgType(TMsgDlgType value) { dlg_type_ = value; }
  TFont& MessageFont() { return message_font_; }
  const TFont& MessageFont() const { return message_font_; }
  void SetMessageFont(const TFont& value) { message_font_.Assign(value); }
  TVUX3DCaption& MessageFont3D() { return message_font_3d_; }
  const TVUX3DCaption& MessageFont3D() const { return message_font_3d_; }
  void SetMessageFont3D(const TVUX3DCaption& value) { message_font_3d_.Assign(value); }
  TVUXGlyphTextLayout& MessageAlignment() { return message_alignment_; }
  const TVUXGlyphTextLayout& MessageAlignment() const { return message_alignment_; }
  void SetMessageAlignment(const TVUXGlyphTextLayout& value) { message_alignment_.Assign(value); }

  /// Whether the picture that the next three name is shown in place of the type's icon.
  bool CustomGlyph() const { return custom_glyph_; }
  void SetCustomGlyph(bool value) { custom_glyph_ = value; }
  TVUXCustomImageList* CustomGlyphImageList() const { return glyph_link_.List(); }
  void SetCustomGlyphImageList(TVUXCustomImageList* value);
  int CustomGlyphListIndex() const { return glyph_list_index_; }
  void SetCustomGlyphListIndex(int value) { UpdateIndex(glyph_list_index_, value, CustomGlyphImageList()); }
  int CustomGlyphImageIndex() const { return glyph_image_index_; }
  void SetCustomGlyphImageIndex(int value) { UpdateIndex(glyph_image_index_, value, CustomGlyphImageList()); }

  // The title bar

  /// While it is empty the application's title serves.
  const std::string& CaptionTitle() const { return caption_title_; }
  void SetCaptionTitle(std::string_view value) { caption_title_ = value; }

  /// Whether the bar is painted as the next four say: with a gradient of Colors steps.
  bool CaptionFill() const { return caption_fill_; }
  void SetCaptionFill(bool value) { caption_fill_ = value; }
  int Colors() const { return colors_; }
  void SetColors(int value) { colors_ = value; }
  TAlignment CaptionAlignment() const { return caption_alignment_; }
  void SetCaptionAlignment(TAlignment value) { caption_alignment_ = value; }
  TFont& CaptionFont() { return caption_font_; }
  const TFont& CaptionFont() const { return caption_font_; }
  void SetCaptionFont(const TFont& value) { caption_font_.Assign(value); }
  TVUX3DCaption& CaptionFont3D() { return caption_font_3d_; }
  const TVUX3DCaption& CaptionFont3D() const { return caption_font_3d_; }
  void SetCaptionFont3D(const TVUX3DCaption& value) { caption_font_3d_.Assign(value); }

  // The buttons

  /// There are none for mbYesToAll and mbNoToAll.
  TMsgDlgButtons Buttons() const { return buttons_; }
  void SetButtons(TMsgDlgButtons value) { buttons_ = value; }
  TVUXNormalButtonStyle ButtonStyle() const { return button_style_; }
  void SetButtonStyle(TVUXNormalButtonStyle value) { button_style_ = value; }
  TFont& ButtonFont() { return button_font_; }
  const TFont& ButtonFont() const { return button_font_; }
  void SetButtonFont(const TFont& value) { button_font_.Assign(value); }

  /// In place of the usual captions, from the left.
  TStringList& ButtonTitles() { return button_titles_; }
  const TStringList& ButtonTitles() const { return button_titles_; }
  void SetButtonTitles(const TStrings& value) { button_titles_.Assign(value); }

  /// One line for the message, and then one for each button.
  TStringList& Hints() { return hints_; }
  const TStringList& Hints() const { return hints_; }
  void SetHints(const TStrings& value) { hints_.Assign(value); }
  bool ShowHints() const { return show_hints_; }
  void SetShowHints(bool value) { show_hints_ = value; }

  /// Whether there is a "Don't show again" box. ShowAgain follows it; heeding that is up to the application.
  bool ShowAgainBox() const { return show_again_box_; }
  void SetShowAgainBox(bool value) { show_again_box_ = value; }
  bool ShowAgain() const { return show_again_; }
  void SetShowAgain(bool value) { show_again_ = value; }

  /// The sender is the Help button, which leaves the box open.
  TNotifyEvent OnHelpClick;

  // The form

  TColor Color() const { return color_; }
  void SetColor(TColor value) { color_ = value; }
  TVUXDlgPosition Position() const { return position_; }
  void SetPosition(TVUXDlgPosition value) { position_ = value; }
  TVUXDlgPosRel RelatePos() const { return relate_pos_; }
  void SetRelatePos(TVUXDlgPosRel value) { relate_pos_ = value; }

  /// For bpCustom, from the corner of the area that RelatePos names.
  int BoxLeft() const { return box_left_; }
  void SetBoxLeft(int value) { box_left_ = value; }
  int BoxTop() const { return box_top_; }
  void SetBoxTop(int value) { box_top_ = value; }

  /// With 0 the contents decide.
  int BoxWidth() const { return box_width_; }
  void SetBoxWidth(int value) { box_width_ = value; }
  int BoxHeight() const { return box_height_; }
  void SetBoxHeight(int value) { box_height_ = value; }

  // The sound

  bool PlayWave() const { return play_wave_; }
  void SetPlayWave(bool value) { play_wave_ = value; }
  TVUXWaveList* WaveList() const;
  void SetWaveList(TVUXWaveList* value);
  int WaveIndex() const { return wave_index_; }
  void SetWaveIndex(int value) { UpdateIndex(wave_index_, value, wave_link_.Sender()); }

  void DefineProperties(TFiler& filer) override;

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;

 private:
  bool IsGlyphListStored() const { return glyph_link_.IsStoredByName(); }

  /// Ignores a negative value, and reports a change only while there is a list.
  void UpdateIndex(int& index, int value, const TVUXBaseContainer* list);

  TFont message_font_;
  TFont caption_font_;
  TFont button_font_;
  TVUX3DCaption message_font_3d_;
  TVUX3DCaption caption_font_3d_;
  TVUXGlyphTextLayout message_alignment_;
  TStringList button_titles_;
  TStringList hints_;
  TVUXImageListLink glyph_link_;
  TVUXChangeLink wave_link_;
  std::string caption_title_;
  TColor color_ = clBtnFace;
  int colors_ = 32;
  int glyph_list_index_ = 0;
  int glyph_image_index_ = 0;
  int wave_index_ = 0;
  int box_left_ = 0;
  int box_top_ = 0;
  int box_width_ = 0;
  int box_height_ = 0;
  TMsgDlgButtons buttons_ = {TMsgDlgBtn::mbOK};
  TMsgDlgType dlg_type_ = TMsgDlgType::mtCustom;
  TAlignment caption_alignment_ = TAlignment::taLeftJustify;
  TVUXNormalButtonStyle button_style_ = TVUXNormalButtonStyle::nbsAutoDetect;
  TVUXDlgPosition position_ = TVUXDlgPosition::bpCenter;
  TVUXDlgPosRel relate_pos_ = TVUXDlgPosRel::brScreen;
  bool custom_glyph_ = false;
  bool caption_fill_ = false;
  bool show_hints_ = false;
  bool show_again_box_ = false;
  bool show_again_ = true;
  bool play_wave_ = false;
};

}  // namespace vux
