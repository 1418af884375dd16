#pragma once

#include <vux/platform/runtime/ClassBuilder.h>

namespace vux {

/// For classes whose properties describe the machine rather than the object. Such a value is never stored, since it
/// would carry the developer's machine to the user's; but older forms hold it, so it must be possible to set it.
template <std::derived_from<TObject> Root>
class TVUXFacts : public Root {
 protected:
  template <class Class, class Value>
  static void PublishFact(TClassBuilder<Class>& type, std::string_view name, Value (Class::*getter)() const) {
    type.Publish(name, getter, &TVUXFacts::Ignore<Value>).Stored(false);
  }

 private:
  template <class Value>
  void Ignore(Value /*value*/) {}
};

}  // namespace vux
