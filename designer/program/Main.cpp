// The form designer.
//
//   designer [FORM]
//   designer --screenshots FOLDER NAME-OF-THE-LOOK

#include <designer/MainWindow.h>
#include <designer/Screenshots.h>
#include <vux/core/VUXStartup.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/windowing/Application.h>

#include <cstdio>

// The `try` spans the whole body, startup included. By the time the handler runs, the locals are
// already destroyed, so it can use no more than the exception; it reports to stderr and exits with
// 1.
int main(int argc, char** argv) try {
  using namespace vux;
  const std::vector<std::string> arguments(argv + 1, argv + argc);

  // A design package is loaded by adding its list at the end.
  const TStartup startup{PlatformInitializations(), CoreInitializations(), IdeInitializations(),
                         PackageInitializations()};
  Application().SetTitle(kIdeName);
  // Declared after `startup`, so that the window is destroyed while what was started is still
  // there.
  const TOwned window(Application().CreateForm<designer::TMainWindow>());
  window->Show();
  window->NewForm();

  // The switch needs both the folder and the look. This mode returns without entering the message
  // loop of Run.
  if (arguments.size() >= 3 && arguments[0] == "--screenshots") {
    designer::SaveScreenshots(*window, arguments[1], arguments[2]);
    return 0;
  }
  if (!arguments.empty()) Application().Attempt(nullptr, [&] { window->OpenForm(ExpandFileName(arguments[0])); });
  Application().Run();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "designer: %s\n", error.what());
  return 1;
}
