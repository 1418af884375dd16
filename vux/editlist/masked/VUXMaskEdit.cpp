/*
 * Publishes, by name, the properties of the masked edit on top of the set for single-line edits.
 */
#include <vux/editlist/masked/VUXMaskEdit.h>

namespace vux {

void TVUXMaskEdit::Describe(TClassBuilder<Self>& type) {
  type.Publish(kSingleLineEditProperties);
  type.Publish({"MaskType", "Mask", "NumberBase", "BlankChar", "Decimals", "Suffix", "CurrencySettings", "DateSettings",
                "Text", "OnUserRule"});
}

}  // namespace vux
