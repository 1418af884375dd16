#pragma once

// The registration routines of the package, in the order in which it runs them. Each page's routine puts its
// components on the palette and binds their component editors.

namespace vux::registration {

void RegisterPropertyEditors();
void RegisterTextPropertyEditors();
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
