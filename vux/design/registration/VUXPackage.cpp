#include <vux/design/registration/VUXPackage.h>

#include <vux/design/appearance/VUXAppearanceSamples.h>
#include <vux/design/components/VUXComponentSamples.h>
#include <vux/design/images/VUXImageSamples.h>
#include <vux/design/lists/VUXListEditorSamples.h>
#include <vux/design/registration/VUXRegistration.h>
#include <vux/design/texts/VUXTextSamples.h>

namespace vux {
namespace {

using namespace registration;

// The designer's end forgets pages, editors and categories, so no step needs undoing here.
constexpr TInitialization kInitializations[] = {
    {RegisterStreamedClasses, nullptr},  {RegisterPropertyEditors, nullptr},   {RegisterStandardPage, nullptr},
    {RegisterEditPage, nullptr},         {RegisterExtendedPage, nullptr},      {RegisterDialogPage, nullptr},
    {RegisterSystemPage, nullptr},       {RegisterMultimediaPage, nullptr},    {RegisterFormPage, nullptr},
    {RegisterContainerPage, nullptr},    {RegisterShellPage, nullptr},         {RegisterListPage, nullptr},
    {RegisterGlobalEditors, nullptr},    {RegisterAppearanceSamples, nullptr}, {RegisterImageSamples, nullptr},
    {RegisterComponentSamples, nullptr}, {RegisterTextSamples, nullptr},       {RegisterListEditorSamples, nullptr},
};

}  // namespace

TInitializations PackageInitializations() { return kInitializations; }

}  // namespace vux
