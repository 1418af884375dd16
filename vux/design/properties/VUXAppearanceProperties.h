#pragma once

#include <vux/core/appearance/VUX3DCaption.h>
#include <vux/core/appearance/VUXAlphaObject.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXBitmapEffectObject.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXDateTime.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/appearance/VUXGlyphTextLayout.h>
#include <vux/core/appearance/VUXGradient.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/appearance/VUXShadow.h>
#include <vux/core/appearance/VUXShapeFill.h>
#include <vux/core/appearance/VUXSimpleBevel.h>
#include <vux/core/appearance/VUXSmallBar.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/appearance/VUXTransparent.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/design/lists/VUXCPGetLists.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/graphics/Brush.h>
#include <vux/platform/graphics/Canvas.h>
#include <vux/platform/ide/GraphicProperties.h>

// The property editors of appearance objects, brushes, fonts, point and date lists, and pictured enumerations.

namespace vux {

/// How an appearance object's value column looks.
VUX_ENUM(TVUXValueLook, vlClassName, vlSummary, vlSummaryWhenSet);

/// Writes the object's summary text into the value column, which is filled first if there is an object or if asked.
inline void VUXDrawSummary(const TPropertyEditor& editor, TCanvas& canvas, const TRect& rect, bool is_filled_always) {
  const auto* object = editor.GetObjectValue<TVUXObject>();
  if (is_filled_always || object != nullptr) canvas.FillRect(rect);
  if (object != nullptr) canvas.TextOut(rect.left + 1, rect.top + 1, object->GetSetStr());
}

/// An appearance object, edited in its dialog on a copy that the property takes on OK, and property by property below.
template <class T, bool (*edit)(T&), TVUXValueLook look = TVUXValueLook::vlClassName>
class TVUXAppearanceProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override {
    return {TPropertyAttribute::paSubProperties, TPropertyAttribute::paDialog, TPropertyAttribute::paMultiSelect};
  }

  void Edit() override {
    const T* current = GetObjectValue<T>();
    if (current == nullptr) return;
    T copy;
    copy.Assign(*current);
    if (edit(copy)) SetObjectValue(&copy);
  }

  void PropDrawValue(TCanvas& canvas, const TRect& rect, bool selected) const override {
    if (look == TVUXValueLook::vlClassName) return TClassProperty::PropDrawValue(canvas, rect, selected);
    VUXDrawSummary(*this, canvas, rect, look == TVUXValueLook::vlSummary);
  }
};

/// Caption objects are edited with their text.
bool VUXCPGetVUXCaptionWithText(TVUXCaption& caption);

using TVUX3DProperty = TVUXAppearanceProperty<TVUX3DCaption, VUXCPGetFont3D, TVUXValueLook::vlSummary>;
using TVUXFxProperty = TVUXAppearanceProperty<TVUXFxCaption, VUXCPGetFontFx, TVUXValueLook::vlSummary>;
using TVUXBevelProperty = TVUXAppearanceProperty<TVUXBevel, VUXCPGetBevel, TVUXValueLook::vlSummary>;
using TVUXShadowProperty = TVUXAppearanceProperty<TVUXShadow, VUXCPGetShadow, TVUXValueLook::vlSummaryWhenSet>;
using TVUXShapeFillProperty = TVUXAppearanceProperty<TVUXShapeFill, VUXCPGetShapeFill, TVUXValueLook::vlSummaryWhenSet>;
using TVUXTextAndGlyphProperty = TVUXAppearanceProperty<TVUXGlyphTextLayout, VUXCPGetGlyphTextLayout>;
using TVUXButtonLayoutProperty = TVUXAppearanceProperty<TVUXButtonLayout, VUXCPGetButtonLayout>;
using TVUXCaptionProperty = TVUXAppearanceProperty<TVUXCaption, VUXCPGetVUXCaptionWithText>;
using TVUXSimpleBevelProperty = TVUXAppearanceProperty<TVUXSimpleBevel, VUXCPGetSimpleBevel>;
using TVUXSmallBarProperty = TVUXAppearanceProperty<TVUXSmallBar, VUXCPGetSmallBar>;
using TVUXTeethProperty = TVUXAppearanceProperty<TVUXTeeth, VUXCPGetTeeth>;
using TVUXTransparentProperty = TVUXAppearanceProperty<TVUXTransparent, VUXCPGetTransparent>;
using TVUXDateTimeProperty = TVUXAppearanceProperty<TVUXDateTime, VUXCPGetDateTime>;

