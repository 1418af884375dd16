/*
 * Hands the library's core classes to the class registry, in one function that holds nothing but
 * the lists. The classes are template arguments, so each must be declared by a header included
 * here, directly or through another one. A new class is registered only when its name is added to
 * a list.
 */
#include <vux/core/CoreClasses.h>

#include <vux/core/appearance/VUXBevel.h>
#include <vux/core/appearance/VUXBitmapEffectObject.h>
#include <vux/core/appearance/VUXButtonLayout.h>
#include <vux/core/appearance/VUXCaption.h>
#include <vux/core/appearance/VUXDateTime.h>
#include <vux/core/appearance/VUXFxCaption.h>
#include <vux/core/appearance/VUXGradient.h>
#include <vux/core/appearance/VUXLED.h>
#include <vux/core/appearance/VUXPointList.h>
#include <vux/core/appearance/VUXShape.h>
#include <vux/core/appearance/VUXSmallBar.h>
#include <vux/core/appearance/VUXTeeth.h>
#include <vux/core/appearance/VUXTransparent.h>
#include <vux/core/base/VUXComponent.h>
#include <vux/core/buffers/VUXDateList.h>
#include <vux/core/buffers/VUXDynLIFOBuffer.h>
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/core/containers/VUXGenericList.h>
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/core/containers/VUXImageListConnector.h>
#include <vux/core/regions/VUXFormShape.h>
#include <vux/core/sound/VUXWaveComp.h>
#include <vux/core/storage/VUXIniCtrl.h>
#include <vux/core/timers/VUXHiTimer.h>
#include <vux/core/timers/VUXTimerPool.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux {

void RegisterCoreClasses() {
  // One RegisterClasses line for each class or small family.
  RegisterClasses<TVUXTimerPool, TVUXHiTimer>();
  RegisterClasses<TVUXIniCtrl>();
  RegisterClasses<TVUXBitmapList, TVUXImageList, TVUXImageListConnector, TVUXGraphicList>();
  RegisterClasses<TVUXStringList, TVUXGenericList, TVUXWaveList, TVUXContainerCtrl, TVUXWaveComp>();
  // Neither class has a header of its own name above; their declarations arrive through the
  // others.
  RegisterClasses<TVUXContainer, TVUXWave>();
  // These are the items of the bitmap, image, string, generic and wave lists registered above. A
  // list and its item are separate classes, and naming one does not register the other.
  RegisterClasses<TVUXBitmapListItem, TVUXImageListItem, TVUXStringListItem, TVUXGenericListItem, TVUXWaveListItem>();
  RegisterClasses<TVUXComponent, TVUXDynLIFOBuffer, TVUXDateList>();
  RegisterClasses<TVUXGradient>();
  RegisterClasses<TVUXCaption, TVUXDateTime, TVUXLED>();
  RegisterClasses<TVUXRegionMask, TVUXRgnShadow, TVUXRegionBorder, TVUXRegion, TVUXBorderRegion, TVUXFormShape>();
  // TVUXFillObject and TVUXAlphaObject also come in through other headers, so removing an include
  // that looks unused can break this line.
  RegisterClasses<TVUXBevel, TVUXShapeFill, TVUXFillObject, TVUXAlphaObject, TVUXBitmapEffectObject>();
  RegisterClasses<TVUXSimpleBevel, TVUXShadow, TVUXShape, TVUXTeeth, TVUXTransparent, TVUXSmallBar, TVUXPointList>();
  RegisterClasses<TVUX3DCaption, TVUXFxCaption, TVUXGlyphTextLayout, TVUXButtonLayout>();
}

}  // namespace vux
