#include <designer/MainWindow.h>

#include <designer/DesignSurface.h>
#include <designer/ObjectInspector.h>
#include <designer/PaletteBar.h>
#include <designer/PropertyGrid.h>
#include <designer/Theme.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/ide/IdeStartup.h>
#include <vux/platform/runtime/FileNames.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Dialogs.h>
#include <vux/platform/stock/FileDialogs.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/Screen.h>

#include <ranges>

namespace vux::designer {
namespace {

constexpr std::string_view kForm =
#include <designer/MainWindow.form.inc>
    ;

constexpr UINT kRestackMessage = WM_USER;
constexpr UINT_PTR kRestackTimer = 0x5253;
constexpr UINT kRestackRetryMs = 50;
constexpr int kWorkspaceMargin = 24;
constexpr TSize kLargestWindow{1280, 860};
constexpr std::string_view kFormExtension = "form";
constexpr std::string_view kUsualAdvice =
    "Pick a component from the palette, or select one on the form. Right-click it for its editors.";

/// In the order of TFormFormat.
constexpr std::string_view kSaveFilter = "Text form (*.form)|*.form|Binary form (*.form)|*.form";

void AddCommand(TMenuItem& menu, std::string_view caption, bool enabled = true, TNotifyEvent action = nullptr) {
  auto* item = Create<TMenuItem>(&menu);
  item->SetCaption(caption);
  item->SetEnabled(enabled);
  item->OnClick = std::move(action);
  menu.Add(item);
}

void AddVerbs(TMenuItem& menu, TComponent& component, IDesigner& designer) {
  const std::shared_ptr<TComponentEditor> editor = GetComponentEditor(component, designer);
  const int count = editor->GetVerbCount();
  for (int index = 0; index < count; ++index) {
    AddCommand(menu, editor->GetVerb(index), true, [editor, index, alive = TLifeGuard(&component)](TObject*) {
      if (alive) editor->ExecuteVerb(index);
    });
  }
  if (count > 0) AddCommand(menu, cLineCaption);
}

constexpr UINT kRestackFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

/// Puts a window in front of all but those on top, on the display too. Wine restacks the display only for a window that
/// comes to the very top of its own order of windows, and does nothing for one that is there already. Such a window
/// is asked to go behind its owner, which Wine refuses but for the display; Windows would obey, and the window goes to
/// the top again.
void BringForward(HWND window) {
  if ((GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) return;
  const HWND owner = GetWindow(window, GW_OWNER);
  if (GetWindow(window, GW_HWNDPREV) == nullptr && owner != nullptr) {
    SetWindowPos(window, owner, 0, 0, 0, 0, kRestackFlags);
  }
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kRestackFlags);
}

/// Windows keeps owned windows above their owner. Wine does so in its own order of windows, but on the display it
/// raises the owner over them whenever the focus moves in it. So each is brought forward again, the lowest first.
/// Disabled ones count too: a modal window disables them all.
void RaiseOwnedWindows(HWND owner) {
  std::vector<HWND> owned;
  for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
    if (GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window)) owned.push_back(window);
  }
  for (const HWND window : owned | std::views::reverse) BringForward(window);
}

/// A window of this program that is on top, such as an open drop-down list or menu, stays above all others on the
/// display too, and Wine raises none there until it has gone.
bool IsOwnWindowOnTop() {
  for (HWND window = GetTopWindow(nullptr); window != nullptr; window = GetWindow(window, GW_HWNDNEXT)) {
    if (!IsWindowVisible(window)) continue;
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 &&
           GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
  }
  return false;
}

}  // namespace

void TMainWindow::Describe(TClassBuilder<Self>& type) {
  type.Handler("FormCloseQuery", &Self::FormCloseQuery);
  type.Handler("NewClick", &Self::NewClick);
  type.Handler("OpenClick", &Self::OpenClick);
  type.Handler("SaveClick", &Self::SaveClick);
  type.Handler("SaveAsClick", &Self::SaveAsClick);
  type.Handler("ExitClick", &Self::ExitClick);
  type.Handler("ComponentMenuClick", &Self::ComponentMenuClick);
}

