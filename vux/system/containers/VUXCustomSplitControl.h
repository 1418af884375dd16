#pragma once

#include <vux/controls/base/VUXCustomControl.h>
#include <vux/core/base/VUXFrameStyles.h>
#include <vux/system/containers/VUXSplitPane.h>
#include <vux/system/containers/VUXSplitter.h>

#include <array>

namespace vux {

/// Which side of the main bar a second bar divides: that after it, or that before it.
VUX_ENUM(TVUXSplitterPlace, ossEven, ossOdd);

using TVUXSplitChangeEvent = TEvent<void(TObject* sender, TVUXCustomSplitter* splitter)>;

/// A container whose panes are separated by bars that the user can drag, also in the designer. This class has two
/// panes; see VUXSplitControls.h for more. It declares "Pane3", "Pane4", "Splitter2", "Splitter3" and "SplitterPlace".
class TVUXCustomSplitControl : public TVUXCustomControl {
  VUX_CLASS(TVUXCustomSplitControl, TVUXCustomControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  // What MouseOverSlider answers besides a splitter's index.
  static constexpr int kNoSplitter = -1;
  static constexpr int kCrossing = 11;

  TVUXCustomSplitControl() : TVUXCustomSplitControl(2, 1) {}

  /// The frame around each pane.
  TVUXBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TVUXBorderStyle value) { StoreAndNotify(border_style_, value); }
  TVUXSplitterPlace SplitterPlace() const { return splitter_place_; }
  void SetSplitterPlace(TVUXSplitterPlace value) { StoreAndNotify(splitter_place_, value); }

  // Those that the layout does not have are without effect.
  TVUXPaneInfo& Pane1() { return pane_infos_[0]; }
  TVUXPaneInfo& Pane2() { return pane_infos_[1]; }
  TVUXPaneInfo& Pane3() { return pane_infos_[2]; }
  TVUXPaneInfo& Pane4() { return pane_infos_[3]; }
  TVUXMainSplitter& SplitterMain() { return main_splitter_; }
  TVUXCustomSplitter& Splitter2() { return splitter2_; }
  TVUXCustomSplitter& Splitter3() { return splitter3_; }

  int PaneCount() const { return static_cast<int>(panes_.size()); }
  /// These count from 0, and are null for one that there is not.
  TVUXSplitPane* GetPane(int index) const;
  TVUXCustomSplitter* GetSplitter(int index);

  /// Does nothing unless both panes exist.
  void SwapPanes(int a, int b);
  /// Each pane takes the place of the next.
  void RotatePanes();
  void ClearPanes();

  int MouseOverSlider(int x, int y);

  /// Fits the bars at once, also without a window.
  void SetBounds(int left, int top, int width, int height) override;

  /// A drag has ended. For one at the crossing the splitter is the main one.
  TVUXSplitChangeEvent OnSplitChange;
  TNotifyEvent OnSplitChanging;

  void GetChange(TObject* sender) override;
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;
  TComponent* GetChildOwner() override { return this; }
  void ReadState(TReader& reader) override;
  void Loaded() override;

 protected:
  TVUXCustomSplitControl(int pane_count, int splitter_count);

  void AfterConstruction() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void Resize() override;
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

  /// Fits the bars to the control. The base does the main one.
  virtual void AdjustSplitters();
  /// Works out the panes' rectangles from the bars, and passes them to UpdatePanes.
  virtual void AdjustWindowBounds();
  virtual void DrawWindowEdge(int /*pane*/) {}

  TRect WholeRect() const { return {TPoint(), BoundsRect().Size()}; }
  void UpdatePanes(std::initializer_list<TRect> rects);

  /// The parts of `rect` on either side of a bar.
  static TRect Before(const TRect& rect, const TVUXCustomSplitter& splitter);
  static TRect After(const TRect& rect, const TVUXCustomSplitter& splitter);

 private:
  friend class TVUXSplitPane;

  int FrameWidth() const;
  TRect InsideFrame(const TRect& rect) const;
  void LayOut();
  void UpdatePaneInfos();
  void PanesReordered();
  void MarkCurrentPane();

  std::vector<TVUXCustomSplitter*> DraggedSplitters();
  void DrawSplitterInverse();
  void DragTo(TPoint point);
  void UpdateCursor(int splitter);
  void WMSetCursor(TMessage& message);
  void MakeCurrentPane(TPoint point);

  std::vector<TWeakRef<TVUXSplitPane>> panes_;
  std::array<TVUXPaneInfo, 4> pane_infos_;
  TVUXMainSplitter main_splitter_;
  TVUXCustomSplitter splitter2_;
  TVUXCustomSplitter splitter3_;
  const int layout_pane_count_;
  const int splitter_count_;
  int dragged_ = kNoSplitter;
  TPoint drag_point_;
  TCursor saved_cursor_ = crDefault;
  TVUXBorderStyle border_style_ = TVUXBorderStyle::lsLoweredspb;
  TVUXSplitterPlace splitter_place_ = TVUXSplitterPlace::ossEven;
};

}  // namespace vux
