#pragma once

#include <designer/PropertyRows.h>
#include <vux/platform/windowing/CustomControl.h>

namespace vux {
class TEdit;
class TListBox;
}  // namespace vux

namespace vux::designer {

/// The inspector's two columns of names and values. A click on a row puts an edit over its value.
///
/// Enter, or leaving the row, stores what was typed and Escape takes it back. Alt+Down drops the list of values,
/// Ctrl+Enter does what a double click does, and Right and Left open and close a row that has no text to edit.
class TPropertyGrid : public TCustomControl {
 public:
  /// Null shows nothing.
  void SetDesigner(IDesigner* value);
  void SetView(TInspectorView value);

  /// For a new selection: stores what is being typed, and lists the rows anew.
  void Rebuild();
  /// For changed values.
  void RefreshValues();
  /// Stores what is being typed. If the editor refuses it, the old value is back and the Exception passes on.
  void Commit();

  const std::vector<TPropertyRow>& Rows() const { return rows_; }
  /// -1 when there is no row of that path.
  int IndexOf(std::string_view path) const;
  /// Scrolls the row into view and puts the edit on it; -1 for none.
  void SelectRow(int index);

  TRect NameRect(int index) const;
  TRect ValueRect(int index) const;
  /// The dialog button and the drop-down button of the current row; empty where it has none.
  TRect DialogButtonRect() const;
  TRect ListButtonRect() const;

 protected:
  void AfterConstruction() override;
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
  void Paint() override;
  void Resize() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int delta, TPoint screen_pos) override;

 private:
  class TValueEdit;

  std::shared_ptr<TPropertyEditor> CurrentEditor() const;
  bool CurrentHas(TPropertyAttribute attribute) const;
  TRect RowRect(int index) const;
  int PageSize() const;

  void ListRows();
  void ScrollTo(int top);
  void WMVScroll(const TMessage& message);
  void PlaceEdit();
  void LoadEdit();

  void Toggle(int index);
  void EditCurrent();
  void StoreText(const std::string& text);
  void EditChange(TObject* sender);
  bool HandleKey(WORD key, TShiftState shift);
  int NeighbourOfCurrent(int distance) const;

  void DropDown();
  void CloseUp(bool accept);

  void PaintRow(int index);
  void PaintCells(const TPropertyEditor& editor, int index, const TRect& name);
  void PaintButtons();

  TWeakRef<IDesigner> designer_;
  TInspectorView view_ = TInspectorView::kProperties;
  std::vector<TPropertyRow> rows_;
  std::set<std::string> toggled_;
  std::string current_path_;  // kept while other components are selected, which may have such a row too
  TEdit* edit_ = nullptr;
  TListBox* list_ = nullptr;
  int current_ = -1;
  int top_ = 0;
  bool is_typed_ = false;  // the edit holds text that is not stored yet
  bool is_loading_edit_ = false;
  bool is_updating_live_ = false;
};

}  // namespace vux::designer