void TMainWindow::AfterConstruction() {
  Base::AfterConstruction();
  ReadComponentText(kForm, *this);
  SetColor(kWorkspaceColor);
  const TRect work_area = Screen().WorkAreaRect();
  SetBoundsRect(work_area.Intersection({work_area.TopLeft(), kLargestWindow}));
  Get<TLabel>("Status").SetColor(kBarColor);
  Get<TLabel>("Status").Font().SetColor(kBarTextColor);
  AddCommand(Get<TMenuItem>("ComponentMenu"), cLineCaption);  // an empty submenu would not open

  palette_ = Create<TPaletteBar>(this);
  palette_->SetParent(this);
  palette_->SetAlign(alTop);
  palette_->OnPick = [this](TObject*) {
    designer_->Surface().SetTool(palette_->Picked());
    ::SetFocus(designer_->Form().Handle());  // so that Escape puts the tool down
  };
  palette_->OnPlace = {this, &Self::PlaceInCenter};

  inspector_ = Create<TObjectInspector>(this);
  inspector_->SetParent(this);
  inspector_->SetAlign(alLeft);
  // The click that drops the list down raises this window over the form on the display, and while the list is open
  // nothing below it comes forward there; so the form is raised before the list shows.
  inspector_->OnListDropDown = [this](TObject*) { KeepOwnedWindowsInFront(); };
}

void TMainWindow::BeforeDestruction() {
  if (inspector_ != nullptr) inspector_->SetDesigner(nullptr);
  designer_.reset();
  Base::BeforeDestruction();
}

void TMainWindow::Dispatch(TMessage& message) {
  if (message.Msg == WM_ACTIVATE || message.Msg == CM_FOCUSCHANGED) PostMessageA(WindowHandle(), kRestackMessage, 0, 0);
  if (message.Msg == WM_TIMER && message.WParam == kRestackTimer) return KeepOwnedWindowsInFront();
  if (message.Msg == kRestackMessage) KeepOwnedWindowsInFront();
  Base::Dispatch(message);
}

/// A click that activates this window may also open a modal window at once, such as the question on closing; that one
/// is active by the time the owned windows are raised, and stays in front of them.
void TMainWindow::KeepOwnedWindowsInFront() {
  const HWND modal = IsWindowEnabled(Handle()) ? nullptr : GetActiveWindow();
  if (!Active() && modal == nullptr) return static_cast<void>(KillTimer(Handle(), kRestackTimer));
  if (IsOwnWindowOnTop()) return static_cast<void>(SetTimer(Handle(), kRestackTimer, kRestackRetryMs, nullptr));
  KillTimer(Handle(), kRestackTimer);
  RaiseOwnedWindows(Handle());
  if (modal != nullptr) BringForward(modal);
}

// Files

void TMainWindow::NewForm() {
  if (MayCloseForm()) Install(std::make_unique<TFormDesigner>());
}

void TMainWindow::OpenForm(std::string_view file_name) {
  if (MayCloseForm()) Install(std::make_unique<TFormDesigner>(file_name));
}

void TMainWindow::OpenClick(TObject*) {
  const auto dialog = CreateOwned<TOpenDialog>();
  dialog->SetFilter("Forms (*.form)|*.form|" + std::string(SDefaultFilter));
  dialog->SetDefaultExt(kFormExtension);
  dialog->SetOptions(dialog->Options() + TOpenOption::ofFileMustExist);
  if (dialog->Execute()) OpenForm(dialog->FileName());
}

bool TMainWindow::Save() {
  if (designer_->FileName().empty()) return SaveAs();
  inspector_->Grid().Commit();
  designer_->Save(designer_->FileName(), designer_->FileFormat());
  Say("Saved as " + designer_->FileName());
  return true;
}

bool TMainWindow::SaveAs() {
  inspector_->Grid().Commit();
  const auto dialog = CreateOwned<TSaveDialog>();
  dialog->SetFilter(kSaveFilter);
  dialog->SetFilterIndex(Ord(designer_->FileFormat()) + 1);
  dialog->SetDefaultExt(kFormExtension);
  dialog->SetFileName(designer_->FileName().empty() ? designer_->Root().Name() : designer_->FileName());
  dialog->SetOptions(dialog->Options() + TOpenOption::ofOverwritePrompt + TOpenOption::ofPathMustExist);
  if (!dialog->Execute()) return false;
  designer_->Save(dialog->FileName(), static_cast<TFormFormat>(dialog->FilterIndex() - 1));
  Say("Saved as " + designer_->FileName());
  return true;
}

bool TMainWindow::MayCloseForm() {
  using enum TMsgDlgBtn;
  inspector_->Grid().Commit();
  if (!designer_ || !designer_->IsModified()) return true;
  const TModalResult answer = MessageDlg(Format("Save the changes to %s?", designer_->Root().Name()),
                                         TMsgDlgType::mtConfirmation, {mbYes, mbNo, mbCancel});
  return answer == mrYes ? Save() : answer == mrNo;
}

