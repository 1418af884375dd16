#pragma once

#include <vux/design/lists/VUXListEditorFrame.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/windowing/Clipboard.h>

#include <string>
#include <type_traits>
#include <utility>

namespace vux {

/// The list editor frame on a working copy of a container of class `Container`, whose entries an item dialog edits.
template <class Container>
class TVUXContainerEditorOf : public TVUXListEditorFrame {
 public:
  using Item = std::remove_reference_t<decltype(std::declval<Container&>().Items(0))>;
  /// Shows the item dialog for the entry at `index`, or for one that is being added, and on OK gives the entry what
  /// it shows.
  using TEditItem = bool (*)(Item& item, int index, bool adding);

  /// The working copy, which the editor's commands change.
  Container& Working() const { return *working_; }
  /// Makes the working copy a copy of `list`.
  void SetList(const Container& list) { working_->Assign(list); }

 protected:
  TVUXContainerEditorOf(std::string_view layout, TVUXListItemClassType kind, std::string_view kind_key,
                        std::string_view extension, std::string_view filter, TEditItem edit_item)
      : TVUXListEditorFrame(layout, kind, kind_key, extension, filter), edit_item_(edit_item) {}

  /// What the item dialog shows for an entry that is to be added: the entry count as its ident, and the list's
  /// compression.
  virtual void PrepareNewEntry(Item& entry) const {
    entry.SetIdent(static_cast<std::uint16_t>(working_->Count()));
    entry.SetCompressed(working_->DefaultCompressed());
  }

  void AddEntry() override {
    const TOwned<Item> entry = CreateOwned<Item>();
    PrepareNewEntry(*entry);
    if (!edit_item_(*entry, working_->Count(), true)) return;
    working_->AddItem().Assign(*entry);
    List().Items().Add("");
    SetLabels(working_->Count() - 1, false);
  }

  void EditEntry(int index) override {
    if (!edit_item_(working_->Items(index), index, false)) return;
    SetLabels(index, false);
    List().Invalidate();
  }

  int EntryCount() const override { return working_->Count(); }
  void DeleteEntry(int index) override { working_->Delete(index); }
  void MoveEntry(int cur_index, int new_index) override { working_->Move(cur_index, new_index); }
  void ClearEntries() override { working_->Clear(); }

  void SetAllCompressed(bool value) override {
    for (int index = 0; index < working_->Count(); ++index) working_->Items(index).SetCompressed(value);
  }

  void CopyEntries(std::span<const int> lines, bool cut) override {
    const TOwned<Container> copies = CreateOwned<Container>();
    if (cut) {
      for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        copies->Insert(0);
        copies->Items(0).Assign(working_->Items(*line));
        working_->Delete(*line);
      }
    } else {
      for (const int line : lines) copies->AddItem().Assign(working_->Items(line));
    }
    Clipboard().SetComponent(*copies);
  }

  /// Before the selected line, unless that is the last, after which they are appended.
  std::optional<int> PasteEntries(int item_index) override {
    if (!Clipboard().HasFormat(ComponentClipboardFormat())) return std::nullopt;
    const TOwned<TComponent> pasted(Clipboard().GetComponent(this, nullptr));
    auto* list = dynamic_cast<Container*>(pasted.Get());
    if (list == nullptr || &list->ClassType() != &working_->ClassType()) return std::nullopt;
    if (item_index < 0 || item_index >= working_->Count() - 1) {
      working_->AddList(*list);
      return working_->Count() - 1;
    }
    for (int entry = list->Count() - 1; entry >= 0; --entry) {
      working_->Insert(item_index);
      working_->Items(item_index).Assign(list->Items(entry));
    }
    return item_index;
  }

  /// The file is read whole before it replaces the working list, so a damaged one leaves the list as it was.
  void LoadListFile(std::string_view file_name) override {
    const TOwned<Container> loaded = CreateOwned<Container>();
    loaded->LoadFromFile(file_name);
    working_->Assign(*loaded);
  }

  void SaveListFile(std::string_view file_name) override { working_->SaveToFile(file_name); }

 private:
  TOwned<Container> working_ = CreateOwned<Container>();
  TEditItem edit_item_;
};

/// A container editor whose lines are text columns: index ";" size ";" ident ";" compressed ";" description, where
/// the size is what `EntrySize` says of the entry. Every change rebuilds the lines.
template <class Container>
class TVUXTextColumnEditorOf : public TVUXContainerEditorOf<Container> {
  using Base = TVUXContainerEditorOf<Container>;

 public:
  using typename Base::Item;

  /// Always rebuilds the lines.
  void SetLabels(int index, bool /*rebuild*/ = true) override { Base::SetLabels(index, true); }

  /// The line of the entry at `index`.
  std::string BuildString(int index) const {
    const Item& item = this->Working().Items(index);
    return Format("%d;%d;%d;%d;%s", index, EntrySize(item), item.Ident(), item.Compressed() ? 1 : 0,
                  item.Description().c_str());
  }

 protected:
  using Base::Base;

  void AfterConstruction() override {
    Base::AfterConstruction();
    this->List().SetItemHeight(kLineHeight);
  }

  /// The second column: how much the entry holds.
  virtual int EntrySize(const Item& item) const = 0;

  std::string LineText(int index) const override { return BuildString(index); }

 private:
  static constexpr int kLineHeight = 14;
};

/// Shows an editor of class `Editor` on a copy of `list`, with line `first_line` selected (-1 for none), and on OK
/// makes `list` the edited copy. True on OK.
template <class Editor, class Container>
bool VUXEditContainer(Container& list, int first_line) {
  const TOwned<Editor> editor = CreateOwned<Editor>();
  editor->SetList(list);
  editor->SetLabels(first_line, true);
  if (!editor->Execute()) return false;
  list.Assign(editor->Working());
  return true;
}

}  // namespace vux
