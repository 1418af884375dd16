#pragma once

#include <vux/platform/graphics/Canvas.h>

namespace vux {

class TControl;

/// The canvas of a control's client area. While the control paints it is lent the device context of that; at other
/// times it borrows one from the window, and gives it back when the current message is done.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl& control) : control_(control) {}
  ~TControlCanvas() override;

  TControl& Control() const { return control_; }

  /// Gives a borrowed device context back.
  void FreeHandle();

  /// The same for every canvas of a control and of its graphic children.
  static void FreeHandles(const TControl& control);

  /// Gives back the device contexts that canvases borrow while it lives.
  class [[nodiscard]] TBorrowingScope {
   public:
    TBorrowingScope();
    TBorrowingScope(const TBorrowingScope&) = delete;
    TBorrowingScope& operator=(const TBorrowingScope&) = delete;
    ~TBorrowingScope();

   private:
    std::uint64_t first_serial_;
  };

 protected:
  void CreateHandle() override;

 private:
  TControl& control_;
  HWND window_ = nullptr;
  HDC borrowed_ = nullptr;
  std::uint64_t serial_ = 0;
  TControlCanvas* earlier_borrower_ = nullptr;
};

/// Lets a canvas draw on a device context until the scope is left. The canvas may die meanwhile.
class [[nodiscard]] TCanvasLoan {
 public:
  TCanvasLoan(TCanvas& canvas, HDC dc);
  TCanvasLoan(const TCanvasLoan&) = delete;
  TCanvasLoan& operator=(const TCanvasLoan&) = delete;
  ~TCanvasLoan();

 private:
  TWeakRef<TCanvas> canvas_;
  HDC previous_ = nullptr;
};

}  // namespace vux
