#include <vux/design/appearance/VUXAppearanceSamples.h>

#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXFillObject.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/appearance/VUXGradient.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/appearance/VUXShadow.h>
#include <vux/core/appearance/VUXSimpleBevel.h>
#include <vux/core/appearance/VUXSmallBar.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/appearance/VUXTransparent.h>
#include <vux/design/appearance/VUXGraphicLabelEditor.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/platform/graphics/Brush.h>
#include <vux/platform/ide/EditorRegistry.h>

namespace vux {
namespace {

/// A sample that edits a new `T` with `routine`.
template <class T>
TEditorSample OnNew(bool (*routine)(T&)) {
  return [routine] {
    T object;
    routine(object);
  };
}

}  // namespace

void RegisterAppearanceSamples() {
  RegisterEditorSample(OnNew(VUXCPGetBevel));
  RegisterEditorSample(OnNew(VUXCPGetBrush));
  RegisterEditorSample(OnNew(VUXCPGetButtonLayout));
  RegisterEditorSample(OnNew(VUXCPGetGlyphTextLayout));
  RegisterEditorSample(OnNew(VUXCPGetFontFx));
  RegisterEditorSample(OnNew(VUXCPGetGradient));
  RegisterEditorSample([] {
    TVUXLED led;
    VUXCPGetLED(led);
  });
  RegisterEditorSample(OnNew(VUXCPGetShadow));
  RegisterEditorSample(OnNew(VUXCPGetSimpleBevel));
  RegisterEditorSample(OnNew(VUXCPGetSmallBar));
  RegisterEditorSample(OnNew(VUXCPGetTeeth));
  RegisterEditorSample(OnNew(VUXCPGetTransparent));
  RegisterEditorSample(OnNew(VUXCPGetFont3D));
  RegisterEditorSample(OnNew(VUXCPGetFillObject));
  RegisterEditorSample([] {
    TVUXCaption caption;
    VUXCPGetVUXCaption(caption, true);
  });
  RegisterEditorSample([] {
    const auto button = CreateOwned<TVUX3DEffectButton>();
    VUXCPGetButtonFace3D(*button);
  });
  RegisterEditorSample([] {
    const auto label = CreateOwned<TVUXGraphicLabel>();
    label->SetCaption("Wexolan");
    const auto editor = CreateOwned<TVUXFormGraphicLabelEditor>();
    editor->SetValue(*label);
    editor->Execute();
  });
  RegisterEditorSample([] { VUXCPPickShape(TVUXShapeType::stStar); });
  RegisterEditorSample([] { VUXCPPickBitmapStyle(TVUXBitmapStyle::sbCenter); });
}

}  // namespace vux
