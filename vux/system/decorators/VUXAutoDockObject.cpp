#include <vux/system/decorators/VUXAutoDockObject.h>

namespace vux {

void TVUXAutoDockObject::Describe(TClassBuilder<Self>& type) {
  type.Publish("AfterMove", &Self::AfterMove, &Self::SetAfterMove).Default(true);
  type.Publish("Enabled", &Self::Enabled, &Self::SetEnabled).Default(false);
  type.Publish("Sides", &Self::Sides, &Self::SetSides).Default(TVUXAutoDockSides::All());
  type.Publish("MoveOut", &Self::MoveOut, &Self::SetMoveOut).Default(TVUXAutoDockSides::All());
  type.Publish("Left", &Self::Left, &Self::SetLeft).Default(kDefaultReach);
  type.Publish("Right", &Self::Right, &Self::SetRight).Default(kDefaultReach);
  type.Publish("Top", &Self::Top, &Self::SetTop).Default(kDefaultReach);
  type.Publish("Bottom", &Self::Bottom, &Self::SetBottom).Default(kDefaultReach);
}

void TVUXAutoDockObject::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const Self*>(&source);
  if (other == nullptr) return Base::Assign(source);
  rules_ = other->rules_;
}

TPoint TVUXAutoDockObject::SnapToScreenEdges(const TRect& proposed, TSize screen) const {
  using enum TVUXAutoDockSide;
  return {Snap(proposed.left, proposed.Width(), screen.cx, {adLeft, Left()}, {adRight, Right()}),
          Snap(proposed.top, proposed.Height(), screen.cy, {adTop, Top()}, {adBottom, Bottom()})};
}

int TVUXAutoDockObject::Snap(int start, int length, int screen, TEdge first, TEdge last) const {
  const int last_start = screen - length;
  if (start < 0 && MoveOut().Contains(first.side)) return start;
  if (start > last_start && MoveOut().Contains(last.side)) return start;
  if (Sides().Contains(first.side) && start < first.reach) start = 0;
  if (Sides().Contains(last.side) && last_start - start < last.reach) start = last_start;
  return start;
}

}  // namespace vux
