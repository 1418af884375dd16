#pragma once

#include <designer/SelectionMarks.h>

#include <optional>
#include <vector>

namespace vux::designer {

class TFormDesigner;

/// The distance of the dots to which the mouse snaps, unless Alt is held.
inline constexpr int kGridStep = 8;

/// What the user sees of the designer on the form, and does there with the mouse and the keys.
///
/// A click selects, with Shift as well; a drag moves, resizes or, from the form, selects by a band. The arrows move by
/// a pixel, with Ctrl by the grid, and with Shift resize. Escape undoes a drag or selects the parent; Tab selects the
/// next component, Delete deletes. Points are in the form's client area.
class TDesignSurface {
 public:
  explicit TDesignSurface(TFormDesigner& designer);

  /// The class of which the next click or drag on the form places a component.
  const std::optional<TClass>& Tool() const { return tool_; }
  void SetTool(std::optional<TClass> value);

  /// Brings icons and marks up to date.
  void Update();
  void Forget(const TComponent& component) { icons_.Forget(component); }

  /// True when the message was the designer's. The handlers of the events may destroy the surface.
  bool HandleMessage(TControl& sender, TMessage& message);
  void PaintGrid();

  TNotifyEvent OnToolChange;
  /// The user has pressed the close button of the form.
  TNotifyEvent OnCloseRequest;
  TEvent<void(TPoint screen_pos)> OnContextMenu;

 private:
  enum class TGesture { kNone, kPlace, kBand, kMove, kResize };

  struct TDragged {
    TWeakRef<TComponent> component;
    TRect start_bounds;
  };

  // Geometry
  std::optional<TRect> FormRectOf(const TComponent& component) const;
  TComponent& ComponentAt(TControl& sender, TPoint point) const;
  std::vector<TDragged> Draggables() const;
  TRect Band() const;

  // The mouse
  bool HandleMouse(TControl& sender, TMessage& message);
  bool SetCursorShape(const TMessage& message) const;
  void Press(TControl& sender, TPoint point, TShiftState shift);
  void Pick(TComponent& component, bool toggle);
  void Begin(TGesture gesture, TPoint point);
  void Drag(TPoint point, TShiftState shift);
  void Drop();
  void Cancel();
  void End();
  void PlaceTool();
  void SelectInBand();
  void EditSelected();

  // The keys and the frame
  void HandleKey(TMessage& message);
  void Nudge(TPoint direction, TShiftState shift);
  void SelectParent();
  void SelectNext(bool forward);
  bool HandleFrame(const TMessage& message);

  TFormDesigner& designer_;
  TIconWindows icons_;
  TOwned<TSelectionMarks> marks_ = CreateOwned<TSelectionMarks>();
  std::optional<TClass> tool_;
  TGesture gesture_ = TGesture::kNone;
  TPoint press_;
  TPoint mouse_;
  TSizingHandle handle_;
  std::vector<TDragged> dragged_;
  TWeakRef<TWinControl> container_;  // of what is placed, or of what the band selects
  TRect form_bounds_;                // as the user began to move or size the form
  bool has_moved_ = false;
  bool snaps_ = true;
};

}  // namespace vux::designer
