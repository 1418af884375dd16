/*
 * Gives design windows their common behaviour. The designer's events do nothing here, the editing
 * keys are turned into calls of EditAction, and a selection is passed on to the designer if it
 * still exists. NotifyDesignWindows is the way back: it finds the design windows among the
 * screen's forms and calls each in turn.
 */
#include <vux/platform/ide/DesignWindow.h>

#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>
#include <vux/platform/windowing/ShortCut.h>

#include <algorithm>

namespace vux {
namespace {

struct TEditKey {
  TShortCut key;
  TEditAction action;
};

constexpr TEditKey kEditKeys[] = {{scCtrl | 'X', TEditAction::eaCut},
                                  {scCtrl | 'C', TEditAction::eaCopy},
                                  {scCtrl | 'V', TEditAction::eaPaste},
                                  {VK_DELETE, TEditAction::eaDelete},
                                  {scCtrl | 'A', TEditAction::eaSelectAll}};

}  // namespace

std::string TDesignWindow::UniqueName(TComponent& component) {
  return designer_ ? designer_->UniqueName(component.ClassName()) : "";
}

bool TDesignWindow::EditAction(TEditAction) { return false; }

void TDesignWindow::ItemDeleted(IDesigner&, TPersistent&) {}

void TDesignWindow::ItemInserted(IDesigner&, TPersistent&) {}

void TDesignWindow::ItemsModified(IDesigner&) {}

void TDesignWindow::SelectionChanged(IDesigner&, const TDesignerSelections&) {}

void TDesignWindow::DesignerOpened(IDesigner&) {}

void TDesignWindow::DesignerClosed(IDesigner&) {}

bool TDesignWindow::IsShortCut(TMessage& message) {
  const auto found = std::ranges::find(kEditKeys, ShortCutFromMessage(message), &TEditKey::key);
  if (found == std::end(kEditKeys)) return Base::IsShortCut(message);
  // Only Delete is checked against the edit state; the other actions reach EditAction directly. A
  // key that is refused or not handled goes on to the base, so Delete still works as an ordinary
  // key when nothing can be deleted.
  const bool is_refused =
      found->action == TEditAction::eaDelete && !GetEditState().Contains(TEditStateFlag::esCanDelete);
  return (!is_refused && EditAction(found->action)) || Base::IsShortCut(message);
}

void TDesignWindow::SetSelection(const TDesignerSelections& selection) {
  if (designer_) designer_->SetSelections(selection);
}

void TDesignWindow::Activate() {
  // Activated may free the window, so the base is called only if the window has survived it.
  const TLifeGuard alive(this);
  Activated();
  if (alive) Base::Activate();
}

void TDesignWindow::CreateParams(TCreateParams& params) {
  Base::CreateParams(params);
  // So that a click into the inspector does not bury the window.
  const TCustomForm* main_form = Application().MainForm();
  // For a top-level window WndParent names the owner, and Windows keeps an owned window above its
  // owner. The main form cannot own itself, and a window with a parent keeps that.
  if (main_form != nullptr && main_form != this && main_form->HandleAllocated() && Parent() == nullptr) {
    params.WndParent = main_form->WindowHandle();
  }
}

void NotifyDesignWindows(TFunctionRef<void(TDesignWindow&)> notify) {
  for (const TWeakRef<TCustomForm>& form : Screen().Forms()) {
    auto* window = dynamic_cast<TDesignWindow*>(form.Get());
    // A form freed by an earlier call yields null from its weak reference and is passed over, as
    // is one whose destruction has begun.
    if (window != nullptr && !window->IsDestroying()) Application().Attempt(window, [&] { notify(*window); });
  }
}

}  // namespace vux
