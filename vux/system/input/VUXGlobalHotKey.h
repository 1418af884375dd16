#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/runtime/Handle.h>
#include <vux/platform/windowing/HelperWindow.h>
#include <vux/platform/windowing/ShortCut.h>

namespace vux {

/// A key combination that raises OnKeyDown in whichever application it is pressed.
class TVUXGlobalHotKey : public TVUXCustomComponent {
  VUX_CLASS(TVUXGlobalHotKey, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXGlobalHotKey();
  ~TVUXGlobalHotKey() override;

  bool Active() const { return active_; }
  void SetActive(bool value);
  /// scNone for none.
  TShortCut HotKey() const { return hot_key_; }
  void SetHotKey(TShortCut value);

  TKeyEvent OnKeyDown;

 private:
  void Register();
  bool WndProc(TMessage& message);

  THelperWindow window_{{this, &Self::WndProc}};
  THandle<ATOM, GlobalDeleteAtom> ident_;
  TShortCut hot_key_ = scNone;
  bool active_ = true;
};

}  // namespace vux
