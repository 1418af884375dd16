#include <vux/design/registration/VUXRegistration.h>

#include <vux/core/containers/VUXBitmapList.h>
#include <vux/core/containers/VUXContainerCtrl.h>
#include <vux/core/containers/VUXGraphicList.h>
#include <vux/core/containers/VUXImageList.h>
#include <vux/core/containers/VUXImageListConnector.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/core/containers/VUXWaveList.h>
#include <vux/design/components/VUXSystemEditors.h>
#include <vux/design/registration/VUXPages.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>

namespace vux::registration {
void RegisterContainerPage() {
  RegisterPage<TVUXContainerCtrl, TVUXBitmapList, TVUXImageList, TVUXImageListConnector, TVUXStringList, TVUXWaveList>(
      CTRL_CONTAINER);
  RegisterComponentEditors<
      TEditorOf<TVUXContainerCtrl, TVUXContainerComponentEditor>, TEditorOf<TVUXImageList, TVUXImageListEditor>,
      TEditorOf<TVUXBitmapList, TVUXBitmapListEditor>, TEditorOf<TVUXGraphicList, TVUXGraphicListEditor>,
      TEditorOf<TVUXStringList, TVUXStringListEditor>, TEditorOf<TVUXWaveList, TVUXWaveListEditor>>();
}

}  // namespace vux::registration
