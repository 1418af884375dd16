/*
 * Implements what container items have in common: the head of their record, their notifications
 * and their tie to the container. Loading goes through Silently to the class's own ReadData, which
 * can call ReadStd for the head; on the way out, WriteStd writes the flags that WriteFlag gathers,
 * then the fields they announce. Reading and writing must keep the same field order, since only
 * the flag byte tells which fields are there.
 */
#include <vux/core/base/VUXConst.h>
#include <vux/core/containers/VUXCustomContainer.h>
#include <vux/core/containers/VUXListItem.h>
#include <vux/core/streams/VUXStreamUtils.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/runtime/Reader.h>

namespace vux {
namespace {

constexpr std::uint8_t kIsCompressed = 0x01;
constexpr std::uint8_t kHasDescription = 0x02;
constexpr std::uint8_t kHasIdent = 0x04;
// These bits lie apart from those of the head and from kHasData, so a single byte can carry both.
constexpr TEnumArray<TVUXSavePixelFormat, std::uint8_t> kPixelFormatFlags = {0x00, 0x10, 0x20, 0x40};

}  // namespace

void TVUXListItem::Describe(TClassBuilder<Self>& type) {
  type.Declare("Description", &Self::Description, &Self::SetDescription).Default("");
  type.Declare("Ident", &Self::Ident, &Self::SetIdent);
}

TVUXCustomContainer* TVUXListItem::Container() const { return dynamic_cast<TVUXCustomContainer*>(Owner()); }

int TVUXListItem::GetIndex() const {
  const TVUXCustomContainer* container = Container();
  return container != nullptr ? container->IndexOf(this) : -1;
}

void TVUXListItem::LoadFromStream(TStream& stream) {
  Silently([&] { ReadData(stream); });
}

void TVUXListItem::Silently(TFunctionRef<void()> work) {
  // The previous state is captured before BeginUpdate, and the guard also runs when `work` raises.
  // If an update was already under way, EndUpdate is left to whoever began it.
  const TScopeExit restore([this, was_updating = Updating()] {
    if (!was_updating) EndUpdate(false);
  });
  BeginUpdate();
  work();
}

void TVUXListItem::Change() {
  if (Updating()) return;
  // A handler run by Base::Change may free this item, so the guard is asked before the container
  // is looked up.
  const TLifeGuard alive(this);
  Base::Change();
  if (alive && Container() != nullptr) Container()->Update(this);
}

void TVUXListItem::DefineProperties(TFiler& filer) {
  Base::DefineProperties(filer);
  filer.DefineBinaryProperty(
      IDS_INTERNAL, [this](TStream& stream) { LoadFromStream(stream); },
      [this](TStream& stream) { SaveToStream(stream); }, true);
}

void TVUXListItem::ReadState(TReader& reader) {
  Base::ReadState(reader);
  auto* container = dynamic_cast<TVUXCustomContainer*>(reader.Parent());
  // An item that the container already lists is not added a second time.
  if (container != nullptr && container->IndexOf(this) < 0) container->Add(this);
}

TVUXListItem::TFlags TVUXListItem::FlagsOf(TVUXSavePixelFormat format) { return kPixelFormatFlags[format]; }

TVUXSavePixelFormat TVUXListItem::PixelFormatOf(TFlags flags) {
  for (const TVUXSavePixelFormat format : TSet<TVUXSavePixelFormat>::All()) {
    // The default format has no bit and so can never match here; it is what remains when the loop
    // finds nothing. Flags of 0x22, a description and format bit 0x20, give the third format.
    if (flags & kPixelFormatFlags[format]) return format;
  }
  return TVUXSavePixelFormat::spfDefault;
}

TVUXListItem::TFlags TVUXListItem::WriteFlag() const {
  TFlags flags = 0;
  if (compressed_) flags |= kIsCompressed;
  if (!description_.empty()) flags |= kHasDescription;
  if (ident_ != 0) flags |= kHasIdent;
  if (!GetEmpty()) flags |= kHasData;
  return flags;
}

TVUXListItem::TFlags TVUXListItem::ReadStd(TStream& stream) {
  const auto flags = stream.ReadValue<TFlags>();
  compressed_ = flags & kIsCompressed;
  description_ = flags & kHasDescription ? ReadShortString(stream) : "";
  // The ident takes 4 bytes in the record but only its low 16 bits are kept: 70000 would become
  // 4464. A missing field resets it to 0, just as a missing description becomes empty, so nothing
  // survives from an earlier load.
  ident_ = flags & kHasIdent ? static_cast<std::uint16_t>(stream.ReadValue<std::int32_t>()) : 0;
  return flags;
}

TVUXListItem::TFlags TVUXListItem::WriteStd(TStream& stream) const {
  // WriteFlag is virtual, so a descendant's bits are included. The fields below are chosen by the
  // very byte that was written, which keeps the two in agreement.
  const TFlags flags = WriteFlag();
  stWriteByte(stream, flags);
  if (flags & kHasDescription) stWriteString(stream, description_);
  if (flags & kHasIdent) stWriteInteger(stream, ident_);
  return flags;
}

void TVUXListItem::AssignStd(const TVUXListItem& source) {
  compressed_ = source.compressed_;
  description_ = source.description_;
  ident_ = source.ident_;
}

std::string TVUXListItem::ReadShortString(TStream& stream) {
  // The length is a single byte, so a string has at most 255 characters.
  return stream.ReadString(stream.ReadValue<std::uint8_t>());
}

}  // namespace vux
