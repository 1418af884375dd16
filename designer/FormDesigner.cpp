/*
 * Keeps one form in design mode: builds or reads it, adds and deletes components, holds the
 * selection and tells the design windows of each step. What components do by themselves reaches
 * `Notification` and `IsDesignMsg`, which call `CatchUpLater`; one posted message then runs
 * `CatchUp`. Edits made here call `Modified`, which catches up at once and then announces the
 * change. The selection is a list of weak references that may go empty at any time, so it is read
 * through `Selections`. The surface must exist before the form gets its designer, since the hook's
 * calls are passed on to it.
 */
#include <designer/FormDesigner.h>

#include <designer/DesignSurface.h>
#include <designer/IconWindows.h>
#include <vux/platform/ide/DesignWindow.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Menu.h>

#include <algorithm>
#include <deque>
#include <set>

namespace vux::designer {
namespace {

constexpr UINT kCatchUpMessage = WM_USER;
constexpr TRect kNewFormBounds = Bounds(320, 160, 560, 400);

/// Stands in for the form class of the program, and floats above the designer's window.
class TDesignedForm : public TForm {
 protected:
  void CreateParams(TCreateParams& params) override {
    TForm::CreateParams(params);
    const TCustomForm* main_form = Application().MainForm();
    // For a window that is no child, `WndParent` names the owner, and Windows keeps an owned
    // window above it. Without a main window the base class's choice stands.
    if (main_form != nullptr && main_form->HandleAllocated()) params.WndParent = main_form->WindowHandle();
  }
};

TOwned<TForm> NewDesignedForm() {
  TOwned<TForm> form = CreateOwned<TDesignedForm>();
  form->SetDesigning(true);
  return form;
}

// A weak reference that has let go reads as null. An object that is no component counts as gone
// only then.
bool IsGone(const TPersistent* object) {
  const auto* component = dynamic_cast<const TComponent*>(object);
  return object == nullptr || (component != nullptr && component->IsDestroying());
}

/// Keeps a shown window from drawing while it lives, and then has all of it drawn once.
class TFrozenWindow {
 public:
  // A hidden window is left alone, because WM_SETREDRAW with TRUE would make it visible.
  explicit TFrozenWindow(const TWinControl& control)
      : window_(control.HandleAllocated() && IsWindowVisible(control.WindowHandle()) ? control.WindowHandle()
                                                                                     : nullptr) {
    if (window_ != nullptr) SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
  }
  TFrozenWindow(const TFrozenWindow&) = delete;
  TFrozenWindow& operator=(const TFrozenWindow&) = delete;
  ~TFrozenWindow() {
    // The window may have been destroyed while it was frozen.
    if (window_ == nullptr || !IsWindow(window_)) return;
    SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(window_, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
  }

 private:
  HWND window_;
};

// The parent comes first, as the bounds are in its client area. With empty bounds at (16, 24), a
// control of 75 by 25 ends up at (16, 24) to (91, 49).
void PutOnParent(TControl& control, const TRect& bounds, TWinControl& parent) {
  control.SetParent(&parent);
  control.SetBoundsRect({bounds.TopLeft(), bounds.IsEmpty() ? control.BoundsRect().Size() : bounds.Size()});
}

}  // namespace

TFormDesigner::TFormDesigner() : TFormDesigner(std::string_view()) {}

// If reading the file raises, `Open` has not run, so no design window has heard of this designer.
TFormDesigner::TFormDesigner(std::string_view file_name)
    : form_(NewDesignedForm()), file_name_(file_name), postbox_([this](TMessage& message) {
        if (message.Msg == kCatchUpMessage) CatchUp();
        return message.Msg == kCatchUpMessage;
      }) {
  if (file_name.empty()) {
    form_->SetName("Form1");
    form_->SetCaption("Form1");
    form_->SetBoundsRect(kNewFormBounds);
  } else {
    file_info_ = ReadFormFile(file_name, *form_);
  }
  Open();
}

// The form gets its designer only here, after it has been named or read, so what the file holds is
// not queued in `inserted_`; design windows meet it whole in `DesignerOpened`.
void TFormDesigner::Open() {
  surface_ = std::make_unique<TDesignSurface>(*this);
  selections_ = {form_.Get()};
  form_->SetDesigner(this);
  NotifyDesignWindows([this](TDesignWindow& window) { window.DesignerOpened(*this); });
}

TFormDesigner::~TFormDesigner() {
  // Cleared first, so that nothing the design windows do in `DesignerClosed` reaches the handlers.
  OnChange = OnSelectionChange = OnShowMethod = nullptr;
  NotifyDesignWindows([this](TDesignWindow& window) { window.DesignerClosed(*this); });
  // `form_` is the first member and so the last destroyed; its components must not notify a
  // designer whose other members are gone.
  form_->SetDesigner(nullptr);
}

void TFormDesigner::Show() {
  form_->UpdateControlState();
  surface_->Update();
}

void TFormDesigner::Save(std::string_view file_name, TFormFormat format) {
  // The class of a new form is named after the form when it is first saved.
  const TFormFileInfo info{file_info_.class_name.empty() ? 'T' + form_->Name() : file_info_.class_name, format};
  // Raises on failure, and then the name, the format and the modified mark stay as they were.
  WriteFormFile(file_name, *form_, info);
  file_info_ = info;
  file_name_ = std::string(file_name);
  is_modified_ = false;
  OnChange(this);
}

// Editing

TComponent& TFormDesigner::Place(const TClass& type, const TRect& bounds, TWinControl* parent) {
  if (parent == nullptr) parent = form_.Get();
  // Held by `component` until `Release`, so that an exception while it is named or put in place
  // frees it again.
  TOwned<TComponent> component(Create(type, form_.Get()));
  component->SetName(UniqueName(type.Name()));
  if (auto* control = dynamic_cast<TControl*>(component.Get())) {
    PutOnParent(*control, bounds, *parent);
  } else {
    // An icon's place is kept in the form's client area. On a panel whose client area starts at
    // (100, 50) of the form's, the point (10, 10) becomes (110, 60).
    SetIconPosition(*component, form_->ScreenToClient(parent->ClientToScreen(bounds.TopLeft())));
  }
  // The first main menu becomes the form's. For other components the cast gives null, which
  // changes nothing.
  if (form_->Menu() == nullptr) form_->SetMenu(dynamic_cast<TMainMenu*>(component.Get()));
  TComponent& placed = *component.Release();
  // Before the selection, so that design windows hear of the insertion before they are told that
  // the component is selected.
  Modified();
  SelectComponent(&placed);
  return placed;
}

void TFormDesigner::DeleteSelection() {
  std::vector<TWeakRef<TComponent>> doomed;
  for (TComponent* component : SelectedComponents()) {
    // Leaves out the form itself, and parts that belong to another component.
    if (component->Owner() == form_.Get()) doomed.emplace_back(component);
  }
  if (doomed.empty()) return;
  // Taken now, as the first component will be gone when the selection needs a successor.
  const TWeakRef<TComponent> parent = doomed.front()->GetParentComponent();
  {
    // For each child window that goes, the system works out again what shows of the form's other children, and each
    // parent lays out the children that are left: deleting many of many would cost their product. The form draws
    // nothing, and the parents lay out nothing, until all are gone.
    const TFrozenWindow frozen(*form_);
    // A deque builds the locks in place and does not move them as it grows. They are declared
    // after `frozen` and so released before it: the layout is done when the window draws again.
    std::deque<TAlignLock> layouts;
    std::set<const TWinControl*> parents;
    for (const TWeakRef<TComponent>& component : doomed) {
      const auto* control = dynamic_cast<const TControl*>(component.Get());
      // One lock for each parent: ten buttons on one panel make one.
      if (control != nullptr && control->Parent() != nullptr && parents.insert(control->Parent()).second)
        layouts.emplace_back(*control->Parent());
    }
    for (const TWeakRef<TComponent>& component : doomed) {
      if (component) component->Free();  // its parent may have taken it along
    }
  }
  Modified();
  // The form is not its own owner, so for components that lay directly on it null is passed.
  SelectComponent(parent && parent->Owner() == form_.Get() ? parent.Get() : nullptr);
}

void TFormDesigner::SelectAll() {
  TDesignerSelections all;
  for (TComponent* component : form_->Components()) {
    // `Components` also lists what lies deeper, such as a button on a panel; that is skipped.
    if (component->GetParentComponent() == form_.Get() || HasIcon(*component)) all.emplace_back(component);
  }
  SetSelections(all);
}

// The selection

TDesignerSelections TFormDesigner::Selections() const {
  // Works on a copy, and the result is never empty: the form takes the place of a selection that
  // has gone.
  TDesignerSelections alive = selections_;
  std::erase_if(alive, IsGone);
  if (alive.empty()) alive.emplace_back(form_.Get());
  return alive;
}

std::vector<TComponent*> TFormDesigner::SelectedComponents() const {
  std::vector<TComponent*> components;
  for (TPersistent* object : Selections()) {
    if (auto* component = dynamic_cast<TComponent*>(object)) components.push_back(component);
  }
  return components;
}

void TFormDesigner::SetSelections(const TDesignerSelections& selections) {
  selections_ = selections;
  AnnounceSelection();
}

void TFormDesigner::AnnounceSelection() {
  // Writes the cleaned list back, and keeps a copy so that all windows get the same one even if a
  // handler selects something else meanwhile.
  const TDesignerSelections announced = selections_ = Selections();
  surface_->Update();
  OnSelectionChange(this);
  NotifyDesignWindows([&](TDesignWindow& window) { window.SelectionChanged(*this, announced); });
}

// Changes

void TFormDesigner::Modified() {
  is_modified_ = true;
  // Insertions still waiting are announced before the windows hear of the modification.
  CatchUp();
  OnChange(this);
  NotifyDesignWindows([this](TDesignWindow& window) { window.ItemsModified(*this); });
}

void TFormDesigner::ShowMethod(std::string_view name) {
  shown_method_ = name;
  OnShowMethod(this);
}

void TFormDesigner::Notification(TComponent* component, TOperation operation) {
  if (component->Owner() != form_.Get()) return;
  if (operation == TOperation::opInsert) {
    inserted_.emplace_back(component);
  } else {
    // A removal is told at once, while the component can still be looked at; an insertion waits.
    // Below, the entry is emptied and not erased, so that `CatchUp` finds it gone and announces
    // the new selection.
    NotifyDesignWindows([&](TDesignWindow& window) { window.ItemDeleted(*this, *component); });
    // One that is being destroyed leaves the selection by itself, as its weak references let go of it.
    if (!component->IsDestroying())
      std::ranges::replace(selections_, TWeakRef<TPersistent>(component), TWeakRef<TPersistent>());
    surface_->Forget(*component);
  }
  CatchUpLater();
}

void TFormDesigner::CatchUpLater() {
  // Three notifications in a row post one message: the first sets the flag, the others find it
  // set.
  if (!std::exchange(is_behind_, true)) PostMessageA(postbox_.Handle(), kCatchUpMessage, 0, 0);
}

/// Brings everybody up to date with what components have done by themselves: come, go and move.
void TFormDesigner::CatchUp() {
  // Cleared first, so that a change made by a window during the round posts a new message.
  is_behind_ = false;
  // The list is taken out whole, as windows may insert more while it is walked. Each window's turn
  // tests the reference again, since the one before may have deleted the component.
  for (const TWeakRef<TComponent>& component : std::exchange(inserted_, {})) {
    NotifyDesignWindows([&](TDesignWindow& window) {
      if (component) window.ItemInserted(*this, *component);
    });
  }
  // `AnnounceSelection` updates the surface itself.
  if (std::ranges::any_of(selections_, IsGone)) return AnnounceSelection();
  surface_->Update();
}

bool TFormDesigner::IsDesignMsg(TControl& sender, TMessage& message) {
  if (IsOneOf<UINT, UINT, UINT, UINT>(message.Msg, WM_WINDOWPOSCHANGED, WM_HSCROLL, WM_VSCROLL)) CatchUpLater();
  // Must stay last: handlers of the surface's events may destroy it, so no member may be used
  // after this call.
  return surface_->HandleMessage(sender, message);
}

void TFormDesigner::PaintGrid() { surface_->PaintGrid(); }

}  // namespace vux::designer
