#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/routines/VUXPaths.h>
#include <vux/platform/runtime/Component.h>

#include <string>

namespace vux {

class TTextFile;

using TVUXMaxLogSizeEvent = TEvent<void(TObject* sender, const std::string& log_name, bool& cancel)>;
using TVUXOnHeaderWrite = TEvent<void(TObject* sender, TTextFile& target)>;

/// The part of the application object that keeps the log: a text file of numbered entries, open only during a call.
class TVUXLog : public TComponent {
 public:
  TVUXLog();

  /// Writes an entry, or for "#Header", "#Line" and "#CR" a header, a rule and an empty line. Does nothing when the
  /// file cannot be opened; raises EInOutError when it cannot be written.
  void LogWrite(std::string_view message);

  /// Logs the exception that is being handled, if there is one.
  void LogException(const TObject* sender);

  /// The file in use. A blank name means the program's own, a missing extension ".LOG".
  const std::string& LogName() const { return log_name_; }
  void SetLogName(std::string_view value);

  /// Unless it is ppFixed, the folder that replaces the name's own.
  TVUXPathPrefix LogPrefix() const { return log_prefix_; }
  void SetLogPrefix(TVUXPathPrefix value);

  /// The order of an entry's fields: "#" its number, "t" the time, "d" the date and "l" the message. The first three
  /// also need their options.
  const std::string& LogFormat() const { return log_format_; }
  void SetLogFormat(std::string_view value) { log_format_ = value; }

  /// In bytes; 100 or less means no limit.
  int LogMaxsize() const { return log_maxsize_; }
  void SetLogMaxsize(int value) { log_maxsize_ = value; }

  TVUXLogAction LogMaxAction() const { return log_max_action_; }
  void SetLogMaxAction(TVUXLogAction value) { log_max_action_ = value; }

  /// Before a write to a file that is over its limit. Cancelling drops both the entry and the action.
  TVUXMaxLogSizeEvent OnMaxLogSize;
  /// May add lines to a header.
  TVUXOnHeaderWrite OnHeaderWrite;

  virtual TVUXApplicationOptions Options() const = 0;
  virtual const std::string& Version() const = 0;

 private:
  /// What the size limit means for one write. kKeep spares the file even the clearing at the start of a run.
  enum class TSizeVerdict { kNone, kCancel, kClear, kKeep };

  TSizeVerdict EnforceSizeLimit();
  bool IsOverLimit() const;
  void BackUp();
  void WriteHeader(TTextFile& file);
  std::string EntryField(char code, std::string_view message) const;
  void WriteMessage(TTextFile& file, std::string_view message);

  std::string log_name_;
  TVUXPathPrefix log_prefix_ = TVUXPathPrefix::ppProgram;
  std::string log_format_ = "#tdl";
  int log_maxsize_ = -1;
  TVUXLogAction log_max_action_ = TVUXLogAction::laNone;
  int entry_count_ = 0;
  bool started_ = false;
  bool header_due_ = false;
  bool is_asking_about_size_ = false;
};

}  // namespace vux
