#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace vux {

class TClassTable;
struct THandlerInfo;
struct TPropInfo;

/// What is known of a class at run time: its name, its parent and its property table. There is one for each class,
/// so classes are compared by address. The table is built when it is first asked for, on the main thread.
class TClassInfo {
 public:
  using TDescribe = void (*)(TClassTable& table);

  TClassInfo(std::string_view name, const TClassInfo* parent, TDescribe describe);
  TClassInfo(const TClassInfo&) = delete;
  TClassInfo& operator=(const TClassInfo&) = delete;
  ~TClassInfo();

  std::string_view Name() const { return name_; }
  const TClassInfo* Parent() const { return parent_; }
  bool InheritsFrom(const TClassInfo& ancestor) const;
  bool operator==(const TClassInfo& other) const { return this == &other; }

  /// The published properties in the order in which they are stored, inherited ones first.
  std::span<const TPropInfo> Properties() const;

  /// The published property of that name, without regard to case, or null.
  const TPropInfo* FindProperty(std::string_view name) const;

  /// The event handler that the class offers to the form reader under that name, or null.
  const THandlerInfo* FindHandler(std::string_view name) const;

 private:
  const TClassTable& Table() const;

  std::string_view name_;
  const TClassInfo* parent_;
  TDescribe describe_;
  mutable std::unique_ptr<TClassTable> table_;
};

}  // namespace vux
