/*
 * Prints a list of strings, one line each, on the active printer. PrintLines opens the device and
 * a TPrintJob, then hands the layout to PrintLinesOn, which asks for a new page through a callback
 * and knows nothing of jobs. A failure raises EPrinter, and unwinding aborts the job before the
 * device context is deleted.
 */
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/stock/Printer.h>

#include <algorithm>

namespace vux {
namespace {

/// The font as it stands on paper: its size in points at the device's resolution.
THandle<HFONT, DeleteObject> FontFor(HDC dc, const TFont& font) {
  LOGFONTA face = font.LogFont();
  // A negative height asks for the character height without internal leading. At 600 dots per
  // inch, 10 points give 10 * 600 / 72, rounded to 83.
  face.lfHeight = -MulDiv(font.Size(), GetDeviceCaps(dc, LOGPIXELSY), 72);
  return THandle<HFONT, DeleteObject>(CreateFontIndirectA(&face));
}

/// Ends what it has begun, however the job ends.
class TPrintJob {
 public:
  TPrintJob(HDC dc, std::string_view title) : dc_(dc) {
    const std::string name(title);
    DOCINFOA info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name.c_str();
    // When this throws, the destructor does not run, so no AbortDoc is sent for a job that never
    // began.
    if (StartDocA(dc_, &info) <= 0) throw EPrinter("The printer refuses the job " + name);
  }
  TPrintJob(const TPrintJob&) = delete;
  TPrintJob& operator=(const TPrintJob&) = delete;
  ~TPrintJob() {
    if (!done_) AbortDoc(dc_);
  }

  void NextPage() {
    // The flag is cleared before EndPage is checked, so a failure leaves no page marked as open.
    if (std::exchange(in_page_, false)) Check(EndPage(dc_));
    Check(StartPage(dc_));
    in_page_ = true;
  }

  void Finish() {
    if (std::exchange(in_page_, false)) Check(EndPage(dc_));
    Check(EndDoc(dc_));
    // Set only after EndDoc has succeeded; until then the destructor aborts the job.
    done_ = true;
  }

 private:
  static void Check(int answer) {
    if (answer <= 0) throw EPrinter("Printing has failed");
  }

  HDC dc_;
  bool in_page_ = false;
  bool done_ = false;
};

}  // namespace

int PrintLinesOn(HDC dc, std::span<const std::string> lines, const TFont& font, TFunctionRef<void()> next_page) {
  const auto face = FontFor(dc, font);
  const HGDIOBJ old_font = SelectObject(dc, face.Get());
  SetTextColor(dc, ColorToRGB(font.Color()));
  SetBkMode(dc, TRANSPARENT);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  const int line_height = std::max(1, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
  const int page_height = GetDeviceCaps(dc, VERTRES);

  int pages = 0;
  int top = page_height;  // no page is open
  for (const std::string& line : lines) {
    if (top + line_height > page_height && (pages == 0 || top > 0)) {
      next_page();
      ++pages;
      top = 0;
    }
    TabbedTextOutA(dc, 0, top, line.data(), static_cast<int>(line.size()), 0, nullptr, 0);
    top += line_height;
  }
  if (pages == 0) {  // an empty text still gives a page
    next_page();
    pages = 1;
  }
  // The old font goes back before face deletes its own, since a font must not be deleted while
  // selected.
  SelectObject(dc, old_font);
  return pages;
}

void PrintLines(std::span<const std::string> lines, const TFont& font, std::string_view title) {
  const std::string name = ActivePrinterName();
  if (name.empty()) throw EPrinter(SNoDefaultPrinter);
  const THandle<HDC, DeleteDC> dc(CreateDCA("WINSPOOL", name.c_str(), nullptr, nullptr));
  if (!dc) throw EPrinter("Cannot open the printer " + name);
  // Declared after dc, so it is destroyed first and can still abort on a live device context.
  TPrintJob job(dc.Get(), title);
  PrintLinesOn(dc.Get(), lines, font, [&] { job.NextPage(); });
  job.Finish();
}

}  // namespace vux
