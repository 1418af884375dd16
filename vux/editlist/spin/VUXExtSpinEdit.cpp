/*
 * Publishes the shared single-line edit properties together with the field's own range, step,
 * format and value properties.
 */
#include <vux/editlist/spin/VUXExtSpinEdit.h>

namespace vux {

void TVUXExtSpinEdit::Describe(TClassBuilder<Self>& type) {
  type.Publish(kSingleLineEditProperties);
  type.Publish({"SpinBtnWidth", "Step", "LargeStep", "FractionStep", "EditorEnabled", "Decimals", "MinValue",
                "MaxValue", "Suffix", "EditType", "Value"});
}

}  // namespace vux
