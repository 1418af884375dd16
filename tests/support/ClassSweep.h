#pragma once

#include <gtest/gtest.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/runtime/Component.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vux {
class TForm;
}

namespace vux::test {

/// What the sweep leaves out for a property.
enum class TSkip {
  kSetting,    ///< it keeps its value
  kComparing,  ///< it is set, but need not come back the same from saving and loading
};

struct TExemption {
  std::string_view class_name;  ///< covers its descendants too, also where they are sub-objects
  std::string_view property;    ///< "*" for all
  TSkip skip;
  std::string_view reason;
};

/// Lets a persistent object that is no component be saved with a form: it holds an object of the class named last.
class THolder : public TComponent {
  VUX_CLASS(THolder, TComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static inline const TClass* held_class = nullptr;

  TPersistent& Held() { return *held_; }

 private:
  std::unique_ptr<TPersistent> held_ = held_class->New<TPersistent>();
};

/// A test with one case for each class, named after it.
using TClassSweep = testing::TestWithParam<std::string>;

/// The names of the classes that a function registers, for `INSTANTIATE_TEST_SUITE_P`.
std::vector<std::string> NamesOfClasses(void (*register_classes)());
inline std::string CaseName(const testing::TestParamInfo<std::string>& info) { return info.param; }

/// Puts a registered class through what every class must stand; docs/testing.md lists it.
void SweepClass(std::string_view class_name, std::span<const TExemption> exemptions);

/// Reads bounds at the ends of the integer range, as a damaged form may hold them, and the largest size in both
/// directions that the system allows, into a control of a registered class on `form`, after the lines of `look` (as
/// in a text form), and paints the form after each: an error in painting, which would come back at every paint, fails
/// the test. A class that is no control passes.
void ExpectPaintWithDamagedBounds(TForm& form, const std::string& class_name, std::string_view look = {});

}  // namespace vux::test
