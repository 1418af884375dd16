#include <bench/support/Bench.h>
#include <vux/core/VUXStartup.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/runtime/StringList.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

#include <commctrl.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vux {
namespace {

constexpr int kFillCount = 50'000;

std::vector<std::string> ItemTexts(int count) {
  std::vector<std::string> texts;
  texts.reserve(count);
  for (int index = 0; index < count; ++index) texts.push_back("Item number " + IntToStr(index));
  return texts;
}

/// The form stays hidden: a shown list box repaints its scroll bar at every item, which would be all that is measured.
double Fill() {
  const auto form = CreateOwned<TForm>();
  form->SetBounds(0, 0, 400, 400);
  auto* ours = Create<TVUXCustomListBox>(form.Get());
  ours->SetParent(form.Get());
  ours->SetBounds(0, 0, 180, 300);
  ours->HandleNeeded();
  const HWND native = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 200, 0, 180,
                                      300, form->Handle(), nullptr, nullptr, nullptr);
  Application().ProcessMessages();
  const std::vector<std::string> texts = ItemTexts(kFillCount);

  return bench::MedianRatio(
      [&] {
        ours->Clear();
        return bench::Seconds([&] {
          for (const std::string& text : texts) ours->Items().Add(text);
        });
      },
      [&] {
        SendMessageA(native, LB_RESETCONTENT, 0, 0);
        return bench::Seconds([&] {
          for (const std::string& text : texts) SendMessageA(native, LB_ADDSTRING, 0, ToLParam(text.c_str()));
        });
      });
}

/// Rows of three columns, in an order that the sort must undo.
std::vector<std::string> ShuffledRows(int count) {
  std::mt19937 random(count);
  std::vector<std::string> rows;
  rows.reserve(count);
  for (int index = 0; index < count; ++index) {
    rows.push_back("Name " + IntToStr(static_cast<int>(random() % 1000)) + ';' + IntToStr(index % 97) + ";City " +
                   IntToStr(index));
  }
  std::ranges::shuffle(rows, random);
  return rows;
}

double SortGrowth() {
  const auto form = CreateOwned<TForm>();
  auto* list = Create<TVUXListBox>(form.Get());
  list->SetParent(form.Get());
  list->SetBounds(0, 0, 300, 300);
  form->Show();
  Application().ProcessMessages();

  const auto sort = [list](const std::vector<std::string>& rows) {
    {
      const TUpdateScope update(list->Items());
      list->Items().Clear();
      for (const std::string& row : rows) list->Items().Add(row);
    }
    return bench::Seconds([list] { list->SpecialSort({1, 0}); });
  };
  const std::vector<std::string> large = ShuffledRows(20'000);
  const std::vector<std::string> small = ShuffledRows(2'000);
  return bench::MedianRatio([&] { return sort(large); }, [&] { return sort(small); });
}

constexpr int kColumnCount = 3;
constexpr int kColumnWidth = 110;
constexpr TRect kListBounds(0, 0, 3 * kColumnWidth + 20, 400);
constexpr int kHeaderHeight = 25;

/// Rows of three parts, between `delimiter`s.
std::vector<std::string> Rows(int count, char delimiter) {
  std::vector<std::string> rows;
  rows.reserve(count);
  for (int index = 0; index < count; ++index) {
    rows.push_back("Name " + IntToStr(index) + delimiter + IntToStr(index % 97) + delimiter + "City " +
                   IntToStr(index % 1000));
  }
  return rows;
}

/// A list box with a header of three columns, on a shown form, as a person sees it.
TVUXListBox& ShownListBox(TForm& form, const std::vector<std::string>& rows) {
  form.SetBounds(0, 0, 800, 500);
  auto* list = Create<TVUXListBox>(&form);
  list->SetParent(&form);
  list->SetBoundsRect(kListBounds);
  list->HeaderSections().Clear();
  for (int column = 0; column < kColumnCount; ++column) {
    list->HeaderSections().Add().SetText("Column " + IntToStr(column + 1));
    list->HeaderSections()[column].SetWidth(kColumnWidth);
  }
  {
    const TUpdateScope update(list->Items());
    for (const std::string& row : rows) list->Items().Add(row);
  }
  form.Show();
  Application().ProcessMessages();
  return *list;
}

/// Draws a row of an owner-drawn list box as ours does: the background, and each part in its column.
void DrawColumns(const DRAWITEMSTRUCT& item) {
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID == static_cast<UINT>(-1)) return;
  std::string row(SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0), '\0');
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, ToLParam(row.data()));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  int left = item.rcItem.left;
  for (std::size_t start = 0; start <= row.size(); left += kColumnWidth) {
    const std::size_t end = std::min(row.find(';', start), row.size());
    RECT column{left + 1, item.rcItem.top, left + kColumnWidth - 1, item.rcItem.bottom};
    DrawTextA(item.hDC, row.data() + start, static_cast<int>(end - start), &column,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    start = end + 1;
  }
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

LRESULT CALLBACK ColumnsProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_DRAWITEM) return DefWindowProcA(window, message, wparam, lparam);
  DrawColumns(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
  return TRUE;
}

