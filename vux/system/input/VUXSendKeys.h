#pragma once

#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/runtime/Handle.h>

namespace vux {

/// Types into whichever window has the keyboard focus, in this program or another. VUXKeyScript.h has the notation.
class TVUXSendKeys : public TVUXCustomComponent {
  VUX_CLASS(TVUXSendKeys, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// With `wait`, the keys that reach this thread's own windows are handled one by one as they are sent.
  void SendKeys(std::string_view keys, bool wait);
  void SendFile(std::string_view file_name, bool wait);

  /// Brings the window of that title to the front, and remembers the title. After Shell it activates the started
  /// program instead. False when there is no such window.
  bool AppActivate(std::string_view title);

  /// Starts a program, or the one that belongs to a document (but without the document), and waits until it is ready
  /// for input.
  bool Shell(std::string_view file_name);

  /// Ends that program. False when there is none, or it has not finished ending yet.
  bool ShellTerminate();

  /// Whether to AppActivate with the remembered title before a text, and before every key.
  bool AutoActivate() const { return auto_activate_; }
  void SetAutoActivate(bool value) { auto_activate_ = value; }
  bool ActivateBeforeKey() const { return activate_before_key_; }
  void SetActivateBeforeKey(bool value) { activate_before_key_ = value; }

  /// Whether a fault in the text raises an exception, or is passed over.
  bool RaiseException() const { return raise_exception_; }
  void SetRaiseException(bool value) { raise_exception_ = value; }

 private:
  class TKeyboard;

  bool Activate() const;

  std::string title_;
  TKernelHandle process_;
  HWND process_window_ = nullptr;
  bool auto_activate_ = false;
  bool activate_before_key_ = false;
  bool raise_exception_ = false;
};

}  // namespace vux
