#include <vux/core/routines/VUXPaths.h>
#include <vux/core/windows/VUXPlacement.h>
#include <vux/platform/runtime/Files.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>
#include <vux/system/dialogs/VUXBrowseDlg.h>

#include <shlobj.h>

namespace vux {

namespace {

using enum TVUXBrowseDlgOption;

constexpr int kStatusPathLength = 40;
constexpr int kNoFolder = 0xFEFE;

constexpr TEnumArray<TVUXSystemFolders, int> kFolderIds = {CSIDL_DESKTOP,
                                                           kNoFolder,
                                                           CSIDL_PROGRAMS,
                                                           CSIDL_CONTROLS,
                                                           CSIDL_PRINTERS,
                                                           CSIDL_PERSONAL,
                                                           CSIDL_FAVORITES,
                                                           CSIDL_STARTUP,
                                                           CSIDL_RECENT,
                                                           CSIDL_SENDTO,
                                                           CSIDL_BITBUCKET,
                                                           CSIDL_STARTMENU,
                                                           CSIDL_DESKTOPDIRECTORY,
                                                           CSIDL_DRIVES,
                                                           CSIDL_NETWORK,
                                                           CSIDL_NETHOOD,
                                                           CSIDL_INTERNET,
                                                           CSIDL_FONTS,
                                                           CSIDL_TEMPLATES,
                                                           CSIDL_COMMON_STARTMENU,
                                                           CSIDL_COMMON_PROGRAMS,
                                                           CSIDL_COMMON_STARTUP,
                                                           CSIDL_COMMON_DESKTOPDIRECTORY,
                                                           CSIDL_APPDATA,
                                                           CSIDL_PRINTHOOD,
                                                           CSIDL_ALTSTARTUP,
                                                           CSIDL_COMMON_ALTSTARTUP,
                                                           CSIDL_COMMON_FAVORITES,
                                                           CSIDL_INTERNET_CACHE,
                                                           CSIDL_COOKIES,
                                                           CSIDL_HISTORY};

constexpr TEnumArray<TVUXBrowseDlgOption, int> kShellFlags = {BIF_BROWSEFORCOMPUTER,
                                                              BIF_BROWSEFORPRINTER,
                                                              BIF_DONTGOBELOWDOMAIN,
                                                              BIF_RETURNFSANCESTORS,
                                                              BIF_RETURNONLYFSDIRS,
                                                              BIF_STATUSTEXT,
                                                              BIF_BROWSEINCLUDEFILES,
                                                              BIF_EDITBOX | BIF_VALIDATE,
                                                              0,
                                                              0};

/// The shell's objects need COM on the calling thread.
class TComScope {
 public:
  TComScope() = default;
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;
  ~TComScope() {
    if (is_started_) CoUninitialize();
  }