void TMainWindow::FormCloseQuery(TObject*, bool& can_close) { can_close = MayCloseForm(); }

// The open form

void TMainWindow::Install(std::unique_ptr<TFormDesigner> designer) {
  inspector_->SetDesigner(nullptr);
  designer_ = std::move(designer);
  designer_->OnChange = [this](TObject*) { FormChanged(); };
  designer_->OnSelectionChange = [this](TObject*) { inspector_->SelectionChanged(); };
  designer_->OnShowMethod = [this](TObject*) {
    Say(Format("The form names the handler %s; the program that loads the form supplies it.",
               designer_->ShownMethod()));
  };

  TDesignSurface& surface = designer_->Surface();
  surface.OnToolChange = [this](TObject*) { ToolChanged(); };
  surface.OnCloseRequest = {this, &Self::NewClick};
  surface.OnContextMenu = [this](TPoint pos) {
    auto& menu = Get<TPopupMenu>("ContextMenu");
    FillComponentMenu(menu.Items());
    menu.Popup(pos.x, pos.y);
  };

  MoveIntoWorkspace(designer_->Form());
  designer_->Show();
  inspector_->SetDesigner(designer_.get());
  FormChanged();
  ToolChanged();
}

/// A form that was stored for another screen would cover the palette or the inspector, or not be seen at all.
void TMainWindow::MoveIntoWorkspace(TForm& form) const {
  const TRect workspace =
      TRect(inspector_->Width(), palette_->Height(), ClientWidth(), ClientHeight()).Moved(ClientOrigin());
  if (workspace.Inflated(-1, -1).Contains(form.BoundsRect().TopLeft())) return;
  form.SetBoundsRect(form.BoundsRect().KeptInside(workspace.Inflated(-kWorkspaceMargin, -kWorkspaceMargin)));
}

void TMainWindow::FormChanged() {
  const std::string& file_name = designer_->FileName();
  SetCaption(Format("%s%s - %s", file_name.empty() ? designer_->Root().Name() : ExtractFileName(file_name),
                    designer_->IsModified() ? " *" : "", kIdeName));
  inspector_->FormChanged();
}

void TMainWindow::ToolChanged() {
  const std::optional<TClass>& tool = designer_->Surface().Tool();
  palette_->SetPicked(tool);
  Say(tool ? Format("Click or drag on the form to place a %s.", tool->Name()) : std::string(kUsualAdvice));
}

void TMainWindow::Say(std::string_view text) { Get<TLabel>("Status").SetCaption("   " + std::string(text)); }

// Commands

void TMainWindow::PlaceInCenter(const TClass& type) {
  const TForm& form = designer_->Form();
  // Each a step further, so that one does not hide the last.
  const int stagger = form.ComponentCount() % 8 * kGridStep;
  const auto place = [&](int extent) { return extent / 3 / kGridStep * kGridStep + stagger; };
  designer_->Place(type, {{place(form.ClientWidth()), place(form.ClientHeight())}, {}});
}

void TMainWindow::ComponentMenuClick(TObject* sender) { FillComponentMenu(static_cast<TMenuItem&>(*sender)); }

void TMainWindow::FillComponentMenu(TMenuItem& menu) {
  inspector_->Grid().Commit();
  menu.Clear();
  const std::vector<TComponent*> selected = designer_->SelectedComponents();
  if (selected.size() == 1) AddVerbs(menu, *selected.front(), *designer_);

  const bool has_components = !selected.empty() && selected.front() != &designer_->Root();
  const bool has_controls = has_components && dynamic_cast<TControl*>(selected.front()) != nullptr;
  AddCommand(menu, "Bring to &Front", has_controls, [this](TObject*) { Restack(true); });
  AddCommand(menu, "Send to &Back", has_controls, [this](TObject*) { Restack(false); });
  AddCommand(menu, cLineCaption);
  AddCommand(menu, "Select &All\tCtrl+A", true, [this](TObject*) { designer_->SelectAll(); });
  AddCommand(menu, "&Delete\tDel", has_components, [this](TObject*) { designer_->DeleteSelection(); });
}

void TMainWindow::Restack(bool to_front) {
  for (TComponent* component : designer_->SelectedComponents()) {
    if (auto* control = dynamic_cast<TControl*>(component)) to_front ? control->BringToFront() : control->SendToBack();
  }
  designer_->Modified();
}

}  // namespace vux::designer
