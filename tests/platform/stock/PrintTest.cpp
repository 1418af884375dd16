/*
 * Checks printing without a printer. The page layout runs on a memory device context with a
 * callback that counts pages, and the expected counts come from font metrics measured separately.
 * The other tests replace the list of printer names for their own duration and expect EPrinter, or
 * a cancelled dialog that leaves its settings alone.
 */
#include <gtest/gtest.h>
#include <tests/support/Modal.h>
#include <vux/platform/graphics/Font.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/stock/PrintDialog.h>
#include <vux/platform/stock/Printer.h>
#include <vux/platform/stock/PrinterNames.h>

#include <vector>

namespace vux {
namespace {

// The machines that run the tests have no printer, so only the layout and the refusals can be tried here.

TEST(PrintLines, StartsANewPageWhenTheNextLineWouldNotFit) {
  // A memory context made from a null one is compatible with the screen, so VERTRES and LOGPIXELSY
  // are those of the screen.
  const THandle<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  TFont font;
  font.SetSize(10);
  const int line_height = [&] {
    std::vector<std::string> one = {"x"};
    int pages = 0;
    PrintLinesOn(dc.Get(), one, font, [&] { ++pages; });
    EXPECT_EQ(pages, 1);
    TEXTMETRICA metrics{};
    const THandle<HFONT, DeleteObject> face([&] {
      LOGFONTA log = font.LogFont();
      // Turns points into device pixels: at 96 pixels per inch, 10 points give 10 * 96 / 72,
      // rounded to 13. The minus sign asks for that character height without the internal leading.
      log.lfHeight = -MulDiv(10, GetDeviceCaps(dc.Get(), LOGPIXELSY), 72);
      return CreateFontIndirectA(&log);
    }());
    const HGDIOBJ old = SelectObject(dc.Get(), face.Get());
    GetTextMetricsA(dc.Get(), &metrics);
    // The font must be out of the context before face deletes it at the end of the lambda, since a
    // font that is still selected must not be deleted.
    SelectObject(dc.Get(), old);
    return static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading);
  }();
  const int per_page = GetDeviceCaps(dc.Get(), VERTRES) / line_height;
  // Tries both sides of the page boundary. With a height of 1080 and lines of 16, per_page is 67:
  // 67 lines take one page, 68 take two and 135 take three. No lines at all still make one page.
  const struct {
    int lines;
    int pages;
  } rows[] = {{0, 1}, {1, 1}, {per_page, 1}, {per_page + 1, 2}, {2 * per_page + 1, 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.lines << " lines");
    const std::vector<std::string> lines(row.lines, "line\twith a tab");
    int pages = 0;
    EXPECT_EQ(PrintLinesOn(dc.Get(), lines, font, [&] { ++pages; }), row.pages) << row.lines;
    EXPECT_EQ(pages, row.pages);
  }
}

TEST(PrintLines, WithoutAPrinterRaisesAndShowsNoDialog) {
  const TPrinterNamesOverride no_printers({});
  const std::vector<std::string> lines = {"a"};
  EXPECT_THROW(PrintLines(lines, TFont(), "Job"), EPrinter);
  auto dialog = CreateOwned<TPrintDialog>();
  EXPECT_THROW(dialog->Execute(), EPrinter);
  EXPECT_EQ(dialog->Copies(), 0);
}

TEST(PrintLines, APrinterThatIsNotThereRaises) {
  const TPrinterNamesOverride printers({"Nowhere"});
  SetPrinterName("Nowhere");
  EXPECT_EQ(ActivePrinterName(), "Nowhere");
  const std::vector<std::string> lines = {"a"};
  EXPECT_THROW(PrintLines(lines, TFont(), "Job"), EPrinter);
  // The chosen printer is kept outside this test, so the choice is taken back before the next one
  // runs.
  SetPrinterIndex(-1);
}

TEST(PrintDialog, CancelChangesNothing) {
  const TPrinterNamesOverride printers({"Nowhere"});
  SetPrinterName("Nowhere");
  auto dialog = CreateOwned<TPrintDialog>();
  dialog->SetCopies(3);
  // Has to be in place before Execute, which does not return until the dialog is closed.
  const test::TModalAnswer cancel(IDCANCEL);
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->Copies(), 3);
  EXPECT_EQ(cancel.Title(), "Print");
  SetPrinterIndex(-1);
}

}  // namespace
}  // namespace vux
