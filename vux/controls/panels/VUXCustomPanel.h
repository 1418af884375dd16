#pragma once

#include <vux/controls/base/VUXCustomControl.h>

namespace vux {

/// A container. While it is transparent it passes the back bitmap of its ancestors on to its children, through BackFX.
/// It declares "Locked".
class TVUXCustomPanel : public TVUXCustomControl {
  VUX_CLASS(TVUXCustomPanel, TVUXCustomControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXCustomPanel();

  /// Only stored.
  bool Locked() const { return locked_; }
  void SetLocked(bool value) { locked_ = value; }

  /// The other three follow this one, so a descendant can override it alone.
  bool BackBitmapCheck() const override;
  TBitmap* BackBitmap() override;
  TPoint BackMapPoint(TPoint point) const override;
  bool BackDrawArea(TCanvas& canvas, const TRect& dest, TPoint src) override;

 private:
  void DrawThroughEffects(TCanvas& canvas, const TRect& dest, TPoint src, const TBitmap& back);

  bool locked_ = false;
};

/// The platform's properties that every panel publishes, and then its events.
inline constexpr std::string_view kPanelProperties[] = {
    "Anchors", "BiDiMode", "Color",          "Constraints", "DockSite",   "DragCursor",     "DragKind",  "DragMode",
    "Enabled", "Font",     "ParentBiDiMode", "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"};
inline constexpr std::string_view kPanelEvents[] = {
    "OnCanResize", "OnClick",    "OnConstrainedResize", "OnDblClick",  "OnDockDrop",
    "OnDockOver",  "OnDragDrop", "OnDragOver",          "OnEndDock",   "OnEndDrag",
    "OnEnter",     "OnExit",     "OnGetSiteInfo",       "OnMouseDown", "OnMouseMove",
    "OnMouseUp",   "OnResize",   "OnStartDock",         "OnStartDrag", "OnUnDock"};

/// What a panel that holds controls publishes besides.
inline constexpr std::string_view kContainerProperties[] = {"Align", "AutoSize", "TabOrder", "TabStop", "Visible"};

}  // namespace vux
