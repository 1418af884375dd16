#pragma once

namespace vux {

class TClass;
class TComponent;
class TControl;

/// Whether `control` is `parent` or lies inside it, at any depth.
bool VUXIsChild(const TControl* control, const TControl* parent);

/// Makes a form of the class, shows it modally and frees it, also when an exception passes. Returns its modal result.
int VUXShowModal(const TClass& form_class, TComponent* owner);

/// If the program was already running when this instance started, restores the other one or brings it to the front.
/// This instance's application window loses its title in the search, so call it on the way out.
void VUXActivatePrevInstance();

}  // namespace vux
