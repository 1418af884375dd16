/*
 * Holds a class's property rows in two lists, published and unpublished, and its handlers in a
 * third. A property must be declared before it can be published, and publishing moves its row, so
 * a name is in one of the two lists and not in both.
 */
#include <vux/platform/runtime/ClassTable.h>
#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <stdexcept>

namespace vux {
namespace {

template <class Rows>
auto* FindRow(Rows& rows, std::string_view name) {
  const auto found = std::ranges::find_if(rows, [name](const auto& row) { return SameText(row.name, name); });
  return found != rows.end() ? &*found : nullptr;
}

}  // namespace

const TPropInfo* TClassTable::FindPublished(std::string_view name) const { return FindRow(published_, name); }

const THandlerInfo* TClassTable::FindHandler(std::string_view name) const { return FindRow(handlers_, name); }

TPropInfo& TClassTable::Declare(std::string_view name, const TTypeInfo& type, const TAccessor& accessor,
                                bool is_sub_object) {
  // Looks among the published rows first, so redeclaring a published property leaves it published.
  // The row is then overwritten whole, and attributes set on the old one are gone.
  TPropInfo* row = FindRow(published_, name);
  if (row == nullptr) row = FindRow(unpublished_, name);
  if (row == nullptr) row = &unpublished_.emplace_back();
  *row = {.name = name, .type = &type, .native_type = &type, .accessor = accessor, .is_sub_object = is_sub_object};
  // Points into a vector: a later `Declare` or `Publish` may leave the reference dangling.
  return *row;
}

TPropInfo& TClassTable::Publish(std::string_view name) {
  if (TPropInfo* row = FindRow(published_, name)) return *row;
  // The name is not published at this point, so the row comes from `unpublished_`, on which the
  // subtraction below depends.
  TPropInfo& declared = Property(name);
  published_.push_back(std::move(declared));
  // The moved-from row still has its slot, and its distance from the start is its index: 1 for B
  // among A, B, C.
  unpublished_.erase(unpublished_.begin() + (&declared - unpublished_.data()));
  return published_.back();
}

TPropInfo& TClassTable::Property(std::string_view name) {
  if (TPropInfo* row = FindRow(unpublished_, name)) return *row;
  if (TPropInfo* row = FindRow(published_, name)) return *row;
  throw std::logic_error("No base class declares the property " + std::string(name));
}

void TClassTable::AddHandler(const THandlerInfo& handler) {
  // In front, so that it hides an inherited handler of the same name.
  handlers_.insert(handlers_.begin(), handler);
}

}  // namespace vux