 private:
  const bool is_started_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
};

UINT ShellFlagsOf(TVUXBrowseDlgOptions options) {
  UINT flags = 0;
  for (const TVUXBrowseDlgOption option : options) flags |= kShellFlags[option];
  return flags;
}

/// Null where the shell has no such folder.
TItemIDList ItemOf(TVUXSystemFolders folder) {
  ITEMIDLIST* item = nullptr;
  return TItemIDList(SUCCEEDED(SHGetSpecialFolderLocation(nullptr, kFolderIds[folder], &item)) ? item : nullptr);
}

std::string PathOf(PItemIDList item) {
  char path[MAX_PATH + 1] = {};
  return SHGetPathFromIDListA(item, path) ? path : "";
}

}  // namespace

void FreeItemIDList(_ITEMIDLIST* item) { CoTaskMemFree(item); }

void TVUXBrowseDlg::Describe(TClassBuilder<Self>& type) {
  type.Publish("About");
  type.Publish("CaptionTitle", &Self::CaptionTitle, &Self::SetCaptionTitle).Default("");
  type.Publish("Caption", &Self::Caption, &Self::SetCaption).Default("");
  type.Publish("StartFolder", &Self::StartFolder, &Self::SetStartFolder).Default(TVUXSystemFolders::bfoDesktopExpanded);
  type.Publish("Options", &Self::Options, &Self::SetOptions).Default(kDefaultOptions);
  type.Publish("SelectedFolder", &Self::SelectedFolder, &Self::SetSelectedFolder).Default("");
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(TVUXDlgPosition::bpCenter);
  type.Publish("RelatePos", &Self::RelatePos, &Self::SetRelatePos).Default(TVUXDlgPosRel::brActiveWindow);
  type.Publish("StatusText", &Self::StatusText, &Self::SetStatusText).Default("");
  type.Publish("OnInit", &Self::OnInit);
  type.Publish("OnSelectionChanged", &Self::OnSelectionChanged);
  type.Publish("OnValidate", &Self::OnValidate);
}

bool TVUXBrowseDlg::Execute() {
  auto* owner = dynamic_cast<TWinControl*>(Owner());
  return ExecuteEnh(owner != nullptr ? owner : Application().MainForm());
}

bool TVUXBrowseDlg::ExecuteEnh(TWinControl* owner) {
  const TComScope com;
  // The shell keeps pointers to these, and a handler may change the component or free it.
  const TWeakRef<Self> self = this;
  const std::string caption = caption_;
  const TItemIDList root = ItemOf(start_folder_);
  char display_name[MAX_PATH + 1] = {};
  BROWSEINFOA info{.hwndOwner = owner != nullptr ? owner->Handle() : nullptr,
                   .pidlRoot = root.Get(),
                   .pszDisplayName = display_name,
                   .lpszTitle = caption.c_str(),
                   .ulFlags = ShellFlagsOf(options_),
                   .lpfn = Callback,
                   .lParam = ToLParam(&self),
                   .iImage = 0};
  const TItemIDList chosen(SHBrowseForFolderA(&info));
  if (!self) return false;
  window_ = nullptr;
  if (!chosen) return false;
  selected_folder_ = PathOf(chosen.Get());
  display_name_ = display_name;
  return true;
}

TItemIDList TVUXBrowseDlg::ConvertPathToItemIDList(std::string_view path) {
  if (!DirectoryExists(path)) return {};
  const TComScope com;
  return TItemIDList(ILCreateFromPathA(ExpandFileName(path).c_str()));
}

// Messages to the open browser

void TVUXBrowseDlg::SetSelectedFolder(std::string_view value) {
  if (vux::StoreIfChanged(selected_folder_, value)) SendSelectedFolder();
}

void TVUXBrowseDlg::SetStatusText(std::string_view value) {
  if (vux::StoreIfChanged(status_text_, value)) SendStatusText();
}

void TVUXBrowseDlg::Send(UINT msg, WPARAM wparam, LPARAM lparam) const {
  if (window_ != nullptr) SendMessageA(window_, msg, wparam, lparam);
}

void TVUXBrowseDlg::SendSelectedFolder() const {
  const std::string path = selected_folder_;  // which a handler of the new selection may replace
  Send(BFFM_SETSELECTIONA, TRUE, ToLParam(path.c_str()));
}

void TVUXBrowseDlg::SendStatusText() const { Send(BFFM_SETSTATUSTEXTA, 0, ToLParam(status_text_.c_str())); }
void TVUXBrowseDlg::SetSelected(PItemIDList item) const { Send(BFFM_SETSELECTIONA, FALSE, ToLParam(item)); }
void TVUXBrowseDlg::EnableOKButton(bool enable) const { Send(BFFM_ENABLEOK, 0, enable); }

// Messages from it

int TVUXBrowseDlg::Callback(HWND window, UINT msg, LPARAM param, LPARAM data) {
  Self* const self = *reinterpret_cast<const TWeakRef<Self>*>(data);
  if (self == nullptr) return 0;
  bool stays_open = false;
  // No exception may unwind through the shell.
  Application().Attempt(self, [&] {
    switch (msg) {
      case BFFM_INITIALIZED:
        return self->Opened(window);
      case BFFM_SELCHANGED:
        return self->SelectionChanged(reinterpret_cast<PItemIDList>(param));
      case BFFM_VALIDATEFAILEDA:
        return self->OnValidate(self, reinterpret_cast<const char*>(param), stays_open);
    }
  });
  return stays_open ? 1 : 0;
}

void TVUXBrowseDlg::Opened(HWND window) {
  const TLifeGuard alive(this);
  window_ = window;
  VUXPositionWindow(window, VUXDlgGetTargetRect(IsDesigning() ? TVUXDlgPosRel::brScreenWorkArea : relate_pos_),
                    position_);
  if (!caption_title_.empty()) SetWindowTextA(window, caption_title_.c_str());
  if (!status_text_.empty()) SendStatusText();
  if (!selected_folder_.empty()) SendSelectedFolder();
  if (!alive) return;
  EnableOKButton(options_.Contains(doEnableOK));
  OnInit(this);
}

void TVUXBrowseDlg::SelectionChanged(PItemIDList item) {
  if (!options_.Contains(doShowPath) && !OnSelectionChanged) return;
  const std::string path = PathOf(item);
  if (options_.Contains(doShowPath)) SetStatusText(VUXShrunkFileName(path, kStatusPathLength));
  OnSelectionChanged(this, window_, path, item);
}

}  // namespace vux
