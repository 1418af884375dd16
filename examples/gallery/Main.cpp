// The gallery of all components.
//
//   gallery
//   gallery --screenshots FOLDER NAME-OF-THE-LOOK [TITLE...]

#include <examples/gallery/GalleryForm.h>
#include <examples/gallery/Screenshots.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>

#include <cstdio>

int main(int argc, char** argv) try {
  using namespace vux;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool wants_screenshots = arguments.size() >= 3 && arguments[0] == "--screenshots";

  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  Application().SetTitle("Wexolan Gallery");
  auto& form = *Application().CreateForm<gallery::TGalleryForm>();
  if (wants_screenshots) {
    gallery::SaveScreenshots(form, arguments[1], arguments[2], std::span(arguments).subspan(3));
  } else {
    form.ShowPage(0);
    Application().Run();
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "gallery: %s\n", error.what());
  return 1;
}
