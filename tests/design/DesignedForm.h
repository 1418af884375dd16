#pragma once

#include <designer/FormDesigner.h>
#include <gtest/gtest.h>
#include <vux/design/registration/VUXPackage.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>

#include <string>
#include <vector>

namespace vux::test {

/// A form in the designer with the design package loaded, and the editors of its components at hand.
class TDesignedFormTest : public testing::Test {
 protected:
  void SetUp() override { designer_.Show(); }

  template <class T>
  T& Place(const TRect& bounds = {}, TWinControl* parent = nullptr) {
    return static_cast<T&>(designer_.Place(TClass::Of<T>(), bounds, parent));
  }

  std::vector<std::string> Verbs(TComponent& component) {
    const auto editor = GetComponentEditor(component, designer_);
    std::vector<std::string> verbs;
    for (int index = 0, count = editor->GetVerbCount(); index < count; ++index) verbs.push_back(editor->GetVerb(index));
    return verbs;
  }

  /// As the designer's menu runs a verb: with a fresh editor that has counted its verbs.
  void Run(TComponent& component, std::string_view verb) {
    const auto editor = GetComponentEditor(component, designer_);
    for (int index = 0, count = editor->GetVerbCount(); index < count; ++index) {
      if (editor->GetVerb(index) == verb) return editor->ExecuteVerb(index);
    }
    FAIL() << "no verb " << verb;
  }

  std::unique_ptr<TPropertyEditor> EditorOf(TComponent& component, std::string_view property) {
    auto editor = GetPropertyEditor(component, property, designer_);
    EXPECT_NE(editor, nullptr) << property;
    return editor;
  }

  /// Saves the form, so that IsModified tells of what comes after.
  void MarkSaved() { designer_.Save("designed.form"); }

  const TStartup startup_{IdeInitializations(), PackageInitializations()};
  designer::TFormDesigner designer_;
};

}  // namespace vux::test
