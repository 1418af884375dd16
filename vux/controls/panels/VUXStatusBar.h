#pragma once

#include <vux/controls/panels/VUXCustomStatusBar.h>
#include <vux/controls/panels/VUXStatusPanels.h>

#include <vector>

namespace vux {

/// `index` is that of the panel in Panels, and `rect` the area inside its bevel.
using TVUXOwnerDrawPanelEvent = TEvent<void(TObject* sender, int index, TRect rect, TCanvas& canvas)>;
using TVUXPanelClickEvent = TEvent<void(TObject* sender, int index)>;

/// A bar at the foot of a form. In the old style it holds controls, in the new style it shows its Panels; with
/// SimplePanel it shows one text instead. Its window is the system's status bar, for the sake of the size grip alone.
class TVUXStatusBar : public TVUXCustomStatusBar {
  VUX_CLASS(TVUXStatusBar, TVUXCustomStatusBar);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXStatusBar();

  bool OldStyle() const { return old_style_; }
  void SetOldStyle(bool value);

  TVUXStatusPanels& Panels() { return panels_; }
  const TVUXStatusPanels& Panels() const { return panels_; }
  void SetPanels(const TVUXStatusPanels& value) { panels_.Assign(value); }

  /// The last panel reaches to the right end.
  bool AutoSizeLastPanel() const { return auto_size_last_panel_; }
  void SetAutoSizeLastPanel(bool value) { StoreAndNotify(auto_size_last_panel_, value); }

  bool SimplePanel() const { return simple_panel_; }
  void SetSimplePanel(bool value) { StoreAndNotify(simple_panel_, value); }

  // The text of the simple mode, its place and its effect.
  const std::string& SimpleText() const { return simple_text_; }
  void SetSimpleText(std::string_view value) { StoreAndNotify(simple_text_, value); }
  TVUXAlignment Alignment() const { return alignment_; }
  void SetAlignment(TVUXAlignment value) { StoreAndNotify(alignment_, value); }
  TVUX3DCaption& Font3D() { return font_3d_; }
  const TVUX3DCaption& Font3D() const { return font_3d_; }
  void SetFont3D(const TVUX3DCaption& value) { font_3d_.Assign(value); }

  bool SizeGrip() const { return size_grip_; }
  void SetSizeGrip(bool value);

  int ControlGap() const { return control_gap_; }
  void SetControlGap(int value);
  int GetControlGap() const override { return control_gap_; }

  /// Paints one panel now, if the panels are shown.
  void UpdatePanel(int index);

  void Notification(TComponent* component, TOperation operation) override;

  /// What the handler raises is swallowed.
  TVUXOwnerDrawPanelEvent OnOwnerDrawPanel;
  /// Raised by the left button's press, of which OnMouseDown does not hear.
  TVUXPanelClickEvent OnPanelClick;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void AlignControls(TControl* control, TRect& rect) override;
  void Paint() override;

  /// Only the grip has a themed look, so a bar with the window's own border stays classic and keeps that.
  bool ControlSupportsXP() const override { return Bevel().Mode() != TVUXBevelMode::bmWindows; }

 private:
  bool ShowsPanels() const { return !old_style_ && !simple_panel_; }
  std::vector<TRect> PanelBounds() const;
  bool IsOwnerResizable() const;

  void PaintBar();
  void PaintPanels();
  void PaintPanelContents(int index, TRect inside);
  void DrawBarText(std::string_view text, const TVUX3DCaption& effects, TVUXAlignment alignment, const TRect& rect);
  void DrawSizeGrip();

  void WMSize();
  void WMLButtonDown(const TMessage& message);

  TVUX3DCaption font_3d_;
  std::string simple_text_;
  TVUXAlignment alignment_ = TVUXAlignment::agTopLeft;
  int control_gap_ = 3;
  bool auto_size_last_panel_ = true;
  bool old_style_ = true;
  bool simple_panel_ = false;
  bool size_grip_ = true;
  TVUXStatusPanels panels_{*this};
};

}  // namespace vux
