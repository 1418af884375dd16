#include <vux/design/registration/VUXRegistration.h>

#include <vux/controls/animation/VUXAniCtrl.h>
#include <vux/controls/animation/VUXScrollText.h>
#include <vux/controls/buttons/VUX3DEffectButton.h>
#include <vux/controls/buttons/VUXMMButton.h>
#include <vux/controls/buttons/VUXShapeButton.h>
#include <vux/controls/labels/VUXCustomLabelFill.h>
#include <vux/controls/labels/VUXGraphicLabel.h>
#include <vux/controls/labels/VUXLabelFill.h>
#include <vux/controls/shapes/VUXBaseShape.h>
#include <vux/controls/shapes/VUXRepeatedShape.h>
#include <vux/controls/shapes/VUXShapeControl.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/core/timers/VUXHiTimer.h>
#include <vux/design/components/VUXExtendedEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux::registration {
void RegisterMultimediaPage() {
  RegisterPage<TVUXLabelFill, TVUXGraphicLabel, TVUXScrollText, TVUXMMButton, TVUXShapeButton, TVUX3DEffectButton,
               TVUXHiTimer, TVUXWaveComp, TVUXShapeControl, TVUXRepeatedShape, TVUXAniCtrl>(CTRL_MULTIMEDIA);
  RegisterComponentEditors<TEditorOf<TVUXCustomLabelFill, TVUXLabelFillComponentEditor>,
                           TEditorOf<TVUXGraphicLabel, TVUXGraphicLabelComponentEditor>,
                           TEditorOf<TVUXBaseShape, TVUXCustomShapeComponentEditor>,
                           TEditorOf<TVUXWaveComp, TVUXWaveEditor>,
                           TEditorOf<TVUXScrollText, TVUXScrollTextComponentEditor>>();
}

}  // namespace vux::registration
