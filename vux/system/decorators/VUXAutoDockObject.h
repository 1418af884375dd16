#pragma once

#include <vux/core/base/VUXObject.h>
#include <vux/platform/runtime/Types.h>

namespace vux {

VUX_ENUM(TVUXAutoDockSide, adLeft, adTop, adBottom, adRight);
using TVUXAutoDockSides = TSet<TVUXAutoDockSide>;

/// How a form snaps to the edges of the screen.
class TVUXAutoDockObject : public TVUXObject {
  VUX_CLASS(TVUXAutoDockObject, TVUXObject);
  static void Describe(TClassBuilder<Self>& type);

 public:
  void Assign(const TPersistent& source) override;

  /// Snaps only when the move has ended.
  bool AfterMove() const { return rules_.after_move; }
  void SetAfterMove(bool value) { rules_.after_move = value; }
  bool Enabled() const { return rules_.enabled; }
  void SetEnabled(bool value) { rules_.enabled = value; }

  /// The edges that attract the form, and those that it can be pushed beyond.
  TVUXAutoDockSides Sides() const { return rules_.sides; }
  void SetSides(TVUXAutoDockSides value) { rules_.sides = value; }
  TVUXAutoDockSides MoveOut() const { return rules_.move_out; }
  void SetMoveOut(TVUXAutoDockSides value) { rules_.move_out = value; }

  /// How far each edge reaches.
  int Left() const { return rules_.left; }
  void SetLeft(int value) { rules_.left = value; }
  int Right() const { return rules_.right; }
  void SetRight(int value) { rules_.right = value; }
  int Top() const { return rules_.top; }
  void SetTop(int value) { rules_.top = value; }
  int Bottom() const { return rules_.bottom; }
  void SetBottom(int value) { rules_.bottom = value; }

  /// Where the top left corner of a form goes that is about to have the bounds `proposed`.
  TPoint SnapToScreenEdges(const TRect& proposed, TSize screen) const;

 private:
  static constexpr int kDefaultReach = 40;

  struct TRules {
    bool after_move = true;
    bool enabled = false;
    TVUXAutoDockSides sides = TVUXAutoDockSides::All();
    TVUXAutoDockSides move_out = TVUXAutoDockSides::All();
    int left = kDefaultReach;
    int right = kDefaultReach;
    int top = kDefaultReach;
    int bottom = kDefaultReach;
  };

  struct TEdge {
    TVUXAutoDockSide side;
    int reach;
  };

  int Snap(int start, int length, int screen, TEdge first, TEdge last) const;

  TRules rules_;
};

}  // namespace vux
