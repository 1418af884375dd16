#pragma once

#include <vux/core/base/VUXChangeNotifier.h>
#include <vux/platform/runtime/Persistent.h>

#include <string>

namespace vux {

/// The base of the appearance and value objects that controls own: bevels, fills, gradients, captions and layouts.
/// Such an object is a value member of its owner, and reports to it as TVUXChangeNotifier describes.
class TVUXObject : public TVUXChangeNotifier<TPersistent> {
  VUX_CLASS(TVUXObject, TVUXChangeNotifier<TPersistent>);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The one-line summary that the inspector shows beside the object's name.
  virtual std::string GetSetStr() const { return {}; }
};

}  // namespace vux
