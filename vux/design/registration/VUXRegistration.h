#pragma once

// The registration routines of the package, in the order in which it runs them. Each page's routine puts its
// components on the palette and binds their component editors; it has a source file of its own, named after the page
// (RegisterEditPage in VUXRegEditPage.cpp), so that a new component changes the file of its page alone, besides its
// picture: icons/NAME.xpm, whose array is kNAMEIcon, is the palette's picture of TVUXNAME.

#include <vux/platform/ide/ComponentPalette.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/ClassRegistry.h>

#include <span>
#include <string_view>

namespace vux::registration {

/// The picture in the icons folder that bears the name of the class without its "TVUX"; empty where there is none.
std::span<const char* const> PaletteIcon(std::string_view class_name);

/// Puts the components on the page in this order, each with its picture.
template <class... Components>
void RegisterPage(std::string_view page) {
  RegisterComponents(page, {TPaletteEntry{TClass::Of<Components>(), PaletteIcon(TClass::Of<Components>().Name())}...});
}

/// A component class and the editor that serves it and those of its descendants that have none of their own.
template <std::derived_from<TComponent> Component, std::derived_from<TComponentEditor> Editor>
struct TEditorOf {
  static void Register() { RegisterComponentEditor<Component, Editor>(); }
};

/// Binds each editor in this order, so that of two for one class the later holds.
template <class... Editors>
void RegisterComponentEditors() {
  (Editors::Register(), ...);
}

/// The categories of properties, and the editors bound to a type or to one property.
void RegisterPropertyEditors();
/// The editors that replace the designer's own for common types, as the editor settings switch them.
void RegisterGlobalEditors();

void RegisterStandardPage();
void RegisterEditPage();
void RegisterExtendedPage();
void RegisterDialogPage();
void RegisterSystemPage();
void RegisterMultimediaPage();
void RegisterFormPage();
void RegisterContainerPage();
void RegisterShellPage();
void RegisterListPage();

/// What the form reader must know although no page offers it.
void RegisterStreamedClasses();

}  // namespace vux::registration
