/*
 * Draws a bevelled, captioned container and keeps its children clear of the frame.
 * AdjustClientRect and Paint both take the outer bevel, the margin and the inner bevel off the
 * client area, so a change to one must be matched in the other. The setters act only when the
 * stored value really changes, and then repaint, realign or rebuild the window, whichever the
 * value calls for. TPanel adds no behaviour here and just publishes properties.
 */
#include <vux/platform/stock/ControlBorder.h>
#include <vux/platform/stock/Panel.h>

#include <uxtheme.h>

#include <algorithm>

namespace vux {

using enum TBevelCut;

// The defaults for the bevels and the color repeat what the constructor sets, so change both
// places together.
void TCustomPanel::Describe(TClassBuilder<Self>& type) {
  type.Declare("Alignment", &Self::Alignment, &Self::SetAlignment).Default(TAlignment::taCenter);
  type.Declare("BevelInner").Default(bvNone);
  type.Declare("BevelOuter").Default(bvRaised);
  type.Declare("BorderStyle", &Self::BorderStyle, &Self::SetBorderStyle).Default(TBorderStyle::bsNone);
  type.Declare("BorderWidth", &Self::BorderWidth, &Self::SetBorderWidth).Default(0);
  type.Declare("Color").Default(clBtnFace);
  type.Declare("ParentColor").Default(false);
}

TCustomPanel::TCustomPanel() {
  IncludeStyle({csAcceptsControls, csOpaque, csReplicatable});
  SetSize(185, 41);
  SetBevelInner(bvNone);
  SetBevelOuter(bvRaised);
  SetColor(clBtnFace);
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (StoreIfChanged(alignment_, value)) Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  // The border is part of the window style that CreateParams builds, so a new one needs a new
  // window.
  if (StoreIfChanged(border_style_, value)) RecreateWnd();
}

void TCustomPanel::SetBorderWidth(int value) {
  // A negative width counts as 0. The message leads to Dispatch, which repaints and realigns.
  if (StoreIfChanged(margin_, std::max(value, 0))) Perform(CM_BORDERCHANGED);
}

void TCustomPanel::AdjustClientRect(TRect& rect) {
  Base::AdjustClientRect(rect);
  // With BevelWidth 1, a margin of 4, a raised outer bevel and no inner one, the inset is 1 + 4 +
  // 0 = 5 on each side.
  const int inset = WidthOf(BevelOuter()) + margin_ + WidthOf(BevelInner());
  rect = rect.Inflated(-inset, -inset);
}

void TCustomPanel::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  AddBorderStyle(params, border_style_, Ctl3D());
  // The caption is placed by the size of the whole panel, so resizing must repaint everything and
  // not just the uncovered strip.
  params.WindowClass.style |= CS_HREDRAW | CS_VREDRAW;
}

void TCustomPanel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_BORDERCHANGED:
      Base::Dispatch(message);
      Invalidate();
      return Realign();
    case CM_CTL3DCHANGED:
      // Ctl3D matters to the window only through AddBorderStyle, so a panel without a border is
      // spared the rebuild.
      if (border_style_ == TBorderStyle::bsSingle) RecreateWnd();
      break;
    case CM_TEXTCHANGED:
      Invalidate();
      break;
  }
  Base::Dispatch(message);
}

// Draws one ring per pixel of bevel width and leaves in rect what lies inside the bevel, ready for
// the next step of Paint. bvSpace takes up its width without drawing.
void TCustomPanel::PaintBevel(TRect& rect, TBevelCut bevel) {
  const UINT edge = bevel == bvLowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER;
  for (int ring = 0; ring < WidthOf(bevel) && !rect.IsEmpty(); ++ring) {
    if (bevel != bvSpace) DrawEdge(Canvas().Handle(), &rect, edge, BF_RECT);
    rect = rect.Inflated(-1, -1);
  }
}

void TCustomPanel::Paint() {
  TCanvas& canvas = Canvas();
  TRect rect = ClientRect();
  if (!ParentBackground() || !IsAppThemed()) canvas.FillRect(rect, Color());
  PaintBevel(rect, BevelOuter());
  rect = rect.Inflated(-margin_, -margin_);
  PaintBevel(rect, BevelInner());

  canvas.SetFont(Font());
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  const UINT flags = DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER | DrawTextFlagOf(alignment_);
  canvas.DrawText(Caption(), rect, DrawTextBiDiModeFlags(flags));
}

void TPanel::Describe(TClassBuilder<Self>& type) {
  type.Publish(kLayoutProperties);
  type.Publish({"Alignment", "AutoSize", "BevelInner", "BevelOuter", "BevelWidth"});
  type.Publish(kBiDiProperties);
  type.Publish({"BorderWidth", "BorderStyle", "Caption"});
  type.Publish(kColorProperties);
  type.Publish(kCtl3DProperties);
  type.Publish({"UseDockManager", "DockSite"});
  type.Publish(kDragProperties);
  type.Publish({"Enabled", "ParentBackground"});
  type.Publish(kFontProperties);
  type.Publish(kHintProperties);
  type.Publish("PopupMenu");
  type.Publish(kTabProperties);
  type.Publish({"Visible", "OnContextPopup"});
  type.Publish(kClickEvents);
  type.Publish(kDockEvents);
  type.Publish(kDockSiteEvents);
  type.Publish(kDragEvents);
  type.Publish(kFocusEvents);
  type.Publish(kMouseEvents);
  type.Publish(kResizeEvents);
}

}  // namespace vux
