// The gallery against the palette: every component that the design package offers is shown on a gallery page.

#include <examples/gallery/GalleryForm.h>
#include <examples/gallery/Pages.h>
#include <gtest/gtest.h>
#include <tests/support/Modal.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/WinControl.h>

#include <set>
#include <string>

namespace vux::gallery {
namespace {

/// The classes of what `owner` owns and of what those own in turn, such as the components of a form on a page.
void CollectClasses(const TComponent& owner, std::set<std::string, std::less<>>& classes) {
  for (const TWeakRef<TComponent>& component : owner.Components()) {
    classes.emplace(component->ClassName());
    CollectClasses(*component, classes);
  }
}

/// The classes of the forms that the page's dialog buttons open, each closed again once it is up.
void CollectDialogClasses(TPage& page, std::set<std::string, std::less<>>& classes) {
  for (const std::string& name : page.DialogNames()) {
    const test::TModalAnswer answer([&](HWND window) {
      if (const TWinControl* dialog = FindControl(window)) CollectClasses(*dialog, classes);
      PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    page.Get<TControl>(name + "Button").Click();
  }
}

/// The classes of every page's components and of its dialogs, each page made as the gallery makes it when it is
/// chosen.
std::set<std::string, std::less<>> ShownClasses() {
  std::set<std::string, std::less<>> classes;
  const TOwned<TGalleryForm> gallery{Application().CreateForm<TGalleryForm>()};
  gallery->Show();
  for (int index = 0; index < std::ssize(Pages()); ++index) {
    gallery->ShowPage(index);
    CollectClasses(*gallery->Page(), classes);
    CollectDialogClasses(*gallery->Page(), classes);
  }
  return classes;
}

TEST(GalleryAndPalette, EveryComponentOfThePaletteIsShownOnAPage) {
  const auto shown = ShownClasses();
  const TStartup package{IdeInitializations(), PackageInitializations()};
  std::string missing;
  int offered = 0;
  for (const TPalettePage& page : PalettePages()) {
    if (!page.name.starts_with("VUX ")) continue;  // the designer's own page of stock controls
    for (const TPaletteEntry& entry : page.entries) {
      ++offered;
      if (!shown.contains(entry.type.Name())) missing += std::string(entry.type.Name()) + " (" + page.name + ") ";
    }
  }
  EXPECT_GT(offered, 0);
  EXPECT_EQ(missing, "") << "no gallery page shows these components of the palette";
}

}  // namespace
}  // namespace vux::gallery
