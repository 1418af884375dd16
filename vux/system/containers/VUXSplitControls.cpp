#include <vux/system/containers/VUXSplitControls.h>

namespace vux {

using enum TVUXSplitterPlace;

void TVUX3PaneSplitCtrl::Describe(TClassBuilder<Self>& type) { type.Publish({"Pane3", "Splitter2", "SplitterPlace"}); }

void TVUX3PaneSplitCtrl::AdjustSplitters() {
  Base::AdjustSplitters();
  Splitter2().Fit(SplitterPlace() == ossOdd ? Before(WholeRect(), SplitterMain()) : After(WholeRect(), SplitterMain()));
}

void TVUX3PaneSplitCtrl::AdjustWindowBounds() {
  const TRect first = Before(WholeRect(), SplitterMain());
  const TRect second = After(WholeRect(), SplitterMain());
  const TRect divided = SplitterPlace() == ossOdd ? first : second;
  const TRect start = Before(divided, Splitter2());
  const TRect end = After(divided, Splitter2());
  if (SplitterMain().IsVertical()) {
    SplitterPlace() == ossOdd ? UpdatePanes({start, second, end}) : UpdatePanes({first, start, end});
  } else {
    SplitterPlace() == ossOdd ? UpdatePanes({start, end, second}) : UpdatePanes({first, end, start});
  }
}

void TVUX4PaneSplitCtrl::Describe(TClassBuilder<Self>& type) { type.Publish({"Pane3", "Pane4", "Splitter2"}); }

void TVUX4PaneSplitCtrl::AdjustSplitters() {
  Base::AdjustSplitters();
  Splitter2().Fit(WholeRect());
}

void TVUX4PaneSplitCtrl::AdjustWindowBounds() {
  const TVUXCustomSplitter& vertical = SplitterMain().IsVertical() ? SplitterMain() : Splitter2();
  const TVUXCustomSplitter& horizontal = SplitterMain().IsVertical() ? Splitter2() : SplitterMain();
  const TRect top = Before(WholeRect(), horizontal);
  const TRect bottom = After(WholeRect(), horizontal);
  UpdatePanes({Before(top, vertical), After(top, vertical), After(bottom, vertical), Before(bottom, vertical)});
}

void TVUX4Pane3SplitCtrl::Describe(TClassBuilder<Self>& type) {
  type.Publish({"Pane3", "Pane4", "Splitter2", "Splitter3", "SplitterPlace"});
}

void TVUX4Pane3SplitCtrl::AdjustSplitters() {
  Base::AdjustSplitters();
  Splitter2().Fit(Before(WholeRect(), SplitterMain()));
  Splitter3().Fit(After(WholeRect(), SplitterMain()));
}

void TVUX4Pane3SplitCtrl::AdjustWindowBounds() {
  const TRect first = Before(WholeRect(), SplitterMain());
  const TRect second = After(WholeRect(), SplitterMain());
  TRect top_right = After(first, Splitter2());
  TRect bottom_left = Before(second, Splitter3());
  if (SplitterMain().IsVertical()) std::swap(top_right, bottom_left);
  UpdatePanes({Before(first, Splitter2()), top_right, After(second, Splitter3()), bottom_left});
}

}  // namespace vux
