#include <vux/platform/runtime/ClassInfo.h>
#include <vux/platform/runtime/ClassTable.h>

namespace vux {

TClassInfo::TClassInfo(std::string_view name, const TClassInfo* parent, TDescribe describe)
    : name_(name), parent_(parent), describe_(describe) {}

TClassInfo::~TClassInfo() = default;

bool TClassInfo::InheritsFrom(const TClassInfo& ancestor) const {
  for (const TClassInfo* info = this; info != nullptr; info = info->parent_) {
    if (info == &ancestor) return true;
  }
  return false;
}

std::span<const TPropInfo> TClassInfo::Properties() const { return Table().Published(); }

const TPropInfo* TClassInfo::FindProperty(std::string_view name) const { return Table().FindPublished(name); }

const THandlerInfo* TClassInfo::FindHandler(std::string_view name) const { return Table().FindHandler(name); }

const TClassTable& TClassInfo::Table() const {
  if (!table_) {
    auto table = parent_ != nullptr ? std::make_unique<TClassTable>(parent_->Table()) : std::make_unique<TClassTable>();
    describe_(*table);
    table_ = std::move(table);
  }
  return *table_;
}

}  // namespace vux
