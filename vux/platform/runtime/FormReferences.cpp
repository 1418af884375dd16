/*
 * Names components across forms and connects references whose target is read later. ReferenceName
 * makes a dotted path and the Find functions follow one, with "Owner" standing for the root
 * itself. Two lists live as long as the program: the roots announced so far and the references
 * still waiting. AnnounceRoot adds to the first and settles entries of the second.
 */
#include <vux/platform/runtime/FormReferences.h>

#include <vux/platform/runtime/Text.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace vux {

namespace {

constexpr std::string_view kRootItself = "Owner";

std::vector<TWeakRef<TComponent>>& AnnouncedRoots() {
  static std::vector<TWeakRef<TComponent>> roots;
  return roots;
}

std::vector<TFormReference>& DeferredReferences() {
  static std::vector<TFormReference> references;
  return references;
}

TComponent* FindBelow(TComponent* start, std::string_view path) {
  while (start != nullptr && !path.empty()) {
    const std::string_view name = TakeFirstName(path);
    TComponent* owned = start->FindComponent(name);
    // "Owner" stays at the same component, unless one is really called that. Any other unknown
    // name ends the search with null.
    if (owned != nullptr || !SameText(name, kRootItself)) start = owned;
  }
  return start;
}

/// For a path that begins with the name of `root`.
TComponent* FindFrom(TComponent& root, std::string_view path) {
  // TakeFirstName shortens path before FindBelow sees it. The root's name alone leaves an empty
  // path, which gives the root.
  return SameText(TakeFirstName(path), root.Name()) ? FindBelow(&root, path) : nullptr;
}

bool Owns(const TComponent& owner, const TComponent& component) {
  for (const TComponent* above = component.Owner(); above != nullptr; above = above->Owner()) {
    if (above == &owner) return true;
  }
  return false;
}

}  // namespace

std::string_view TakeFirstName(std::string_view& path) {
  const std::string_view name = path.substr(0, path.find('.'));
  // "Data.Table1" leaves "Table1". A last name has no dot after it, and min keeps the cut within
  // the path.
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  return name;
}

std::string ReferenceName(const TComponent& target, const TComponent& root) {
  if (&target == &root) return root.Name().empty() ? std::string(kRootItself) : root.Name();
  if (target.Name().empty()) return {};
  const TComponent* owner = target.Owner();
  if (owner == &root) return target.Name();
  // A nameless owner cannot begin a path, so its component counts as a root, unless it lies below
  // the root being written.
  const bool is_other_root = owner == nullptr || (owner->Name().empty() && !Owns(root, target));
  if (is_other_root) return target.Name() + '.' + std::string(kRootItself);

  std::string path = ReferenceName(*owner, root);
  if (path.empty()) return {};
  // "Data.Owner" gives way to "Data.Table1" for a component inside that form.
  if (path.ends_with('.' + std::string(kRootItself))) path.resize(path.rfind('.'));
  return path + '.' + target.Name();
}

TComponent* FindLocalComponent(TComponent& root, std::string_view name) {
  TComponent* found = FindBelow(&root, name);
  return found != nullptr ? found : FindFrom(root, name);
}

TComponent* FindForeignComponent(const TComponent& root, std::string_view name) {
  for (TComponent* owner = root.Owner(); owner != nullptr; owner = owner->Owner()) {
    if (TComponent* found = FindLocalComponent(*owner, name)) return found;
  }
  // The latest announced root wins where names are equal.
  for (TComponent* other : AnnouncedRoots() | std::views::reverse) {
    if (TComponent* found = other != nullptr ? FindFrom(*other, name) : nullptr) return found;
  }
  return nullptr;
}

void DeferReference(TFormReference reference) { DeferredReferences().push_back(std::move(reference)); }

void AnnounceRoot(TComponent& root) {
  // Removes a former entry too, so announcing a root again makes it the latest.
  std::erase_if(AnnouncedRoots(), [&root](const TComponent* known) { return known == nullptr || known == &root; });
  AnnouncedRoots().emplace_back(&root);

  // One at a time, since a setter may read another form.
  std::vector<TFormReference>& deferred = DeferredReferences();
  std::erase_if(deferred, [](const TFormReference& reference) { return !reference.object; });
  const auto is_due = [&root](const TFormReference& reference) { return FindFrom(root, reference.name) != nullptr; };
  for (auto due = std::ranges::find_if(deferred, is_due); due != deferred.end();
       due = std::ranges::find_if(deferred, is_due)) {
    // Taken out of the list before the setter runs, because a nested AnnounceRoot may change the
    // list and must not meet this entry again. The search then starts afresh.
    const TFormReference reference = std::move(*due);
    deferred.erase(due);
    if (reference.object) reference.property->Set(*reference.object, FindFrom(root, reference.name));
  }
}

}  // namespace vux
