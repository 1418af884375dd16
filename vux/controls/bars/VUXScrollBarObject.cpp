/*
 * Holds a bar's settings without a bar, and hands them over in one go. Changes of the fill and the
 * bevel are forwarded as changes of this object. Assign copies from another settings object, and
 * AssignToScrollBar pushes the values through the bar's public setters, so later changes here
 * reach the bar only with another call.
 */
#include <vux/controls/bars/VUXScrollBarObject.h>
#include <vux/core/base/VUXPartDefaults.h>

namespace vux {

// The defaults repeat the initializers of TSettings and cursor_, and have to change together with
// them.
void TVUXScrollBarObject::Describe(TClassBuilder<Self>& type) {
  type.Publish("Back", &Self::Back);
  type.Publish("Bevel", &Self::Bevel);
  type.Publish("AllowMousePos", &Self::AllowMousePos, &Self::SetAllowMousePos).Default(true);
  type.Publish("Transparent", &Self::Transparent, &Self::SetTransparent).Default(false);
  type.Publish("Ctl3D", &Self::Ctl3D, &Self::SetCtl3D).Default(true);
  type.Publish("ParentCtl3D", &Self::ParentCtl3D, &Self::SetParentCtl3D).Default(true);
  type.Publish("ButtonWidth", &Self::ButtonWidth, &Self::SetButtonWidth).Default(16);
  type.Publish("LargeChange", &Self::LargeChange, &Self::SetLargeChange).Default(10);
  type.Publish("SmallChange", &Self::SmallChange, &Self::SetSmallChange).Default(1);
  type.Publish("Cursor", &Self::Cursor, &Self::SetCursor).Default(crDefault);
  type.Publish("Color", &Self::Color, &Self::SetColor).Default(clBtnFace);
  type.Publish("ThumbColor", &Self::ThumbColor, &Self::SetThumbColor).Default(clBtnFace);
  type.Publish("BackStyle", &Self::BackStyle, &Self::SetBackStyle).Default(TVUXBackStyle::bsDefault);
  type.Publish("OnChange", &Self::OnChange);
}

TVUXScrollBarObject::TVUXScrollBarObject() {
  back_.SetStyle(TVUXFillStyle::sfBrush);
  back_.Brush().SetColor(clBlue);
  bevel_.SetMode(TVUXBevelMode::bmStandard);
  bevel_.SetStandardStyle(TVUXBorderStyle::lsSingleLowered);
  // Connected last, so that the initial styles above are not forwarded.
  ForwardChangesOf(back_, bevel_);
}

void TVUXScrollBarObject::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  VUXKeepPartDefault(filer, "Back.Style", back_.Style(), TVUXFillStyle::sfNone);
  VUXKeepPartDefault(filer, "Back.Brush.Color", back_.Brush().Color(), clWhite);
}

void TVUXScrollBarObject::Assign(const TPersistent& source) {
  const auto* other = dynamic_cast<const TVUXScrollBarObject*>(&source);
  // A source of another class is left to the base class.
  if (other == nullptr) return Base::Assign(source);
  // First, so that the notifications of the two parts find the rest in place.
  settings_ = other->settings_;
  back_.Assign(other->back_);
  bevel_.Assign(other->bevel_);
}

// Several of these setters lay the bar out or repaint it on their own. The bar keeps copies of the
// fill and the bevel, so it does not depend on this object afterwards.
void TVUXScrollBarObject::AssignToScrollBar(TVUXScrollBar& bar) const {
  bar.SetBack(back_);
  bar.SetBevel(bevel_);
  bar.SetTransparent(Transparent());
  bar.SetCtl3D(Ctl3D());
  bar.SetParentCtl3D(ParentCtl3D());
  bar.SetButtonWidth(ButtonWidth());
  bar.SetSmallChange(SmallChange());
  bar.SetLargeChange(LargeChange());
  bar.SetAllowMousePos(AllowMousePos());
  bar.SetBackStyle(BackStyle());
  bar.SetColor(Color());
  bar.SetThumbColor(ThumbColor());
}

}  // namespace vux
