#include <vux/platform/stock/FileDialogs.h>

#include <cderr.h>
#include <commdlg.h>
#include <vux/platform/runtime/FileNames.h>

#include <algorithm>

namespace vux {
namespace {

using enum TOpenOption;

/// Room for the names of a large multiple selection.
constexpr std::size_t kAnswerSize = 0xFFF0;

DWORD FlagsOf(TOpenOptions options) {
  constexpr TEnumArray<TOpenOption, DWORD> kFlags = {OFN_READONLY,
                                                     OFN_OVERWRITEPROMPT,
                                                     OFN_HIDEREADONLY,
                                                     OFN_NOCHANGEDIR,
                                                     OFN_SHOWHELP | OFN_ENABLEHOOK,
                                                     OFN_NOVALIDATE,
                                                     OFN_ALLOWMULTISELECT,
                                                     OFN_EXTENSIONDIFFERENT,
                                                     OFN_PATHMUSTEXIST,
                                                     OFN_FILEMUSTEXIST,
                                                     OFN_CREATEPROMPT,
                                                     OFN_SHAREAWARE,
                                                     OFN_NOREADONLYRETURN,
                                                     OFN_NOTESTFILECREATE,
                                                     OFN_NONETWORKBUTTON,
                                                     OFN_NODEREFERENCELINKS,
                                                     OFN_ENABLESIZING,
                                                     OFN_DONTADDTORECENT,
                                                     OFN_FORCESHOWHIDDEN};
  DWORD flags = OFN_EXPLORER;
  for (const TOpenOption option : options - ofExtensionDifferent) flags |= kFlags[option];
  return flags;
}

/// The system wants zeros for bars, and the list ended by an empty pair.
std::string SystemFilter(std::string filter) {
  std::ranges::replace(filter, '|', '\0');
  return filter.append(2, '\0');
}

const char* TextOrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

void TOpenDialog::Describe(TClassBuilder<Self>& type) {
  type.Publish("DefaultExt", &Self::DefaultExt, &Self::SetDefaultExt).Default("");
  type.Publish("FileName", &Self::FileName, &Self::SetFileName).As(kFileNameType).Default("");
  type.Publish("Filter", &Self::Filter, &Self::SetFilter).Default("");
  type.Publish("FilterIndex", &Self::FilterIndex, &Self::SetFilterIndex).Default(1);
  type.Publish("InitialDir", &Self::InitialDir, &Self::SetInitialDir).Default("");
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(TOpenOptions{ofHideReadOnly, ofEnableSizing});
  type.Publish("Title", &Self::Title, &Self::SetTitle).Default("");
}

bool TOpenDialog::Execute() {
  const std::string filter = SystemFilter(filter_);
  const std::string extension = default_ext_.substr(default_ext_.starts_with('.') ? 1 : 0);
  std::string answer = file_name_.substr(0, MAX_PATH);
  answer.resize(kAnswerSize);

  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = filter_index_;
  dialog.lpstrFile = answer.data();
  dialog.nMaxFile = kAnswerSize - 1;
  dialog.lpstrInitialDir = TextOrNull(initial_dir_);
  dialog.lpstrTitle = TextOrNull(title_);
  dialog.lpstrDefExt = TextOrNull(extension);
  dialog.Flags = FlagsOf(options_);
  dialog.lpfnHook = HelpHook;

  const auto system_dialog = IsForSaving() ? GetSaveFileNameA : GetOpenFileNameA;
  const auto show = [&](HWND owner) {
    dialog.hwndOwner = owner;
    if (system_dialog(&dialog)) return true;
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME) return false;
    answer.front() = '\0';  // with such a name the dialog would not even appear
    return system_dialog(&dialog) != FALSE;
  };
  if (!RunModal(show)) return false;

  TakeFiles(answer.c_str());
  filter_index_ = static_cast<int>(dialog.nFilterIndex);
  options_.Set(ofReadOnly, (dialog.Flags & OFN_READONLY) != 0);
  options_.Set(ofExtensionDifferent, (dialog.Flags & OFN_EXTENSIONDIFFERENT) != 0);
  return true;
}

/// `answer` is one full name, or a folder and several names, each ended by a zero and all by another.
void TOpenDialog::TakeFiles(const char* answer) {
  files_.Clear();
  const std::string_view first = answer;
  if (options_.Contains(ofAllowMultiSelect)) {
    for (std::string_view name = answer + first.size() + 1; !name.empty(); name = name.data() + name.size() + 1) {
      files_.Add(IncludeTrailingBackslash(first).append(name));
    }
  }
  if (files_.IsEmpty()) files_.Add(first);
  file_name_ = files_[0];
}

void TOpenPictureDialog::Describe(TClassBuilder<Self>& type) { type.Publish("Filter").Default(kPictureFilter); }

}  // namespace vux
