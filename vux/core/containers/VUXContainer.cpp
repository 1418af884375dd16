/*
 * Keeps the application's global container and mirrors design-time changes into it. Changes of the
 * four lists arrive in GetChange, which copies the changed list across. The remaining functions
 * let a form refer to a global list by its signature string. InitializeGlobalContainer has to run
 * before VUXContainer() is used.
 */
#include <vux/core/containers/VUXContainer.h>
#include <vux/core/containers/VUXGlobalIdent.h>
#include <vux/core/containers/VUXListFile.h>
#include <vux/platform/runtime/Reader.h>
#include <vux/platform/runtime/Writer.h>

namespace vux {
namespace {

TVUXContainer* global_container = nullptr;

}  // namespace

TVUXContainer::TVUXContainer() { ForwardChangesOf(bitmap_list_, image_list_, wave_list_, string_list_); }

void TVUXContainer::GetChange(TObject* sender) {
  // The global container must not copy to itself: the Assign below changes its list, which brings
  // it here in turn.
  if (IsDesigning() && this != global_container) {
    const auto lists = Lists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
      // The index pairs the lists, as Lists() has the same order in both containers.
      if (sender == lists[i]) VUXContainer().Lists()[i]->Assign(*lists[i]);
    }
  }
  Base::GetChange(sender);
}

TVUXContainer& VUXContainer() {
  if (global_container == nullptr) throw EInvalidOperation("The global container is used before the core has started");
  return *global_container;
}

void InitializeGlobalContainer() { global_container = Create<TVUXContainer>(nullptr); }

// The pointer is cleared before the object is freed, so during the destruction VUXIsGlobalIdent
// answers false and VUXContainer() raises.
void FinalizeGlobalContainer() { std::exchange(global_container, nullptr)->Free(); }

bool VUXIsGlobalIdent(const TVUXCustomImageList* list) {
  // The owner identifies the list, because a container creates its lists with itself as owner.
  return list != nullptr && global_container != nullptr && list->Owner() == global_container;
}

void VUXWriteGlobalIdent(TWriter& writer, const TVUXCustomImageList* list) {
  if (VUXIsGlobalIdent(list)) writer.WriteString(kListSignatures[list->ItemClassType()]);
}

TVUXCustomImageList* VUXReadGlobalIdent(TReader& reader) {
  const std::string ident = reader.ReadString();
  if (ident == kListSignatures[TVUXListItemClassType::icBitmap]) return &VUXContainer().BitmapList();
  if (ident == kListSignatures[TVUXListItemClassType::icImageList]) return &VUXContainer().ImageList();
  // Any other string gives null, but it has been consumed, so the reader stands at the next value.
  return nullptr;
}

void DefineGlobalIdent(TFiler& filer, std::string_view name, const TVUXCustomImageList* list,
                       TFunctionRef<void(TVUXCustomImageList*)> set_list) {
  // The last argument keeps the property out of the form unless the list is a global one.
  filer.DefineProperty(
      name, [&](TReader& reader) { set_list(VUXReadGlobalIdent(reader)); },
      [&](TWriter& writer) { VUXWriteGlobalIdent(writer, list); }, VUXIsGlobalIdent(list));
}

}  // namespace vux