/// Shows the fill itself, or the summary of a fill of style sfNone.
class TVUXFillObjectProperty : public TVUXAppearanceProperty<TVUXFillObject, VUXCPGetFillObject> {
 public:
  void PropDrawValue(TCanvas& canvas, const TRect& rect, bool selected) const override;
};

/// Shows the gradient itself.
class TVUXGradientProperty : public TVUXAppearanceProperty<TVUXGradient, VUXCPGetGradient> {
 public:
  void PropDrawValue(TCanvas& canvas, const TRect& rect, bool selected) const override;
};

/// Shows a swatch of colour and pattern.
class TVUXBrushProperty : public TVUXAppearanceProperty<TBrush, VUXCPGetBrush> {
 public:
  void PropDrawValue(TCanvas& canvas, const TRect& rect, bool selected) const override;
};

/// The preview of the LED dialog takes Transparent and Color from an LED label.
class TVUXLEDProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {paSubProperties, paDialog, paMultiSelect}; }
  void Edit() override;
};

/// Objects that have no dialog, only their summary and their properties.
template <class T>
class TVUXSummaryProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override {
    return {TPropertyAttribute::paSubProperties, TPropertyAttribute::paMultiSelect};
  }
  void PropDrawValue(TCanvas& canvas, const TRect& rect, bool) const override {
    VUXDrawSummary(*this, canvas, rect, true);
  }
};
using TVUXBitmapFXObjectProperty = TVUXSummaryProperty<TVUXBitmapEffectObject>;
using TVUXAlphaObjectProperty = TVUXSummaryProperty<TVUXAlphaObject>;

/// "{Arial, 8, ", a swatch of the colour, and its name and "}"; the font dialog.
class TVUXFontProperty : public TFontProperty {
 public:
  void PropDrawValue(TCanvas& canvas, const TRect& rect, bool selected) const override;
};

/// Lists that the dialog edits in place: the property only notes the change.
template <class T, bool (*edit)(T&)>
class TVUXInPlaceListProperty : public TClassProperty {
 public:
  TPropertyAttributes GetAttributes() const override { return {TPropertyAttribute::paDialog}; }
  void Edit() override {
    if (T* list = GetObjectValue<T>(); list != nullptr && edit(*list)) Designer().Modified();
  }
};

using TVUXPointListProperty = TVUXInPlaceListProperty<TVUXPointList, VUXCPGetPointList>;
/// The dates of a calendar's group of special dates. The package offers it without binding it.
using TVUXDateListProperty = TVUXInPlaceListProperty<TVUXDateList, VUXCPGetDateList>;

/// An enumerator with a picture of each value to pick from.
template <class E, std::optional<E> (*pick)(E)>
class TVUXPickedEnumProperty : public TEnumProperty {
 public:
  TPropertyAttributes GetAttributes() const override {
    return {TPropertyAttribute::paValueList, TPropertyAttribute::paDialog, TPropertyAttribute::paMultiSelect,
            TPropertyAttribute::paRevertable};
  }
  void Edit() override {
    if (const auto picked = pick(static_cast<E>(GetOrdValue()))) SetOrdValue(Ord(*picked));
  }
};
using TVUXBitmapStyleProperty = TVUXPickedEnumProperty<TVUXBitmapStyle, VUXCPPickBitmapStyle>;
using TVUXShapeProperty = TVUXPickedEnumProperty<TVUXShapeType, VUXCPPickShape>;

}  // namespace vux
