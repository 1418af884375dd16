#include <vux/system/input/VUXMousePositioner.h>

namespace vux {
namespace {

using enum TVUXAlignment;

/// The alignments are three rows of three.
TPoint OffsetOf(TVUXAlignment position, TSize size) {
  return {size.cx * (Ord(position) % 3) / 2, size.cy * (Ord(position) / 3) / 2};
}

}  // namespace

void TVUXMousePositioner::Describe(TClassBuilder<Self>& type) {
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(agCenter);
}

bool TVUXMousePositioner::ExecuteEnh(int x, int y) {
  const std::optional<TRect> target = GetTargetRect();
  if (!target) return false;
  const bool is_inside = TRect(TPoint(), target->Size()).Contains({x, y});
  const TPoint offset = is_inside ? TPoint(x, y) : OffsetOf(x == -1 ? position_ : agCenter, target->Size());
  SetCursorPos(target->left + offset.x, target->top + offset.y);
  return true;
}

}  // namespace vux
