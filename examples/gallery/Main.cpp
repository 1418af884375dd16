// The gallery of all components.
//
//   gallery
//   gallery --screenshots FOLDER NAME-OF-THE-LOOK [TITLE...]
//   gallery --components FOLDER NAME-OF-THE-LOOK [TITLE...]      each component alone, as the documents show it

#include <examples/gallery/GalleryForm.h>
#include <examples/gallery/Screenshots.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>

#include <cstdio>

// An exception from anywhere in the body, startup included, ends here as a message on stderr and
// exit code 1.
int main(int argc, char** argv) try {
  using namespace vux;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Either switch counts only with a folder and a look after it; otherwise the gallery opens as
  // usual.
  const bool wants_pages = arguments.size() >= 3 && arguments[0] == "--screenshots";
  const bool wants_components = arguments.size() >= 3 && arguments[0] == "--components";

  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  Application().SetTitle("Wexolan Gallery");
  auto& form = *Application().CreateForm<gallery::TGalleryForm>();
  if (wants_pages || wants_components) {
    // Both modes are certain to have three arguments, so `subspan(3)` is valid. It is empty when
    // no titles are given.
    gallery::SaveScreenshots(form, arguments[1], arguments[2], std::span(arguments).subspan(3),
                             wants_components ? gallery::TShots::kComponents : gallery::TShots::kPages);
  } else {
    // The navigator starts at -1, so choosing 0 is a change and raises its OnChange.
    form.ShowPage(0);
    Application().Run();
  }
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "gallery: %s\n", error.what());
  return 1;
}