/// The same of the system's classes: a plain window holding a header over an owner-drawn list box, whose rows it
/// draws as ours are drawn.
struct TSystemListBox {
  HWND frame;
  HWND header;
  HWND list;
};

TSystemListBox ShownSystemListBox(TForm& form, const std::vector<std::string>& rows) {
  static const ATOM frame_class = [] {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = ColumnsProc;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    window_class.lpszClassName = "BenchColumns";
    return RegisterClassA(&window_class);
  }();
  const TRect bounds = kListBounds.Moved(kListBounds.Width() + 20, 0);
  const HFONT font = form.Font().Handle();
  TSystemListBox box;
  box.frame = CreateWindowExA(0, MAKEINTATOM(frame_class), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, bounds.left,
                              bounds.top, bounds.Width(), bounds.Height(), form.Handle(), nullptr, nullptr, nullptr);
  box.header = CreateWindowExA(0, WC_HEADERA, "", WS_CHILD | WS_VISIBLE | HDS_BUTTONS, 0, 0, bounds.Width(),
                               kHeaderHeight, box.frame, nullptr, nullptr, nullptr);
  SendMessageA(box.header, WM_SETFONT, ToWParam(font), 0);
  for (int column = 0; column < kColumnCount; ++column) {
    std::string text = "Column " + IntToStr(column + 1);
    HDITEMA item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.cxy = kColumnWidth;
    item.fmt = HDF_LEFT | HDF_STRING;
    item.pszText = text.data();
    SendMessageA(box.header, HDM_INSERTITEMA, column, ToLParam(&item));
  }
  box.list = CreateWindowExA(
      0, "LISTBOX", "",
      WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, 0,
      kHeaderHeight, bounds.Width(), bounds.Height() - kHeaderHeight, box.frame, nullptr, nullptr, nullptr);
  SendMessageA(box.list, WM_SETFONT, ToWParam(font), 0);
  SendMessageA(box.list, WM_SETREDRAW, FALSE, 0);
  for (const std::string& row : rows) SendMessageA(box.list, LB_ADDSTRING, 0, ToLParam(row.c_str()));
  SendMessageA(box.list, WM_SETREDRAW, TRUE, 0);
  Application().ProcessMessages();
  return box;
}

void RepaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

