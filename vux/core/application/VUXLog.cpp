#include <vux/core/application/VUXLog.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/runtime/DateTime.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/TextFile.h>
#include <vux/platform/windowing/Application.h>

#include <optional>

namespace vux {
namespace {

using enum TVUXApplicationOption;

constexpr std::string_view kLogExtension = ".LOG";
constexpr int kLargestIgnoredLimit = 100;
constexpr std::size_t kRuleWidth = 80;

void WriteRule(TTextFile& file) { file.WriteLn(std::string(kRuleWidth, '*')); }

std::optional<TTextFile> TryOpen(const std::string& name, bool clear) {
  try {
    return std::make_optional<TTextFile>(name, clear ? TTextFile::TStart::kEmpty : TTextFile::TStart::kAtEnd);
  } catch (const EStreamError&) {
    return std::nullopt;
  }
}

std::string FreeBackupName(const std::string& log_name) {
  for (int number = 0;; ++number) {
    std::string name = ChangeFileExt(log_name, Format(".l%d", number));
    if (!FileExists(name)) return name;
  }
}

/// Only the library's own exceptions know where they were raised.
std::string DescribeCurrentException() {
  const auto describe = [](const char* message, const void* address) {
    return Format("%s, Address: %p", message, address);
  };
  try {
    throw;
  } catch (const Exception& error) {
    return describe(error.what(), error.Address());
  } catch (const std::exception& error) {
    return describe(error.what(), nullptr);
  } catch (...) {
    return describe("Unknown exception", nullptr);
  }
}

std::string DescribeSender(const TObject* sender) {
  if (sender == nullptr) return {};
  const auto* component = dynamic_cast<const TComponent*>(sender);
  if (component == nullptr || component->Name().empty()) return Format("%s: ", sender->ClassName());
  return Format("%s (Name: %s): ", sender->ClassName(), component->Name());
}

}  // namespace

TVUXLog::TVUXLog() { SetLogName({}); }

void TVUXLog::SetLogName(std::string_view value) {
  std::string name = VUXEmpty(value) ? ChangeFileExt(ProgramFileName(), kLogExtension) : std::string(value);
  if (ExtractFileExt(name).empty()) name += kLogExtension;
  const bool fixed = log_prefix_ == TVUXPathPrefix::ppFixed;
  log_name_ = fixed ? name : VUXCreatePathPrefix(log_prefix_, true) + ExtractFileName(name);
}

void TVUXLog::SetLogPrefix(TVUXPathPrefix value) {
  if (StoreIfChanged(log_prefix_, value)) SetLogName(log_name_);
}

void TVUXLog::LogWrite(std::string_view message) {
  const TSizeVerdict verdict = EnforceSizeLimit();
  if (verdict == TSizeVerdict::kCancel) return;

  const bool cleared_by_limit = verdict == TSizeVerdict::kClear;
  const bool cleared_by_start = !started_ && Options().Contains(aoLogAlwaysClear) && verdict != TSizeVerdict::kKeep;
  std::optional<TTextFile> file = TryOpen(log_name_, cleared_by_limit || cleared_by_start);
  if (!file) return;

  const bool first_write = !std::exchange(started_, true);
  if (std::exchange(header_due_, false) || cleared_by_limit || (first_write && Options().Contains(aoLogHeader))) {
    WriteHeader(*file);
  }
  WriteMessage(*file, message);
}

void TVUXLog::LogException(const TObject* sender) {
  if (std::current_exception()) LogWrite(DescribeSender(sender) + DescribeCurrentException());
}

bool TVUXLog::IsOverLimit() const {
  return log_maxsize_ > kLargestIgnoredLimit && FileSize(log_name_).value_or(0) > log_maxsize_;
}

TVUXLog::TSizeVerdict TVUXLog::EnforceSizeLimit() {
  if (!IsOverLimit()) return TSizeVerdict::kNone;
  // The handler may write to the log itself, which must not ask it again.
  if (is_asking_about_size_) return TSizeVerdict::kKeep;

  bool cancel = false;
  {
    const TScopedValue asking(is_asking_about_size_, true);
    OnMaxLogSize(this, std::string(log_name_), cancel);
  }
  if (cancel) return TSizeVerdict::kCancel;
  if (log_max_action_ == TVUXLogAction::laNone) return TSizeVerdict::kNone;
  if (log_max_action_ == TVUXLogAction::laClearLog) return TSizeVerdict::kClear;
  BackUp();
  return TSizeVerdict::kKeep;
}

void TVUXLog::BackUp() {
  if (!RenameFile(log_name_, FreeBackupName(log_name_))) return;
  // A message handler may log in the meantime. The header goes to whoever writes first.
  header_due_ = true;
  Application().ProcessMessages();
}

void TVUXLog::WriteHeader(TTextFile& file) {
  const TDateTime now = Now();
  file.WriteLn();
  file.WriteLn("LogFile started: " + DateToStr(now) + " " + TimeToStr(now));
  file.WriteLn("Application    : " + Application().Title());
  file.WriteLn("Path/ExeName   : " + ProgramFileName());
  if (!VUXEmpty(Version())) file.WriteLn("Version        : " + Version());
  OnHeaderWrite(this, file);
  WriteRule(file);
  file.WriteLn();
  file.WriteLn("Entries:");
}

void TVUXLog::WriteMessage(TTextFile& file, std::string_view message) {
  if (message == "#CR") return file.WriteLn();
  if (message == "#Header") return WriteHeader(file);
  if (message == "#Line") return WriteRule(file);

  ++entry_count_;
  std::string line;
  for (const char code : log_format_) line += EntryField(code, message);
  file.WriteLn(line);
}

std::string TVUXLog::EntryField(char code, std::string_view message) const {
  if (code == '#' && Options().Contains(aoLogNr)) return Format("%.5d: ", entry_count_);
  if (code == 't' && Options().Contains(aoLogTime)) return " [" + TimeToStr(Now()) + "]";
  if (code == 'd' && Options().Contains(aoLogDate)) return " [" + DateToStr(Now()) + "]";
  return code == 'l' ? std::string(message) : std::string();
}

}  // namespace vux
