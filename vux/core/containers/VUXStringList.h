#pragma once

#include <vux/core/containers/VUXCustomContainer.h>
#include <vux/platform/runtime/StringList.h>

namespace vux {

/// An item that is a list of lines.
class TVUXStringListItem : public TVUXListItem {
  VUX_CLASS(TVUXStringListItem, TVUXListItem);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXStringListItem() { ForwardChangesOf(lines_); }

  /// From another such item, or only the lines from a TStrings.
  void Assign(const TPersistent& source) override;

  TStrings& Items() { return lines_; }
  const TStrings& Items() const { return lines_; }
  void SetItems(const TStrings& value) { lines_.Assign(value); }

  bool GetEmpty() const override { return lines_.IsEmpty(); }
  void FreeData() override { lines_.Clear(); }

 protected:
  void ReadData(TStream& stream) override;
  void WriteData(TStream& stream) override;

 private:
  TStringList lines_;
};

using TVUXStringListBase = TVUXContainerOf<TVUXStringListItem, TVUXListItemClassType::icStringList>;

/// A container of lists of lines.
class TVUXStringList : public TVUXStringListBase {
  VUX_CLASS(TVUXStringList, TVUXStringListBase);
  static void Describe(TClassBuilder<Self>& type);
};

}  // namespace vux
