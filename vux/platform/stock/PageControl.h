#pragma once

#include <vux/platform/stock/TabControl.h>

#include <vector>

namespace vux {

class TPageControl;

/// One page of a page control: a surface for controls, with its caption on the page's tab.
class TTabSheet : public TWinControl {
  VUX_CLASS(TTabSheet, TWinControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TTabSheet();

  /// The page control that it is a child of, if any.
  TPageControl* PageControl() const;
  /// -1 outside a page control.
  int PageIndex() const;

 protected:
  void Dispatch(TMessage& message) override;
};

/// A row of tabs over a stack of tab sheets, of which the one whose tab is chosen shows. The sheets are the page
/// control's children, in the order in which they came.
class TPageControl : public TCustomTabControl {
  VUX_CLASS(TPageControl, TCustomTabControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet& Pages(int index) const { return *pages_.at(index); }
  int IndexOf(const TTabSheet& sheet) const;

  /// Null while there are no pages. Setting it raises no event.
  TTabSheet* ActivePage() const { return active_; }
  void SetActivePage(TTabSheet* value);
  int ActivePageIndex() const { return active_ != nullptr ? IndexOf(*active_) : -1; }
  void SetActivePageIndex(int value);

  /// Follows a sheet's caption.
  void UpdateTab(const TTabSheet& sheet);

 protected:
  void Dispatch(TMessage& message) override;
  void ShowControl(TControl& control) override;
  void Change() override;

 private:
  void PageCame(TTabSheet& sheet);
  void PageWent(TTabSheet& sheet);
  void ShowActive();

  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
};

}  // namespace vux
