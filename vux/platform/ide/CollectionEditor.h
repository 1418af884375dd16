#pragma once

#include <vux/platform/ide/DesignWindow.h>

namespace vux {

class TButton;
class TCollection;
class TListBox;

/// Lists the items of a collection, and adds, deletes and moves them. The inspector shows the selected one.
class TCollectionEditor : public TDesignWindow {
  VUX_CLASS(TCollectionEditor, TDesignWindow);

 public:
  explicit TCollectionEditor(TCollection& collection);

  TCollection* Collection() const { return collection_; }

  void AddItem();
  void DeleteItem();
  /// Moves the selected item by `distance` places.
  void MoveItem(int distance);

  TEditState GetEditState() override;
  bool EditAction(TEditAction action) override;
  void ItemsModified(IDesigner& designer) override;
  void DesignerClosed(IDesigner& designer) override;

 protected:
  void AfterConstruction() override;
  void DoClose(TCloseAction& action) override;

 private:
  void Refill(int selected);
  void SelectItem(int index);
  void Changed(int selected);

  TWeakRef<TCollection> collection_;
  TListBox* list_ = nullptr;
};

/// Shows the editor of `collection`, a new one unless it is open already.
TCollectionEditor& ShowCollectionEditor(IDesigner& designer, TCollection& collection, std::string_view title);

}  // namespace vux
