#pragma once

#include <vux/core/application/VUXApplicationTypes.h>
#include <vux/core/base/VUXCustomComponent.h>
#include <vux/platform/runtime/Handle.h>

struct _ITEMIDLIST;

namespace vux {

class TWinControl;

VUX_ENUM(TVUXSystemFolders, bfoDesktop, bfoDesktopExpanded, bfoPrograms, bfoControlPanel, bfoPrinters, bfoPersonal,
         bfoFavorites, bfoStartup, bfoRecent, bfoSendto, bfoRecycleBin, bfoStartMenu, bfoDesktopDirectory,
         bfoMyComputer, bfoNetwork, bfoNetworkNeighborhood, bfoInternet, bfoFonts, bfoTemplates, bfoCommonStartMenu,
         bfoCommonPrograms, bfoCommonStartup, bfoCommonDesktopDirectory, bfoAppData, bfoPrintHood, bfoAltStartup,
         bfoCommonAltstartup, bfoCommonFavorites, bfoInternetChache, bfoCookies, bfoHistory);

/// doShowPath keeps the selected path in StatusText, which is seen only with doStatusText. Without doEnableOK the OK
/// button starts disabled. The others are flags of the shell.
VUX_ENUM(TVUXBrowseDlgOption, doBrowseForComputer, doBrowseForPrinter, doDontGoBelowDomain, doReturnFileSysAncestors,
         doReturnFileSysDirs, doStatusText, doShowFiles, doAllowEdit, doShowPath, doEnableOK);
using TVUXBrowseDlgOptions = TSet<TVUXBrowseDlgOption>;

/// The shell's name for an item, which need not be a file.
using PItemIDList = const _ITEMIDLIST*;
void FreeItemIDList(_ITEMIDLIST* item);
using TItemIDList = THandle<_ITEMIDLIST*, FreeItemIDList>;

/// The path is empty for an item outside the file system.
using TVUXBrowseDlgSelectionChangeEvent =
    TEvent<void(TObject* sender, HWND dialog_handle, std::string_view path, PItemIDList item)>;
/// For a typed name that is no folder. With `cancel` the browser stays open; otherwise it closes without a choice.
using TVUXBrowseDlgEditValidateEvent = TEvent<void(TObject* sender, std::string_view path, bool& cancel)>;

/// The shell's folder browser.
class TVUXBrowseDlg : public TVUXCustomComponent {
  VUX_CLASS(TVUXBrowseDlg, TVUXCustomComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  static constexpr TVUXBrowseDlgOptions kDefaultOptions = {TVUXBrowseDlgOption::doReturnFileSysDirs,
                                                           TVUXBrowseDlgOption::doShowPath};

  /// Over the owner, if that is a windowed control, or else over the main form. True if an item was chosen.
  bool Execute();
  bool ExecuteEnh(TWinControl* owner);

  /// The window's title, and the text above the tree.
  const std::string& CaptionTitle() const { return caption_title_; }
  void SetCaptionTitle(std::string_view value) { caption_title_ = value; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view value) { caption_ = value; }

  /// The root of the tree.
  TVUXSystemFolders StartFolder() const { return start_folder_; }
  void SetStartFolder(TVUXSystemFolders value) { start_folder_ = value; }
  TVUXBrowseDlgOptions Options() const { return options_; }
  void SetOptions(TVUXBrowseDlgOptions value) { options_ = value; }
  TVUXDlgPosition Position() const { return position_; }
  void SetPosition(TVUXDlgPosition value) { position_ = value; }
  TVUXDlgPosRel RelatePos() const { return relate_pos_; }
  void SetRelatePos(TVUXDlgPosRel value) { relate_pos_ = value; }

  /// Selected at the start, and afterwards the chosen path. This and StatusText also act on the open browser.
  const std::string& SelectedFolder() const { return selected_folder_; }
  void SetSelectedFolder(std::string_view value);
  const std::string& StatusText() const { return status_text_; }
  void SetStatusText(std::string_view value);

  /// How the shell shows the item that was chosen last.
  const std::string& DisplayName() const { return display_name_; }

  // For the handlers of the open browser.
  HWND Handle() const { return window_; }
  void SetSelected(PItemIDList item) const;
  void EnableOKButton(bool enable) const;

  /// Null unless `path` is a directory that the shell knows.
  static TItemIDList ConvertPathToItemIDList(std::string_view path);

  TNotifyEvent OnInit;
  TVUXBrowseDlgSelectionChangeEvent OnSelectionChanged;
  TVUXBrowseDlgEditValidateEvent OnValidate;

 private:
  static int CALLBACK Callback(HWND window, UINT msg, LPARAM param, LPARAM data);

  void Send(UINT msg, WPARAM wparam, LPARAM lparam) const;
  void SendStatusText() const;
  void SendSelectedFolder() const;
  void Opened(HWND window);
  void SelectionChanged(PItemIDList item);

  std::string caption_title_;
  std::string caption_;
  std::string selected_folder_;
  std::string status_text_;
  std::string display_name_;
  HWND window_ = nullptr;
  TVUXBrowseDlgOptions options_ = kDefaultOptions;
  TVUXSystemFolders start_folder_ = TVUXSystemFolders::bfoDesktopExpanded;
  TVUXDlgPosition position_ = TVUXDlgPosition::bpCenter;
  TVUXDlgPosRel relate_pos_ = TVUXDlgPosRel::brActiveWindow;
};

}  // namespace vux
