/*
 * Paints a border at each repaint, through the Windows DrawEdge call or, for esStandard, through
 * VUXDrawStdFrame. Paint merges the stored properties into one set of BF_ flags, so a property
 * that the current style does not use has no effect.
 */
#include <vux/controls/shapes/VUXDrawEdge.h>

#include <vux/core/drawing/VUXEdgeFlags.h>
#include <vux/core/drawing/VUXFrames.h>

namespace vux {
namespace {

using enum TVUXDrawEdgeStyle;

// Indexed by TVUXDiagonalStyle, so the entries must keep the order of its enumerators.
constexpr TEnumArray<TVUXDiagonalStyle, UINT> kDiagonalFlags = {BF_DIAGONAL_ENDBOTTOMLEFT, BF_DIAGONAL_ENDBOTTOMRIGHT,
                                                                BF_DIAGONAL_ENDTOPLEFT, BF_DIAGONAL_ENDTOPRIGHT};

}  // namespace

void TVUXDrawEdge::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish(kLayoutProperties);
  type.Publish("DiagonalStyle", &Self::DiagonalStyle, &Self::SetDiagonalStyle)
      .Default(TVUXDiagonalStyle::dsEndBottomLeft);
  type.Publish("EdgeStyle", &Self::EdgeStyle, &Self::SetEdgeStyle).Default(TVUXEdgeStyle::etEtched);
  type.Publish("Enabled");
  type.Publish("Filled", &Self::Filled, &Self::SetFilled).Default(false);
  type.Publish("FrameSides", &Self::FrameSides, &Self::SetFrameSides).Default(TVUXFrameSides::All());
  type.Publish(kHintProperties);
  type.Publish("Soft", &Self::Soft, &Self::SetSoft).Default(false);
  type.Publish("StandardStyle", &Self::StandardStyle, &Self::SetStandardStyle)
      .Default(TVUXBorderStyle::lsSingleLowered);
  type.Publish("Style", &Self::Style, &Self::SetStyle).Default(esEdge);
  type.Publish("Visible");
}

TVUXDrawEdge::TVUXDrawEdge() {
  IncludeStyle({csReplicatable});
  SetSize(40, 40);
}

void TVUXDrawEdge::Paint() {
  TRect rect = ClientRect();
  // Soft and Filled count in all three styles, so their bits are worked out before the style is
  // looked at.
  const UINT flags = (soft_ ? BF_SOFT : 0) | (filled_ ? BF_MIDDLE : 0);
  if (style_ == esStandard) return VUXDrawStdFrame(Canvas(), rect, standard_style_, flags);
  // The diagonal flags reuse the bits of the straight sides, so a diagonal replaces FrameSides and
  // is not combined with it.
  const UINT place = style_ == esDiagonal ? kDiagonalFlags[diagonal_style_] : VUXSideFlags(frame_sides_);
  DrawEdge(Canvas().Handle(), &rect, kVUXEdgeKinds[edge_style_], flags | place);
}

}  // namespace vux
