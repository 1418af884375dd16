#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/runtime/FunctionRef.h>

#include <cstdint>

namespace vux {

class TStream;
class TVUXCustomContainer;

/// One item of a container.
///
/// An item is stored as a record: a flag byte, the description and the ident where the flags announce them, and then
/// what its class adds. List files hold the records in a row; a form holds each in the binary property "Internal".
class TVUXListItem : public TVUXCustomComponent {
  VUX_CLASS(TVUXListItem, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// The name by which the container finds the item.
  const std::string& Description() const { return description_; }
  void SetDescription(std::string_view value) { description_ = value; }

  /// The item's number in the container's source: a place in a list file, a resource number or a file number.
  std::uint16_t Ident() const { return ident_; }
  void SetIdent(std::uint16_t value) { ident_ = value; }

  /// Whether the record holds the data compressed.
  bool Compressed() const { return compressed_; }
  void SetCompressed(bool value) { compressed_ = value; }

  /// The owner, if that is a container.
  TVUXCustomContainer* Container() const;
  /// -1 outside a container.
  int GetIndex() const;

  virtual bool GetEmpty() const { return false; }
  bool Empty() const { return GetEmpty(); }
  virtual void FreeData() {}

  /// The record. Reading notifies nobody, and raises EReadError for a damaged record.
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) { WriteData(stream); }

  /// Fires the item's OnChange and then the container's, but does not tell the container's links.
  void Change() override;

  void DefineProperties(TFiler& filer) override;
  void ReadState(TReader& reader) override;

 protected:
  /// The record's first byte.
  using TFlags = std::uint8_t;
  static constexpr TFlags kHasData = 0x08;

  static TFlags FlagsOf(TVUXSavePixelFormat format);
  static TVUXSavePixelFormat PixelFormatOf(TFlags flags);

  virtual void ReadData(TStream& /*stream*/) {}
  virtual void WriteData(TStream& /*stream*/) {}

  /// The flags of the head, and kHasData unless the item is empty.
  virtual TFlags WriteFlag() const;

  /// The head of the record. Both return its flags.
  TFlags ReadStd(TStream& stream);
  TFlags WriteStd(TStream& stream) const;

  /// Copies what the head holds.
  void AssignStd(const TVUXListItem& source);

  /// A string field that must be there, whole.
  static std::string ReadShortString(TStream& stream);

  /// Runs `work` with the item's notifications held back.
  void Silently(TFunctionRef<void()> work);

 private:
  std::string description_;
  std::uint16_t ident_ = 0;
  bool compressed_ = false;
};

}  // namespace vux
