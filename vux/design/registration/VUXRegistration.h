#pragma once

// The registration routines of the package, in the order in which it runs them. Each page's routine puts its
// components on the palette and binds their component editors; it has a source file of its own, named after the page
// (RegisterEditPage in VUXRegEditPage.cpp), so that a new component changes the file of its page alone.

namespace vux::registration {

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
