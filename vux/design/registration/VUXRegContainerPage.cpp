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
namespace {

#include <vux/design/registration/icons/BitmapList.xpm>
#include <vux/design/registration/icons/ContainerCtrl.xpm>
#include <vux/design/registration/icons/ImageList.xpm>
#include <vux/design/registration/icons/ImageListConnector.xpm>
#include <vux/design/registration/icons/StringList.xpm>
#include <vux/design/registration/icons/WaveList.xpm>

}  // namespace

void RegisterContainerPage() {
  RegisterComponents(CTRL_CONTAINER, {{TClass::Of<TVUXContainerCtrl>(), kContainerCtrlIcon},
                                      {TClass::Of<TVUXBitmapList>(), kBitmapListIcon},
                                      {TClass::Of<TVUXImageList>(), kImageListIcon},
                                      {TClass::Of<TVUXImageListConnector>(), kImageListConnectorIcon},
                                      {TClass::Of<TVUXStringList>(), kStringListIcon},
                                      {TClass::Of<TVUXWaveList>(), kWaveListIcon}});
  RegisterComponentEditor<TVUXContainerCtrl, TVUXContainerComponentEditor>();
  RegisterComponentEditor<TVUXImageList, TVUXImageListEditor>();
  RegisterComponentEditor<TVUXBitmapList, TVUXBitmapListEditor>();
  RegisterComponentEditor<TVUXGraphicList, TVUXGraphicListEditor>();
  RegisterComponentEditor<TVUXStringList, TVUXStringListEditor>();
  RegisterComponentEditor<TVUXWaveList, TVUXWaveListEditor>();
}

}  // namespace vux::registration
