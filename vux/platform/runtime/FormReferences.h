#pragma once

#include <vux/platform/runtime/Component.h>

#include <string>
#include <string_view>

// How a form names the components that its properties refer to: "Button1" for one that the root owns,
// "Frame1.Button1" for one further down, "Form2.Button1" for one of another root and "Form2.Owner" for that root
// itself. Other roots are the named components around this one (its owner's, and so on up), and those that have been
// read from a form. For the main thread only.

namespace vux {

/// A reference that has been read and is not yet set.
struct TFormReference {
  TWeakRef<TObject> object;
  const TPropInfo* property;
  std::string name;
};

/// Takes the first name off a dotted path, and the dot after it.
std::string_view TakeFirstName(std::string_view& path);

/// The name of `target` in a form about `root`; empty if a component on the way has no name.
std::string ReferenceName(const TComponent& target, const TComponent& root);

/// What `name` means among `root` and the components that it owns, or null.
TComponent* FindLocalComponent(TComponent& root, std::string_view name);

/// What `name` means among the other roots, or null.
TComponent* FindForeignComponent(const TComponent& root, std::string_view name);

/// Keeps a reference until the root that it names is read, or its object dies.
void DeferReference(TFormReference reference);

/// Lets other forms refer to `root` from now on, and sets the references that have waited for it.
void AnnounceRoot(TComponent& root);

}  // namespace vux
