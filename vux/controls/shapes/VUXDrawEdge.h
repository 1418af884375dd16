#pragma once

#include <vux/controls/base/VUXControl.h>
#include <vux/core/base/VUXFrameStyles.h>

namespace vux {

/// The corner in which a diagonal ends.
VUX_ENUM(TVUXDiagonalStyle, dsEndBottomLeft, dsEndBottomRight, dsEndTopLeft, dsEndTopRight);

/// EdgeStyle on the FrameSides, EdgeStyle along a diagonal, or StandardStyle all round.
VUX_ENUM(TVUXDrawEdgeStyle, esEdge, esDiagonal, esStandard);

/// Draws an edge of the system, straight or diagonal, or one of the ready-made borders.
class TVUXDrawEdge : public TVUXControl {
  VUX_CLASS(TVUXDrawEdge, TVUXControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXDrawEdge();

  TVUXDrawEdgeStyle Style() const { return style_; }
  void SetStyle(TVUXDrawEdgeStyle value) { StoreAndNotify(style_, value); }
  TVUXEdgeStyle EdgeStyle() const { return edge_style_; }
  void SetEdgeStyle(TVUXEdgeStyle value) { StoreAndNotify(edge_style_, value); }
  TVUXFrameSides FrameSides() const { return frame_sides_; }
  void SetFrameSides(TVUXFrameSides value) { StoreAndNotify(frame_sides_, value); }
  TVUXDiagonalStyle DiagonalStyle() const { return diagonal_style_; }
  void SetDiagonalStyle(TVUXDiagonalStyle value) { StoreAndNotify(diagonal_style_, value); }
  TVUXBorderStyle StandardStyle() const { return standard_style_; }
  void SetStandardStyle(TVUXBorderStyle value) { StoreAndNotify(standard_style_, value); }

  /// Fills the inside with the button colour.
  bool Filled() const { return filled_; }
  void SetFilled(bool value) { StoreAndNotify(filled_, value); }
  bool Soft() const { return soft_; }
  void SetSoft(bool value) { StoreAndNotify(soft_, value); }

 protected:
  void Paint() override;

 private:
  TVUXFrameSides frame_sides_ = TVUXFrameSides::All();
  TVUXDrawEdgeStyle style_ = TVUXDrawEdgeStyle::esEdge;
  TVUXEdgeStyle edge_style_ = TVUXEdgeStyle::etEtched;
  TVUXDiagonalStyle diagonal_style_ = TVUXDiagonalStyle::dsEndBottomLeft;
  TVUXBorderStyle standard_style_ = TVUXBorderStyle::lsSingleLowered;
  bool filled_ = false;
  bool soft_ = false;
};

}  // namespace vux
