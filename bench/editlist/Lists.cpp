#include <bench/support/Bench.h>
#include <vux/core/VUXStartup.h>
#include <vux/editlist/lists/VUXCustomListBox.h>
#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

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

}  // namespace
}  // namespace vux

int main(int argc, char** argv) {
  using namespace vux;
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  return bench::Run(argc, argv, {{"lists.fill", 1.5, Fill}, {"lists.sort-growth", 16, SortGrowth}});
}
