#pragma once

#include <vux/controls/base/VUXCustomControl.h>
#include <vux/core/base/VUXEvents.h>

namespace vux {

class TVUXAssist;

/// One page of a wizard.
class TVUXAssistPage : public TVUXCustomControl {
  VUX_CLASS(TVUXAssistPage, TVUXCustomControl);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXAssistPage();

  /// The wizard that lists the page, or null.
  TVUXAssist* AssistControl() const { return wizard_; }
  void SetAssistControl(TVUXAssist* wizard);

  /// The place in the wizard's list. Without a wizard it is -1, and cannot be set.
  int PageIndex() const;
  void SetPageIndex(int value);

  /// Whether Back and Next stop at this page. An active page that is excluded stays active, unless it is the only one.
  bool Included() const { return included_; }
  void SetIncluded(bool value);

  /// Asks OnCompleted whether the page may be left with Next.
  bool CheckCompleted();

  /// Raised whenever the buttons are brought up to date; cancelling disables Next.
  TVUXStandardEvent OnCompleted;
  /// Cancelling stays on this page. The sender is the wizard.
  TVUXStandardEvent OnNextPage;
  TNotifyEvent OnBeforeShowPage;
  /// The page is being left.
  TNotifyEvent OnAfterShowPage;

  void ReadState(TReader& reader) override;

 protected:
  void BeforeDestruction() override;
  void CreateParams(TCreateParams& params) override;
  void Paint() override;

 private:
  friend class TVUXAssist;

  TVUXAssist* wizard_ = nullptr;  // kept by the wizard, together with its list
  bool included_ = true;
};

}  // namespace vux
