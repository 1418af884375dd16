/*
 * Turns the property editors of a selection into the flat list of rows that the inspector shows.
 * ListProperties picks the editors that belong to the view, and TRowBuilder lays them out depth
 * first, so the parts of an open property follow it directly. Each row's path is looked up in the
 * caller's set of toggled paths, which is how rows stay open or closed when the list is made anew.
 */
#include <designer/PropertyRows.h>

#include <vux/platform/ide/EditorRegistry.h>

#include <map>

namespace vux::designer {
namespace {

using TSharedEditor = std::shared_ptr<TPropertyEditor>;

struct TRowBuilder {
  // With an empty prefix, "Font" gets the path "Font" and its parts get the prefix "Font.", one
  // level deeper. The parts of a closed row are not even asked for.
  void Add(const TSharedEditor& editor, const std::string& prefix, int depth) {
    const std::string path = prefix + editor->GetName();
    const bool can_expand = editor->GetAttributes().Contains(TPropertyAttribute::paSubProperties);
    const bool is_expanded = can_expand && toggled.contains(path);
    rows.push_back({editor, path, depth, can_expand, is_expanded});
    if (!is_expanded) return;
    for (auto& part : editor->GetProperties()) Add(std::move(part), path + '.', depth + 1);
  }

  // Headings read the set the other way round: they are open unless their name is in it. The '/'
  // gives a property listed under two categories two paths, so each row opens by itself.
  void AddCategory(const std::string& name, const std::vector<TSharedEditor>& editors) {
    const bool is_expanded = !toggled.contains(name);
    rows.push_back({nullptr, name, 0, true, is_expanded});
    if (!is_expanded) return;
    for (const TSharedEditor& editor : editors) Add(editor, name + '/', 0);
  }

  const std::set<std::string>& toggled;
  std::vector<TPropertyRow> rows{};
};

}  // namespace

std::vector<TPropertyRow> ListProperties(IDesigner& designer, TInspectorView view,
                                         const std::set<std::string>& toggled) {
  TRowBuilder builder{toggled};
  std::map<std::string_view, std::vector<TSharedEditor>> categories;
  for (auto& owned : GetComponentProperties(designer.Selections(), designer)) {
    const TSharedEditor editor = std::move(owned);
    const bool is_event = editor->GetPropType().kind == TTypeKind::tkMethod;
    if (view != TInspectorView::kCategories) {
      if (is_event == (view == TInspectorView::kEvents)) builder.Add(editor, "", 0);
      continue;
    }
    for (const std::string_view category : CategoriesOf(editor->GetComponent().ClassType(), editor->GetPropInfo())) {
      // An event whose one category is the miscellaneous one gets no row in this view.
      if (!is_event || category != kMiscellaneousCategory) categories[category].push_back(editor);
    }
  }
  // The map yields the headings sorted by name.
  for (const auto& [name, editors] : categories) builder.AddCategory(std::string(name), editors);
  // `rows` is a member, so without the move it would be copied.
  return std::move(builder.rows);
}

}  // namespace vux::designer
