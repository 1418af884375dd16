#pragma once

#include <vux/platform/runtime/Persistent.h>
#include <vux/platform/runtime/PropInfo.h>

#include <string>
#include <vector>

namespace vux::test {

/// The values worth trying on a property that now holds `current`; none for objects and events.
std::vector<TValue> SampleValues(const TPropInfo& property, const TValue& current);

/// Puts something into an object that has content beside its properties: a string list, a picture, a collection.
/// False for other objects.
bool AddSampleContent(TObject& object);

/// A value as a failure message shows it. A component goes by its name.
std::string ValueText(const TTypeInfo& type, const TValue& value);

}  // namespace vux::test
