/*
 * Stores the position of a component in a form as two defined entries, Left and Top, which share
 * the single integer `design_info_`: Left in the low 16 bits, Top in the high ones.
 */
#include <vux/platform/runtime/Component.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>

namespace vux {

void TComponent::ReadState(TReader& reader) { reader.ReadData(*this); }

void TComponent::DefineProperties(TFiler& filer) {
  const auto* ancestor = dynamic_cast<const TComponent*>(filer.Ancestor());
  const auto define_word = [&](std::string_view name, int shift) {
    const auto word_of = [shift](int info) { return static_cast<std::uint16_t>(info >> shift); };
    const auto read = [&](TReader& reader) {
      const unsigned mask = 0xFFFFU << shift;
      const unsigned word = static_cast<unsigned>(reader.ReadInteger()) << shift;
      // Replaces just the half that `shift` selects, so the two entries may arrive in either
      // order. Reading Left as -1 sets 0x0000FFFF and keeps Top.
      design_info_ = static_cast<int>((static_cast<unsigned>(design_info_) & ~mask) | (word & mask));
    };
    const auto write = [&](TWriter& writer) { writer.WriteInteger(word_of(design_info_)); };
    // Without an ancestor the comparison is with zero, so a zero word is not written.
    const int unstored = ancestor != nullptr ? ancestor->design_info_ : 0;
    // A control has these two as properties of its own.
    const bool has_data = word_of(design_info_) != word_of(unstored) && ClassType().FindProperty(name) == nullptr;
    filer.DefineProperty(name, read, write, has_data);
  };
  define_word("Left", 0);
  define_word("Top", 16);
}

}  // namespace vux
