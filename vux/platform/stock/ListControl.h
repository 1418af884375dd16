#pragma once

#include <vux/platform/stock/ListItems.h>
#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {

using TDrawItemEvent = TEvent<void(TWinControl* control, int index, const TRect& rect, TOwnerDrawState state)>;
using TMeasureItemEvent = TEvent<void(TWinControl* control, int index, int& height)>;

/// Whether an item height that LB_SETITEMHEIGHT or CB_SETITEMHEIGHT carries, perhaps from another program, is one that
/// the system's classes take alike on both word sizes: from 0 to 65535. The 32-bit classes under Wine also take a
/// negative one, after which they place the items at any coordinates, past the ends of the range.
constexpr bool IsItemHeight(LPARAM height) { return height >= 0 && height <= MAXWORD; }

/// The most that an owner-drawn item measures: the system keeps an item's height in a byte.
inline constexpr int kMaxItemHeight = 255;

/// What the system's list box and combo box share: the items, the current one, and owner drawing. The items with their
/// data and the selection outlive the window.
class TCustomListControl : public TWinControl {
  VUX_CLASS(TCustomListControl, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  using enum TOwnerDrawFlag;

  TStrings& Items() { return *items_; }
  const TStrings& Items() const { return *items_; }
  void SetItems(const TStrings& value) { items_->Assign(value); }
  int Count() const { return items_->Count(); }
  bool HasItem(int index) const { return index >= 0 && index < Count(); }
  virtual void Clear() { items_->Clear(); }

  /// -1 for none. Setting it raises no event. One that is read from a form waits for the items until `Loaded`.
  int ItemIndex() const { return loaded_index_.value_or(items_->Current()); }
  void SetItemIndex(int value);

  /// The text of the current item; empty if there is none.
  std::string ItemText() const;

  /// The height of an owner-drawn item. Values below 1 are ignored.
  virtual int ItemHeight() const { return item_height_; }
  void SetItemHeight(int value);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);

  /// What `DrawItem` and its event draw on.
  TCanvas& Canvas() { return canvas_; }

  void Loaded() override;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  explicit TCustomListControl(std::unique_ptr<TListItems> items);

  TListItems& ListItems() const { return *items_; }

  void CreateWnd() override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

  /// Paints one line, with the canvas set to the control's font and colour. `index` is -1 for the focus frame of a
  /// control without an item to show. The base chooses the selection's colours and calls `DrawItem`.
  virtual void PaintItem(int index, const TRect& rect, TOwnerDrawState state);
  /// Raises OnDrawItem, or without a handler draws the text.
  virtual void DrawItem(int index, const TRect& rect, TOwnerDrawState state);
  /// Raises OnMeasureItem. Called only where `HasVariableHeights`.
  virtual void MeasureItem(int index, int& height);
  virtual bool HasVariableHeights() const = 0;
  virtual bool IsOwnerDrawn() const = 0;

  /// How many items at the top take no part in sorting.
  virtual int PinnedCount() const { return 0; }
  virtual void ItemDeleted(int /*index*/) {}
  virtual void ItemsCleared() {}
  /// `ItemHeight` has taken another value.
  virtual void ItemHeightChanged();

 private:
  friend class TListItems;

  void CNDrawItem(const DRAWITEMSTRUCT& item);
  void CNMeasureItem(MEASUREITEMSTRUCT& item);

  std::unique_ptr<TListItems> items_;
  TControlCanvas canvas_{*this};
  std::optional<int> loaded_index_;
  int item_height_ = 16;
  bool sorted_ = false;
};

}  // namespace vux
