#pragma once

#include <vux/controls/panels/VUXCustomPanel.h>
#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXGlyphTextLayout.h>
#include <vux/core/drawing/VUXGlyphAndText.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/FunctionRef.h>

#include <memory>
#include <optional>
#include <span>

namespace vux {

/// The base of the check box and the radio button: a glyph that shows a state, beside a caption.
///
/// The glyph is a cell of a strip: the system's own, or the picture that ImageList names. A strip holds one or more
/// sets, and a set two cells for each state, enabled and disabled. With Flat the first set is the one under the mouse
/// and the second the one at rest; with DownGlyph, or in the themed look, the last set is the pressed one.
class TVUXButtonControl : public TVUXCustomPanel {
  VUX_CLASS(TVUXButtonControl, TVUXCustomPanel);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr std::uint8_t kDefaultGlyphSize = 13;

  TVUXButtonControl();

  bool Checked() const { return GetChecked(); }
  virtual bool GetChecked() const { return false; }
  virtual void SetChecked(bool /*value*/) {}

  /// Keeps the user, but not the program, from changing the state.
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }

  /// Gives the control the size of its glyph and caption.
  void SetAutoSize(bool value) override;

  TVUXGlyphTextLayout& Alignment() { return alignment_; }
  const TVUXGlyphTextLayout& Alignment() const { return alignment_; }
  void SetAlignment(const TVUXGlyphTextLayout& value) { alignment_.Assign(value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  /// Paints off screen first.
  bool UseBitmap() const { return use_bitmap_; }
  void SetUseBitmap(bool value) { use_bitmap_ = value; }

  // The glyph

  /// Whether the strip from the image list has a pressed set.
  bool DownGlyph() const { return down_glyph_; }
  void SetDownGlyph(bool value) { down_glyph_ = value; }
  /// These two are for the system's glyph.
  std::uint8_t GlyphSize() const { return glyph_size_; }
  void SetGlyphSize(std::uint8_t value) { UpdateStandardGlyph(glyph_size_, value); }
  bool GlyphFlat() const { return glyph_flat_; }
  void SetGlyphFlat(bool value) { UpdateStandardGlyph(glyph_flat_, value); }
  bool GlyphTransparent() const { return glyph_transparent_; }
  void SetGlyphTransparent(bool value);
  TColor GlyphTransparentColor() const { return glyph_transparent_color_; }
  void SetGlyphTransparentColor(TColor value) { StoreAndNotify(glyph_transparent_color_, value); }

  // The focus mark

  TVUXGlyphTextFocusStyle FocusStyle() const { return focus_style_; }
  void SetFocusStyle(TVUXGlyphTextFocusStyle value) { UpdateFocusMark(focus_style_, value); }
  /// A dotted frame in FocusColor instead of the system's.
  bool UseFocusColor() const { return use_focus_color_; }
  void SetUseFocusColor(bool value) { UpdateFocusMark(use_focus_color_, value); }
  TColor FocusColor() const { return focus_color_; }
  void SetFocusColor(TColor value) { UpdateFocusMark(focus_color_, value); }
  TRect GetFocusRect() const;

  // Painting

  /// A `forced` state other than 0 is painted instead of a radio button's own: 1 unchecked, 2 checked.
  void PaintToControl(int forced);

  /// The cell of the strip that shows now.
  int GetGlyphNumber(int forced = 0) const;

  /// While `suspended`, a change of the look no longer repaints at once.
  void UpDateNow(bool suspended) { is_repaint_suspended_ = suspended; }

  /// Fits the size and repaints at once.
  void GetChange(TObject* sender) override;
  HPALETTE GetPalette() override;
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

  /// The check box raises it when its state changes.
  TNotifyEvent OnChange;

 protected:
  /// How the system draws the glyph.
  struct TStandardGlyph {
    int state_count;
    TColor background;
    UINT frame_kind;  ///< for DrawFrameControl
    int theme_part;
  };

  /// What every check box and radio button publishes.
  template <class Class>
  static void PublishCommon(TClassBuilder<Class>& type) {
    type.Publish({"About", "Alignment", "AutoSize", "Flat", "FocusColor", "FocusStyle", "Font3D", "GlyphTransparent",
                  "GlyphTransparentColor", "GlyphFlat", "GlyphSize"});
    type.Publish(kImageProperties);
    type.Publish({"ReadOnly", "Transparent", "UseBitmap", "UseFocusColor", "Action"});
    type.Publish(kPanelProperties);
    type.Publish(kContainerProperties);
    type.Publish(kPanelEvents);
    type.Publish(kKeyEvents);
    type.Publish(kHoverEvents);
  }

  virtual TStandardGlyph StandardGlyph() const = 0;

  /// The number of states in the strip, and the one to paint.
  virtual int GetNumGlyphs() const { return StandardGlyph().state_count; }
  virtual int PaintedState(int forced) const = 0;

  /// Where glyph and caption are laid out, and what the focus mark surrounds in such a layout.
  virtual TRect TextArea() const { return {1, 0, Width(), Height()}; }
  virtual TRect FocusMark(const TVUXGlyphTextRects& layout) const { return layout.Focus; }

  /// The transparent colour for DrawGlyph.
  virtual TColor RedrawTransparentColor(const TBitmap& /*strip*/) const { return glyph_transparent_color_; }

  virtual bool CanModify() const { return !read_only_; }
  virtual bool HasDown() const { return down_glyph_; }
  virtual void DoTxtChange(TObject* /*sender*/) {}

  /// The accelerator was pressed, and has given the control the focus.
  virtual void Accelerate() {}

  /// Applies AutoSize.
  virtual void CorrectBounds();

  /// Repaints the glyph alone.
  void DrawGlyph();

  void CreateParams(TCreateParams& params) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseExit() override;
  void DoEnter() override;
  void DoExit() override;
  void DoFlatChanged() override;
  void DoThemeChanged() override;
  bool ControlSupportsXP() const override { return true; }
  bool CanAutoSize(int&, int&) override { return false; }
  void Paint() override;
  std::unique_ptr<TControlActionLink> CreateActionLink() override;
  void ActionChange(TObject* sender, bool check_defaults) override;

  /// On while a change of state must not count as a click.
  bool are_clicks_suppressed_ = false;

 private:
  friend class TVUXButtonActionLink;

  /// All that the system's strip depends on, apart from the colours and the visual style.
  struct TStripLook {
    int size;
    bool is_themed;
    bool is_flat;
    bool has_hot_set;
    bool is_blank;

    auto operator<=>(const TStripLook&) const = default;
  };

  template <class T>
  void UpdateStandardGlyph(T& field, T value) {
    if (vux::StoreIfChanged(field, value) && IMLEmpty()) GetChange(nullptr);
  }

  template <class T>
  void UpdateFocusMark(T& field, T value) {
    if (vux::StoreIfChanged(field, value) && Focused()) GetChange(nullptr);
  }

  bool IsCheckedStored() const;
  bool TakeFocusForPress();
  void SetPressed(bool value);
  void HoverChanged();
  void CMDialogChar(TMessage& message);

  // The strip
  bool HasThemedGlyph() const { return IMLEmpty() && UseXP(); }
  bool HasPressedSet() const { return IMLEmpty() ? UseXP() : HasDown(); }
  int CellCount() const { return 2 * GetNumGlyphs() * (1 + Flat() + HasPressedSet()); }
  struct TSharedStripKey;
  static std::shared_ptr<const TBitmap> SharedStrip(const TSharedStripKey& key,
                                                    TFunctionRef<void(TBitmap& strip)> draw);
  const TBitmap& CreateGlyph();
  void CreateStandardGlyph(const TStripLook& look);
  void RemoveGlyph() {
    strip_look_.reset();
    standard_strip_.reset();
  }
  static TRect CellOf(const TBitmap& strip, int cell_count, int cell);
  TRect CellRect(int cell) const;
  void DrawStandardCell(HDC dc, const TRect& rect, int cell) const;
  void BlendThemedGlyph(TCanvas& canvas, int cell);

  TVUXGlyphTextRects DrawFace(TCanvas& canvas, const TRect& area, const TVUXGlyphTextLayout& layout,
                              TVUXDrawTextStyles style, int cell);
  void DrawItem(TCanvas& canvas, int forced);
  void DrawFocus(TCanvas& canvas, const TRect& rect) const;

  TVUXGlyphTextLayout alignment_;
  TVUX3DCaption font_3d_;
  TBitmap strip_;  ///< from the image list
  std::shared_ptr<const TBitmap> standard_strip_;
  std::optional<TStripLook> strip_look_;  ///< set while `standard_strip_` is the one shown
  TVUXGlyphTextRects layout_;
  TColor focus_color_ = clGray;
  TColor glyph_transparent_color_ = clOlive;
  TVUXGlyphTextFocusStyle focus_style_ = TVUXGlyphTextFocusStyle::fcText;
  std::uint8_t glyph_size_ = kDefaultGlyphSize;
  bool down_glyph_ = false;
  bool glyph_flat_ = false;
  bool glyph_transparent_ = false;
  bool read_only_ = false;
  bool use_bitmap_ = false;
  bool use_focus_color_ = false;
  bool is_pressed_ = false;
  bool is_repaint_suspended_ = false;
};

}  // namespace vux
