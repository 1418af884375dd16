/*
 * Hands five control and item classes to the class registry in one call, so that dialog layouts
 * can name them as components.
 */
#include <vux/design/lists/VUXListDialogClasses.h>

#include <vux/core/containers/VUXBitmapListItem.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/runtime/ClassRegistry.h>
#include <vux/platform/stock/Animate.h>

namespace vux {

void RegisterListDialogClasses() { RegisterClasses<TVUXEdit, TVUXMemo, TVUXSpinEdit, TAnimate, TVUXBitmapListItem>(); }

}  // namespace vux
