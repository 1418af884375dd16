#pragma once

#include <vux/platform/ide/ComponentEditor.h>

namespace vux {

class TVUXAssist;

/// Pages through a wizard, and adds pages to it; serves the wizard and its pages alike. Until the wizard has two
/// pages it offers only "&New Page".
class TVUXAssistComponentEditor : public TComponentEditor {
 public:
  int GetVerbCount() override;
  std::string GetVerb(int index) override;
  void ExecuteVerb(int index) override;

 private:
  TVUXAssist* Wizard() const;
  void AddPage(TVUXAssist& wizard);

  bool is_new_page_only_ = false;  // from GetVerbCount
};

}  // namespace vux
