#include <vux/platform/windowing/ControlCanvas.h>
#include <vux/platform/windowing/WinControl.h>

namespace vux {
namespace {

// The canvases that hold a borrowed device context form a list, the latest first.
constinit TControlCanvas* latest_borrower = nullptr;
constinit std::uint64_t next_serial = 0;

}  // namespace

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::CreateHandle() {
  FreeHandle();
  TWinControl* host = control_.Host();
  const bool has_window = host != nullptr && host->CanCreateHandle();
  // A control that is not yet in a window can still measure text: it gets the screen, with nothing to draw on.
  const HWND window = has_window ? host->Handle() : nullptr;
  if (HandleAllocated()) return;  // making the window has used the canvas already

  window_ = window;
  borrowed_ = GdiCheck(GetDC(window));
  serial_ = next_serial++;
  earlier_borrower_ = std::exchange(latest_borrower, this);
  SaveDC(borrowed_);
  if (!has_window || (host != &control_ && !control_.IsShownInParent())) {
    IntersectClipRect(borrowed_, 0, 0, 0, 0);
  } else if (host != &control_) {
    SetViewportOrgEx(borrowed_, control_.Left(), control_.Top(), nullptr);
    IntersectClipRect(borrowed_, 0, 0, control_.Width(), control_.Height());
  }
  SetHandle(borrowed_);
}

void TControlCanvas::FreeHandle() {
  if (borrowed_ == nullptr) return;
  if (HandleAllocated() && SourceHandle() == borrowed_) SetHandle(nullptr);
  RestoreDC(borrowed_, -1);
  ReleaseDC(window_, std::exchange(borrowed_, nullptr));

  TControlCanvas** link = &latest_borrower;
  while (*link != this) link = &(*link)->earlier_borrower_;
  *link = earlier_borrower_;
}

void TControlCanvas::FreeHandles(const TControl& control) {
  for (TControlCanvas* next = latest_borrower; next != nullptr;) {
    TControlCanvas& canvas = *std::exchange(next, next->earlier_borrower_);
    const TControl& user = canvas.control_;
    if (&user == &control || (user.Parent() == &control && !user.IsWindowed())) canvas.FreeHandle();
  }
}

TControlCanvas::TBorrowingScope::TBorrowingScope() : first_serial_(next_serial) {}

TControlCanvas::TBorrowingScope::~TBorrowingScope() {
  while (latest_borrower != nullptr && latest_borrower->serial_ >= first_serial_) latest_borrower->FreeHandle();
}

TCanvasLoan::TCanvasLoan(TCanvas& canvas, HDC dc) : canvas_(&canvas) {
  // A borrowed context might be given back before the loan ends, so it is not kept. That does not go for the one
  // that is being lent, which its caller has from this very canvas.
  auto* control_canvas = dynamic_cast<TControlCanvas*>(&canvas);
  if (control_canvas != nullptr && canvas.HandleAllocated() && canvas.SourceHandle() != dc)
    control_canvas->FreeHandle();
  if (canvas.HandleAllocated()) previous_ = canvas.SourceHandle();
  canvas.SetHandle(dc);
}

TCanvasLoan::~TCanvasLoan() {
  if (canvas_) canvas_->SetHandle(previous_);
}

}  // namespace vux
