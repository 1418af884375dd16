#pragma once

#include <tests/design/appearance/EditorTest.h>
#include <vux/design/services/VUXEditorSettings.h>

namespace vux::test {

/// A fixture that starts with no editor settings stored, and leaves none behind.
class TEditorSettingsTest : public TFormTest {
 protected:
  TEditorSettingsTest() { Erase(); }
  ~TEditorSettingsTest() override { Erase(); }

  static void Erase() { RegDeleteTreeA(HKEY_CURRENT_USER, WEXOLAN_REGISTRYPATH().c_str()); }
};

}  // namespace vux::test
