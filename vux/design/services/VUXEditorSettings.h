#pragma once

#include <vux/platform/runtime/Enum.h>

#include <string>

namespace vux {

inline constexpr char WEXOLAN_VERSION[] = "Wexolan 6.0";
inline constexpr char kOwnerNotice[] = "Copyright (c) VUX Quorvantel";

/// The version, and in parentheses the development environment that hosts the editors.
std::string WEXOLAN_VERSIONNAME();

/// The key of the editors' own settings. Open it with a TRegIniFile, for one read or write at a time.
inline std::string WEXOLAN_REGISTRYPATH() { return R"(SOFTWARE\VUX Quorvantel\Wexolan\6.X)"; }

/// The property editors that serve the components of other libraries too, unless the user switches them off.
VUX_ENUM(TVUXGlobalEditor, geBrush, geCaption, geHint, geStrings, geString);

/// The switch word has a bit for each TVUXGlobalEditor. All are on until one is stored; other bits mean nothing.
int VUXReadEditorSwitches();
void VUXWriteEditorSwitches(int switches);

inline TSet<TVUXGlobalEditor> VUXEnabledGlobalEditors() {
  using TEditors = TSet<TVUXGlobalEditor>;
  return TEditors::FromBits(static_cast<unsigned>(VUXReadEditorSwitches())) * TEditors::All();
}

}  // namespace vux
