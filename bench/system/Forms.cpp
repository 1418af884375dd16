/*
 * Measures the system controls at work on a shown form: repainting a cached gradient, resizing a
 * split control, and how the cost of a form grows with its number of components. The first two
 * compare with plain windows that do the same job, through bench::TimeRatio. The third compares
 * the library with itself at ten times the size. Background and SplitResize first check that the
 * control really does what is to be timed and throw if not, so that a control that does nothing
 * cannot pass as a fast one.
 */
#include <bench/support/Bench.h>
#include <vux/core/VUXStartup.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/graphics/Bitmap.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/system/containers/VUXSplitControls.h>
#include <vux/system/containers/VUXSplitPane.h>
#include <vux/system/decorators/VUXFormFill.h>

#include <algorithm>
#include <array>
#include <string>

namespace vux {
namespace {

constexpr TSize kBackgroundSize{480, 640};

// Invalidates the whole window before painting it, so repeated calls do the full work each time,
// even though nothing has changed in between.
void PaintNow(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

/// A shown form whose client area has `size`.
TOwned<TForm> ShownForm(TSize size) {
  TOwned<TForm> form = CreateOwned<TForm>();
  form->SetBounds(0, 0, size.cx, size.cy);
  // SetBounds places the outer frame; this then sets the client area, which is what the yardsticks
  // are sized by.
  form->SetClientSize(size);
  form->Show();
  Application().ProcessMessages();
  return form;
}

/// The yardstick of a cached background: a plain window that, as it paints, blits a bitmap of the screen's format
/// that it keeps ready.
class TPlainBackground {
 public:
  TPlainBackground(TPoint place, TSize size) : size_(size) {
    WNDCLASSA type{};
    type.lpfnWndProc = &Paint;
    type.hInstance = GetModuleHandleA(nullptr);
    type.lpszClassName = "PlainBackground";
    // Registered before CreateWindowExA below, which looks the class up by this name.
    RegisterClassA(&type);
    const HDC screen = GetDC(nullptr);
    memory_ = CreateCompatibleDC(screen);
    // Made from the screen's DC and not from `memory_`: a new memory DC holds a monochrome bitmap,
    // and a bitmap compatible with it would be monochrome too.
    bitmap_ = CreateCompatibleBitmap(screen, size.cx, size.cy);
    ReleaseDC(nullptr, screen);
    old_bitmap_ = SelectObject(memory_, bitmap_);
    PatBlt(memory_, 0, 0, size.cx, size.cy, WHITENESS);
    window_ = CreateWindowExA(0, type.lpszClassName, "", WS_POPUP | WS_VISIBLE, place.x, place.y, size.cx, size.cy,
                              nullptr, nullptr, type.hInstance, nullptr);
    // The window keeps the address of this object, which is why copying is deleted. Messages sent
    // during creation come before this line and find a null pointer.
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Application().ProcessMessages();
  }
  TPlainBackground(const TPlainBackground&) = delete;
  TPlainBackground& operator=(const TPlainBackground&) = delete;
  ~TPlainBackground() {
    // The window goes first, so that no paint can reach the bitmap afterwards. The old bitmap is
    // then selected back, because one that is still selected into a DC cannot be deleted.
    DestroyWindow(window_);
    SelectObject(memory_, old_bitmap_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
  }

  HWND Window() const { return window_; }

 private:
  static LRESULT CALLBACK Paint(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto* self = reinterpret_cast<const TPlainBackground*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // The blit covers the whole client area, so erasing first would only add work and flicker.
    if (message == WM_ERASEBKGND) return 1;
    // A null `self` means that the window is still being created; the default procedure then takes
    // the message.
    if (message != WM_PAINT || self == nullptr) return DefWindowProcA(window, message, wparam, lparam);
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    BitBlt(dc, 0, 0, self->size_.cx, self->size_.cy, self->memory_, 0, 0, SRCCOPY);
    EndPaint(window, &paint);
    return 0;
  }

  TSize size_;
  HWND window_ = nullptr;
  HDC memory_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
};

double Background() {
  const TOwned<TForm> form = ShownForm(kBackgroundSize);
  auto* fill = Create<TVUXFormFill>(form.Get());
  fill->FillObject().SetStyle(TVUXFillStyle::sfGradient);
  fill->Init();
  PaintNow(form->Handle());  // renders the gradient into its cache
  const HDC screen = GetDC(form->Handle());
  // Opposite corners of a gradient differ in colour. Equal ones mean that the fill is not at work,
  // and the row would time an empty form.
  const bool is_gradient = GetPixel(screen, 0, 0) != GetPixel(screen, kBackgroundSize.cx - 1, kBackgroundSize.cy - 1);
  ReleaseDC(form->Handle(), screen);
  if (!is_gradient) throw Exception("The form shows no gradient");

  // Beside the form, so that neither hides the other.
  const TPlainBackground plain({form->Width() + 10, 0}, kBackgroundSize);
  return bench::TimeRatio([&] { PaintNow(form->Handle()); }, [&] { PaintNow(plain.Window()); });
}

constexpr TSize kSplitSizes[] = {{600, 400}, {640, 430}};

double SplitResize() {
  const TOwned<TForm> form = ShownForm({720, 480});
  auto* split = Create<TVUX4PaneSplitCtrl>(form.Get());
  split->SetParent(form.Get());
  split->SetBounds(0, 0, kSplitSizes[0].cx, kSplitSizes[0].cy);

  // The yardstick: a plain window with four children, laid out as quarters.
  const HWND plain = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kSplitSizes[0].cx,
                                     kSplitSizes[0].cy, form->Handle(), nullptr, nullptr, nullptr);
  // Their first size does not matter: each run of the yardstick lays them out anew.
  std::array<HWND, 4> quarters{};
  for (HWND& quarter : quarters) {
    quarter = CreateWindowExA(WS_EX_CLIENTEDGE, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, plain, nullptr,
                              nullptr, nullptr);
  }
  Application().ProcessMessages();

  // The last pane has to change its size along with the container, or the row would measure a
  // layout that never happens.
  const TSize before = split->GetPane(3)->BoundsRect().Size();
  split->SetBounds(0, 0, kSplitSizes[1].cx, kSplitSizes[1].cy);
  if (split->GetPane(3)->BoundsRect().Size() == before) throw Exception("The panes do not follow the container");

  // Each side counts its own turns, since TimeRatio may repeat one side more often than the other.
  // Odd turns take 640 by 430 and even ones 600 by 400, so successive turns differ in size.
  int ours_turn = 0;
  int plain_turn = 0;
  return bench::TimeRatio(
      [&] {
        const TSize size = kSplitSizes[++ours_turn % 2];
        split->SetBounds(0, 0, size.cx, size.cy);
        UpdateWindow(form->Handle());
      },
      [&] {
        const TSize size = kSplitSizes[++plain_turn % 2];
        SetWindowPos(plain, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        const int half_width = size.cx / 2;
        const int half_height = size.cy / 2;
        HDWP positions = BeginDeferWindowPos(4);
        for (int index = 0; index < 4; ++index) {
          const int left = index % 2 * half_width;
          const int top = index / 2 * half_height;
          // At 640 by 430, index 3 goes to left 320 and top 215 with a size of 318 by 213, which
          // leaves a gap of 2. The call may return a different handle, so the result must replace
          // the old one.
          positions = DeferWindowPos(positions, quarters[index], nullptr, left, top, half_width - 2, half_height - 2,
                                     SWP_NOZORDER | SWP_NOACTIVATE);
        }
        EndDeferWindowPos(positions);
        UpdateWindow(form->Handle());
      });
}

/// The text of a form that holds `count` named labels, in rows. Labels have no window of their own, whose cost
/// would hide that of the components.
std::string FormOfLabels(int count) {
  std::string text = "object Many: TForm\n  Width = 800\n  Height = 600\n";
  for (int index = 0; index < count; ++index) {
    const std::string number = std::to_string(index + 1);
    // Index 237 gives Label238 in column 7, at left 525. Row 23 wraps to 3, top 75. The wrapping
    // keeps thousands of labels within the form, stacked on one another, so that they stay in the
    // painted area.
    text += "  object Label" + number + ": TLabel\n    Left = " + std::to_string(index % 10 * 75) +
            "\n    Top = " + std::to_string(index / 10 % 20 * 25) + "\n    Caption = 'Label " + number + "'\n  end\n";
  }
  return text + "end\n";
}

/// Reading, showing and freeing a form of labels, 10 times as many against as few: the worse of two steps of ten.
double ComponentsGrowth() {
  const auto form_of = [](int count) {
    // The text is built once per size and captured, so making it is not part of the time.
    return [text = FormOfLabels(count)] {
      return bench::Seconds([&] {
        TOwned<TComponent> form = ReadComponentText(text);
        // Throws if the root that was read is not a form.
        auto& shown = dynamic_cast<TForm&>(*form);
        shown.Show();
        Application().ProcessMessages();
        form.Reset();
      });
    };
  };
  // Cost in proportion to the count gives a ratio near 10, and quadratic cost one near 100. Taking
  // the larger step keeps growth that shows only among thousands of components from being hidden
  // by a good first step.
  const double first = bench::MedianRatio(form_of(1'000), form_of(100));
  return std::max(first, bench::MedianRatio(form_of(10'000), form_of(1'000)));
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  // The text read by ComponentsGrowth names its classes, TForm and TLabel, so the registration
  // comes before the rows run.
  RegisterPlatformClasses();
  return bench::Run(argc, argv,
                    {{"forms.background", 1.3, Background},
                     {"forms.split-resize", 1.5, SplitResize},
                     {"forms.components-growth", 13, ComponentsGrowth}});
}
