#pragma once

// Opening animations: focus rectangles fly over the screen towards the place of a form, and are then erased the same
// way. The form itself is not touched, and a missing form means no animation.

namespace vux {

class TForm;

/// Grows a rectangle from nothing at (x, y) to the form's window in `steps` steps.
/// A negative `x` starts at the mouse cursor; fewer than 4 steps become 40; `delay`, at least 1, scales each pause.
void VUXExplodeFormExt(TForm* form, int x, int y, int steps, int delay);

/// Grows a rectangle of the start size from a point level with the form's bottom, halfway between `x` and the form's
/// left edge. With `first_phase` the rectangle first flies there from (x, y). The rest is as for VUXExplodeFormExt.
void VUXExplodeFormExt2(TForm* form, int x, int y, int steps, int start_width, int start_height, int delay,
                        bool first_phase);

// The two animations from the mouse cursor, at the speed that the application object sets.
void VUXExplodeForm(TForm* form);
void VUXExplodeForm2(TForm* form);

}  // namespace vux
