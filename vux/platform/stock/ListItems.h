#pragma once

#include <vux/platform/runtime/Strings.h>
#include <vux/platform/runtime/Win32.h>

namespace vux {

class TCustomListControl;

/// The messages by which a list box and a combo box do the same things.
struct TListMessages {
  UINT add;
  UINT insert;
  UINT remove;
  UINT reset;
  UINT count;
  UINT text;
  UINT text_length;
  UINT data;
  UINT set_data;
  UINT current;
  UINT set_current;
};

/// The items of a list box or a combo box, and which of them are selected. They live in the control's window, and here
/// while it has none, so no operation makes a window.
class TListItems : public TStrings {
 public:
  TListItems(TCustomListControl& control, const TListMessages& messages) : control_(control), messages_(messages) {}

  int Count() const override;
  std::string Get(int index) const override;
  /// The item keeps its data and stays selected.
  void Put(int index, std::string_view text) override;
  TItemData Objects(int index) const override;
  void SetObjects(int index, TItemData data) override;
  /// In a sorted control `Add` finds the place, whereas `Insert` takes the one that it is given.
  int Add(std::string_view text) override;
  void Insert(int index, std::string_view text) override;
  void Delete(int index) override;
  void Clear() override;

  /// -1 for none; an index outside the list is taken as that.
  virtual int Current() const;
  virtual void SetCurrent(int index);

  virtual bool IsSelected(int index) const { return index == Current(); }
  virtual void Select(int index, bool selected);

  bool IsInWindow() const { return is_in_window_; }
  /// Fills a new window.
  void MoveToWindow();
  /// Saves the contents of a window that is about to go.
  void TakeFromWindow();
  /// Lets the contents go with the window.
  void LeaveWindow() { is_in_window_ = false; }

  /// While the items are not in the window: sorts all but the pinned ones.
  void Sort();

 protected:
  void SetUpdateState(bool updating) override;

  LRESULT Send(UINT msg, WPARAM wparam = 0, LPARAM lparam = 0) const;

  /// The two halves of a change of window, without the current index.
  virtual void FillWindow();
  virtual void ReadWindow();

  struct TEntry {
    std::string text;
    TItemData data = 0;
    bool selected = false;  ///< with multiple selection
  };

  std::vector<TEntry> entries_;
  int current_ = -1;

 private:
  void Remove(int index);
  int SortedPlace(std::string_view text) const;
  int SendText(UINT msg, int index, std::string_view text);

  TCustomListControl& control_;
  const TListMessages& messages_;
  bool is_in_window_ = false;
};

}  // namespace vux
