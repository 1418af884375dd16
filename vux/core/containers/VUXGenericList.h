#pragma once

#include <vux/core/containers/VUXCustomContainer.h>
#include <vux/platform/runtime/MemoryStream.h>

namespace vux {

/// An item that is the content of any file.
class TVUXGenericListItem : public TVUXListItem {
  VUX_CLASS(TVUXGenericListItem, TVUXListItem);

 public:
  void Assign(const TPersistent& source) override;

  TMemoryStream& Data() { return data_; }
  const TMemoryStream& Data() const { return data_; }

  /// The name, without its folder, of the file that the data came from.
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string_view value) { file_name_ = value; }

  bool GetEmpty() const override { return data_.Size() == 0; }
  void FreeData() override;

  /// A file that does not exist empties the item.
  void LoadFromFile(std::string_view file_name);
  void SaveToFile(std::string_view file_name) const { data_.SaveToFile(file_name); }

  /// Returns the name of the new file; an empty one if none could be made.
  std::string SaveToTempFile() const;

  /// The bare data. These hide the operations of TVUXListItem, which stream the record.
  void LoadFromStream(TStream& stream) { data_.LoadFromStream(stream); }
  void SaveToStream(TStream& stream) const { data_.SaveToStream(stream); }

 protected:
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 private:
  void SetData(std::span<const std::uint8_t> bytes);

  TMemoryStream data_;
  std::string file_name_;
};

using TVUXGenericListBase = TVUXContainerOf<TVUXGenericListItem, TVUXListItemClassType::icGeneric>;

/// A container of files of any kind.
class TVUXGenericList : public TVUXGenericListBase {
  VUX_CLASS(TVUXGenericList, TVUXGenericListBase);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
