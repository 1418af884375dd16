#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/base/VUXEvents.h>
#include <vux/system/shell/VUXHookComponent.h>

namespace vux {

/// Lets a control accept files that are dragged from the shell.
class TVUXFMDrop : public TVUXHookComponent {
  VUX_CLASS(TVUXFMDrop, TVUXHookComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Of the reported names.
  TVUXCharCase CharCase() const { return char_case_; }
  void SetCharCase(TVUXCharCase value) { char_case_ = value; }

  TVUXFMDragDropEvent OnFMDragDrop;

  void Init() override;
  void RestoreState() override;

 protected:
  void WndProc(TMessage& message) override;

 private:
  TVUXCharCase char_case_ = TVUXCharCase::ccNormal;
};

}  // namespace vux
