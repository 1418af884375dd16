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
namespace {

#include <vux/design/registration/icons/3DEffectButton.xpm>
#include <vux/design/registration/icons/AniCtrl.xpm>
#include <vux/design/registration/icons/GraphicLabel.xpm>
#include <vux/design/registration/icons/HiTimer.xpm>
#include <vux/design/registration/icons/LabelFill.xpm>
#include <vux/design/registration/icons/MMButton.xpm>
#include <vux/design/registration/icons/RepeatedShape.xpm>
#include <vux/design/registration/icons/ScrollText.xpm>
#include <vux/design/registration/icons/ShapeButton.xpm>
#include <vux/design/registration/icons/ShapeControl.xpm>
#include <vux/design/registration/icons/WaveComp.xpm>

}  // namespace

void RegisterMultimediaPage() {
  RegisterComponents(CTRL_MULTIMEDIA, {{TClass::Of<TVUXLabelFill>(), kLabelFillIcon},
                                       {TClass::Of<TVUXGraphicLabel>(), kGraphicLabelIcon},
                                       {TClass::Of<TVUXScrollText>(), kScrollTextIcon},
                                       {TClass::Of<TVUXMMButton>(), kMMButtonIcon},
                                       {TClass::Of<TVUXShapeButton>(), kShapeButtonIcon},
                                       {TClass::Of<TVUX3DEffectButton>(), k3DEffectButtonIcon},
                                       {TClass::Of<TVUXHiTimer>(), kHiTimerIcon},
                                       {TClass::Of<TVUXWaveComp>(), kWaveCompIcon},
                                       {TClass::Of<TVUXShapeControl>(), kShapeControlIcon},
                                       {TClass::Of<TVUXRepeatedShape>(), kRepeatedShapeIcon},
                                       {TClass::Of<TVUXAniCtrl>(), kAniCtrlIcon}});
  RegisterComponentEditor<TVUXCustomLabelFill, TVUXLabelFillComponentEditor>();
  RegisterComponentEditor<TVUXGraphicLabel, TVUXGraphicLabelComponentEditor>();
  RegisterComponentEditor<TVUXBaseShape, TVUXCustomShapeComponentEditor>();
  RegisterComponentEditor<TVUXWaveComp, TVUXWaveEditor>();
  RegisterComponentEditor<TVUXScrollText, TVUXScrollTextComponentEditor>();
}

}  // namespace vux::registration
