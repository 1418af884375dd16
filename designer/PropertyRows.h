#pragma once

#include <vux/platform/ide/PropertyEditor.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vux::designer {

/// What the inspector lists, in the order of its tabs.
enum class TInspectorView { kProperties, kEvents, kCategories };

/// A line of the inspector: a property, or the heading of a category.
struct TPropertyRow {
  /// Null for a heading. Shared, since an editor at work may cause the rows to be made anew.
  std::shared_ptr<TPropertyEditor> editor;
  /// "Font.Style.fsBold", after the category's name if there is one.
  std::string path;
  int depth = 0;
  bool can_expand = false;
  bool is_expanded = false;
};

/// The rows for a designer's selection. `toggled` holds the paths that the user has opened, or for headings closed.
std::vector<TPropertyRow> ListProperties(IDesigner& designer, TInspectorView view,
                                         const std::set<std::string>& toggled);

}  // namespace vux::designer
