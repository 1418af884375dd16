#pragma once

#include <vux/platform/runtime/PropInfo.h>

#include <span>
#include <vector>

namespace vux {

/// The properties and handlers of one class, inherited ones included. Classes fill it through TClassBuilder.
class TClassTable {
 public:
  std::span<const TPropInfo> Published() const { return published_; }
  const TPropInfo* FindPublished(std::string_view name) const;
  const THandlerInfo* FindHandler(std::string_view name) const;

  /// Adds a property, unpublished. It replaces an inherited one of the same name, which keeps its place.
  TPropInfo& Declare(std::string_view name, const TTypeInfo& type, const TAccessor& accessor, bool is_sub_object);

  /// Appends a declared property to the published ones, unless it is among them already.
  TPropInfo& Publish(std::string_view name);

  /// A declared or published property; any other name is a programming error.
  TPropInfo& Property(std::string_view name);

  void AddHandler(const THandlerInfo& handler);

 private:
  std::vector<TPropInfo> published_;
  std::vector<TPropInfo> unpublished_;
  std::vector<THandlerInfo> handlers_;
};

}  // namespace vux