/// Both repainted whole, header and rows, with a screenful of rows of three columns showing.
double HeaderPaint() {
  const auto form = CreateOwned<TForm>();
  TVUXListBox& ours = ShownListBox(*form, Rows(1'000, ';'));
  const TSystemListBox system = ShownSystemListBox(*form, Rows(1'000, ';'));
  return bench::TimeRatio([&] { RepaintNow(ours.Handle()); }, [&] { RepaintNow(system.frame); });
}

/// The repaint of a list box with a header of 1,000, 10,000 and 100,000 rows, of which a screenful shows: the worse
/// of the ten-fold steps, which should cost nothing more.
double HeaderPaintGrowth() {
  const auto step = [](int count) {
    const auto form = CreateOwned<TForm>();
    const auto beside = CreateOwned<TForm>();
    TVUXListBox& many = ShownListBox(*form, Rows(count * 10, ';'));
    TVUXListBox& few = ShownListBox(*beside, Rows(count, ';'));
    // Over the right of the other form, which its list box leaves empty.
    beside->SetLeft(kListBounds.Width() + 40);
    Application().ProcessMessages();
    return bench::TimeRatio([&] { RepaintNow(many.Handle()); }, [&] { RepaintNow(few.Handle()); });
  };
  return std::max(step(1'000), step(10'000));
}

/// The time to clear a shown list of `count` rows, without the filling.
auto ClearOurs(int count) {
  return [rows = Rows(count, ';')] {
    const auto form = CreateOwned<TForm>();
    TVUXListBox& list = ShownListBox(*form, rows);
    return bench::Seconds([&] {
      list.Clear();
      Application().ProcessMessages();
    });
  };
}

/// Against the same rows cleared from the owner-drawn list box of the system, which, like ours, tells its parent of
/// each row that goes.
double Clear() {
  constexpr int kCount = 100'000;
  return bench::MedianRatio(ClearOurs(kCount), [rows = Rows(kCount, ';')] {
    const auto form = CreateOwned<TForm>();
    const TSystemListBox system = ShownSystemListBox(*form, rows);
    return bench::Seconds([&] {
      SendMessageA(system.list, LB_RESETCONTENT, 0, 0);
      Application().ProcessMessages();
    });
  });
}

/// The worse of the ten-fold steps from 1,000 to 100,000 rows.
double ClearGrowth() {
  const double first = bench::MedianRatio(ClearOurs(10'000), ClearOurs(1'000));
  return std::max(first, bench::MedianRatio(ClearOurs(100'000), ClearOurs(10'000)));
}

/// The time to delete every string of a list of `count` from its front, as a queue of work is taken.
auto DeleteFromFront(int count) {
  return [texts = ItemTexts(count)] {
    TStringList list;
    for (const std::string& text : texts) list.Add(text);
    return bench::Seconds([&] {
      while (list.Count() > 0) list.Delete(0);
    });
  };
}

/// 300,000 strings against 30,000, both more than a core's own cache holds.
double StringsDeleteGrowth() { return bench::MedianRatio(DeleteFromFront(300'000), DeleteFromFront(30'000)); }

/// Rows that are all as wide as each other, as numbers of one length are.
std::vector<std::string> EvenRows(int count) {
  std::vector<std::string> rows;
  rows.reserve(count);
  for (int index = 0; index < count; ++index) rows.push_back("Order " + IntToStr(1'000'000 + index));
  return rows;
}

/// The time to delete every row from the end of a shown list box whose horizontal scroll bar follows its widest row,
/// without the filling: each row that goes is as wide as the widest.
auto DeleteWideOurs(int count) {
  return [rows = EvenRows(count)] {
    const auto form = CreateOwned<TForm>();
    form->SetBounds(0, 0, 500, 500);
    auto* list = Create<TVUXCustomListBox>(form.Get());
    list->SetParent(form.Get());
    list->SetBounds(0, 0, 120, 400);
    list->SetLargeTextOptions(TVUXListBoxLargeTextOptions::lbltHorzScrollBar);
    {
      const TUpdateScope update(list->Items());
      for (const std::string& row : rows) list->Items().Add(row);
    }
    form->Show();
    Application().ProcessMessages();
    return bench::Seconds([&] {
      {
        const TUpdateScope update(list->Items());
        for (int index = list->Count() - 1; index >= 0; --index) list->Items().Delete(index);
      }
      Application().ProcessMessages();
    });
  };
}

/// Against the system's list box with a horizontal scroll bar, each row measured as it goes, as its owner would to
/// follow the widest. Ours also reads each row through the window's messages, scrolls back to the left and sets the
/// scroll range again whenever the row that goes was as wide as the widest, as here every one is.
double DeleteWide() {
  constexpr int kCount = 10'000;
  return bench::MedianRatio(DeleteWideOurs(kCount), [rows = EvenRows(kCount)] {
    const auto form = CreateOwned<TForm>();
    form->SetBounds(0, 0, 500, 500);
    const HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "",
                                      WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_HASSTRINGS | LBS_NOTIFY, 0,
                                      0, 120, 400, form->Handle(), nullptr, nullptr, nullptr);
    SendMessageA(list, WM_SETFONT, ToWParam(form->Font().Handle()), 0);
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (const std::string& row : rows) SendMessageA(list, LB_ADDSTRING, 0, ToLParam(row.c_str()));
    SendMessageA(list, LB_SETHORIZONTALEXTENT, 200, 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    form->Show();
    Application().ProcessMessages();
    return bench::Seconds([&] {
      SendMessageA(list, WM_SETREDRAW, FALSE, 0);
      const HDC dc = GetDC(list);
      const HGDIOBJ old_font = SelectObject(dc, form->Font().Handle());
      for (int index = kCount - 1; index >= 0; --index) {
        std::string row(SendMessageA(list, LB_GETTEXTLEN, index, 0), '\0');
        SendMessageA(list, LB_GETTEXT, index, ToLParam(row.data()));
        RECT extent{};
        DrawTextA(dc, row.data(), static_cast<int>(row.size()), &extent, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
        SendMessageA(list, LB_DELETESTRING, index, 0);
      }
      SelectObject(dc, old_font);
      ReleaseDC(list, dc);
      SendMessageA(list, WM_SETREDRAW, TRUE, 0);
      RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
      Application().ProcessMessages();
    });
  });
}

/// The worse of the ten-fold steps from 1,000 to 100,000 rows.
double DeleteWideGrowth() {
  const double first = bench::MedianRatio(DeleteWideOurs(10'000), DeleteWideOurs(1'000));
  return std::max(first, bench::MedianRatio(DeleteWideOurs(100'000), DeleteWideOurs(10'000)));
}

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv,
                    {{"lists.fill", 1.5, Fill},
                     {"lists.sort-growth", 16, SortGrowth},
                     {"lists.header-paint", 1.5, HeaderPaint},
                     {"lists.header-paint-growth", 1.5, HeaderPaintGrowth},
                     {"lists.clear", 1.5, Clear},
                     {"lists.clear-growth", 13, ClearGrowth},
                     {"lists.strings-delete-growth", 13, StringsDeleteGrowth},
                     {"lists.wide-delete", 3, DeleteWide},
                     {"lists.wide-delete-growth", 13, DeleteWideGrowth}});
}
