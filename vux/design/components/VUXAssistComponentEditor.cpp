#include <vux/design/components/VUXAssistComponentEditor.h>

#include <vux/system/containers/VUXAssist.h>
#include <vux/system/containers/VUXAssistPage.h>

namespace vux {
namespace {

enum TVerb { kNextPage, kPreviousPage, kFirstPage, kLastPage, kNewPage, kVerbCount };

constexpr const char* kVerbs[kVerbCount] = {"Ne&xt Page", "&Previous Page", "&First Page", "&Last Page", "&New Page"};

constexpr int kPagesToBrowse = 2;

}  // namespace

TVUXAssist* TVUXAssistComponentEditor::Wizard() const {
  if (auto* wizard = dynamic_cast<TVUXAssist*>(&Component())) return wizard;
  auto* page = dynamic_cast<TVUXAssistPage*>(&Component());
  return page != nullptr ? page->AssistControl() : nullptr;
}

int TVUXAssistComponentEditor::GetVerbCount() {
  const TVUXAssist* wizard = Wizard();
  is_new_page_only_ = wizard == nullptr || wizard->PageCount() < kPagesToBrowse;
  return is_new_page_only_ ? 1 : kVerbCount;
}

std::string TVUXAssistComponentEditor::GetVerb(int index) {
  if (is_new_page_only_) return kVerbs[kNewPage];
  return index >= 0 && index < kVerbCount ? kVerbs[index] : "";
}

void TVUXAssistComponentEditor::AddPage(TVUXAssist& wizard) {
  auto* page = Create<TVUXAssistPage>(&Designer().Root());
  try {
    page->SetName(Designer().UniqueName(page->ClassName()));
    page->SetAssistControl(&wizard);
  } catch (...) {
    page->Free();
    throw;
  }
}

void TVUXAssistComponentEditor::ExecuteVerb(int index) {
  TVUXAssist* wizard = Wizard();
  if (wizard == nullptr) return;
  const TVUXAssistPage* active = wizard->ActivePage();
  const int last = wizard->PageCount() - 1;
  switch (is_new_page_only_ ? kNewPage : index) {
    case kNextPage:
      if (active != nullptr)
        wizard->SetActivePage(wizard->Pages(active->PageIndex() == last ? 0 : active->PageIndex() + 1));
      break;
    case kPreviousPage:
      if (active != nullptr)
        wizard->SetActivePage(wizard->Pages(active->PageIndex() == 0 ? last : active->PageIndex() - 1));
      break;
    case kFirstPage:
      wizard->FirstPage();
      break;
    case kLastPage:
      wizard->LastPage();
      break;
    case kNewPage:
      AddPage(*wizard);
      break;
    default:
      return;
  }
  Designer().Modified();
  if (wizard->ActivePage() != nullptr) Designer().SelectComponent(wizard->ActivePage());
}

}  // namespace vux
