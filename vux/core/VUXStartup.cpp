#include <vux/core/VUXStartup.h>

#include <vux/core/application/VUXApplication.h>
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/core/sysinfo/VUXSystemVersion.h>
#include <vux/core/themes/VUXXPStyles.h>
#include <vux/core/themes/VUXXPThemeManager.h>
#include <vux/platform/windowing/Application.h>

namespace vux {

namespace {

/// The platform would free its forms only after the services that their components use have ended.
void FreeForms() { Application().DestroyComponents(); }

// A step may use those above it. They are undone from the bottom up, so FreeForms stays last.
constexpr TInitialization kInitializations[] = {
    {InitializeSystemVersion, nullptr},
    {InitializeTextMeasuring, FinalizeTextMeasuring},
    {InitializeXPStyles, FinalizeXPStyles},
    {InitializeGlobalContainer, FinalizeGlobalContainer},
    {InitializeXPThemeManager, FinalizeXPThemeManager},
    {InitializeVUXApplication, FinalizeVUXApplication},
    {nullptr, FreeForms},
};

}  // namespace

TInitializations CoreInitializations() { return kInitializations; }

}  // namespace vux
