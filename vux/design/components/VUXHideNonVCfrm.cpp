#include <vux/design/components/VUXHideNonVCfrm.h>

#include <vux/controls/ControlsClasses.h>
#include <vux/core/CoreClasses.h>
#include <vux/core/routines/VUXBitmapIcon.h>
#include <vux/core/text/VUXStrings.h>
#include <vux/platform/PlatformClasses.h>
#include <vux/platform/graphics/Artwork.h>
#include <vux/platform/ide/EditorRegistry.h>
#include <vux/platform/runtime/FormStreams.h>
#include <vux/platform/stock/Label.h>
#include <vux/platform/stock/ListBox.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/MenuItem.h>
#include <vux/platform/windowing/PopupMenu.h>
#include <vux/platform/windowing/ScrollingWinControl.h>
#include <vux/system/SystemClasses.h>
#include <vux/system/decorators/VUXFormStyler.h>
#include <vux/system/designtime/VUXHideNonVC.h>

#include <algorithm>

namespace vux {
namespace {

#include <vux/design/components/HideNonVCWindow.xpm>

constexpr std::string_view kLayout =
#include <vux/design/components/VUXHideNonVCfrm.form.inc>
    ;

constexpr int kIconSize = 16;

TVUXHideNonVCfrm* the_window = nullptr;

bool IsHidden(const TComponent& component) { return component.DesignInfo() == defHideX; }

}  // namespace

void TVUXHideNonVCfrm::Describe(TClassBuilder<Self>& type) {
  type.Handler("FormCreate", &Self::FormCreate);
  type.Handler("CloseButtonClick", &Self::CloseButtonClick);
  type.Handler("btHideClick", &Self::btHideClick);
  type.Handler("btshowClick", &Self::btshowClick);
  type.Handler("btDeleteClick", &Self::btDeleteClick);
  type.Handler("cbListKeyUp", &Self::cbListKeyUp);
  type.Handler("cbListMouseDown", &Self::cbListMouseDown);
  type.Handler("popMenuPopup", &Self::popMenuPopup);
}

void TVUXHideNonVCfrm::AfterConstruction() {
  RegisterPlatformClasses();
  RegisterCoreClasses();
  RegisterControlsClasses();
  RegisterSystemClasses();
  Base::AfterConstruction();
  ReadComponentText(kLayout, *this);
  // Its caption shows a picture of its own rather than the program's.
  TBitmap picture = LoadArtwork(kHideNonVCWindowIcon);
  Icon().SetHandle(VUXBitmap2Icon(picture, kIconSize, kIconSize));
}

void TVUXHideNonVCfrm::BeforeDestruction() {
  ForgetComponent();
  if (the_window == this) the_window = nullptr;
  Base::BeforeDestruction();
}

TListBox& TVUXHideNonVCfrm::List() const { return Get<TListBox>("cbList"); }
TLabel& TVUXHideNonVCfrm::StateLabel() const { return Get<TLabel>("d"); }

std::string TVUXHideNonVCfrm::BuildAddString(const TComponent& component) {
  return component.Name() + " [" + std::string(component.ClassName()) + "]";
}

std::string TVUXHideNonVCfrm::GetAddStringName(std::string_view text) {
  return VUXTrim(text.substr(0, text.find('[')));
}

// Listing

TScrollingWinControl* TVUXHideNonVCfrm::ListedForm() const {
  return component_ ? dynamic_cast<TScrollingWinControl*>(component_->Owner()) : nullptr;
}

bool TVUXHideNonVCfrm::IsListedRoot(const IDesigner& designer) const {
  return component_ && &designer.Root() == component_->Owner();
}

std::string TVUXHideNonVCfrm::CaptionText() const {
  const TComponent* form = component_->Owner();
  return component_->Name() + "." + (form != nullptr ? form->Name() : std::string());
}

void TVUXHideNonVCfrm::ShowCaption() {
  SetCaption(caption_text_);
  Get<TVUXFormStyler>("fs").ForceNCPaint();
}

void TVUXHideNonVCfrm::ForgetComponent() {
  if (component_) component_->OnNewComponent = nullptr;
  component_ = nullptr;
}

void TVUXHideNonVCfrm::SetComponent(TVUXHideNonVC* component) {
  if (component == component_.Get()) return;
  ForgetComponent();
  component_ = component;
  if (component != nullptr) {
    component->OnNewComponent = {this, &Self::HandleNewComponent};
    caption_text_ = CaptionText();
    ShowCaption();
    if (component->Owner() != nullptr) {
      if (IDesigner* designer = FindDesigner(*component->Owner())) SetDesigner(designer);
    }
  }
  Initialize();
}

void TVUXHideNonVCfrm::Initialize() {
  List().Items().Clear();
  TScrollingWinControl* form = ListedForm();
  if (form == nullptr) return;
  selections_.clear();
  for (const TWeakRef<TComponent>& listed : form->Components()) {
    if (listed && VUXCheckValidComponent(listed.Get(), component_.Get())) AddEntry(*listed);
  }
  CheckButtonStates();
}

void TVUXHideNonVCfrm::HandleNewComponent(TObject*, TComponent*) { is_new_component_ = true; }

TComponent* TVUXHideNonVCfrm::EntryComponent(int index) const {
  return reinterpret_cast<TComponent*>(List().Items().Objects(index));
}

int TVUXHideNonVCfrm::EntryOf(const TComponent& component) const {
  return List().Items().IndexOfObject(reinterpret_cast<TItemData>(&component));
}

void TVUXHideNonVCfrm::AddEntry(TComponent& component) {
  List().Items().AddObject(BuildAddString(component), reinterpret_cast<TItemData>(&component));
}

std::vector<TWeakRef<TComponent>> TVUXHideNonVCfrm::SelectedComponents() const {
  std::vector<TWeakRef<TComponent>> selected;
  for (int index = List().Items().Count() - 1; index >= 0; --index) {
    if (List().Selected(index)) selected.emplace_back(EntryComponent(index));
  }
  return selected;
}

TComponent* TVUXHideNonVCfrm::GetSelected() const {
  for (int index = 0; index < List().Items().Count(); ++index) {
    if (List().Selected(index)) return EntryComponent(index);
  }
  return nullptr;
}

// Selection

void TVUXHideNonVCfrm::SelectAll(bool selected) { List().Perform(LB_SETSEL, selected ? TRUE : FALSE, -1); }

void TVUXHideNonVCfrm::DoSelectAll() {
  SelectAll(true);
  UpdateSelection();
}

void TVUXHideNonVCfrm::UpdateSelection() {
  if (!component_) return;
  TDesignerSelections selection;
  for (const TWeakRef<TComponent>& component : SelectedComponents())
    selection.insert(selection.begin(), TWeakRef<TPersistent>(component.Get()));
  if (selection.empty()) selection.emplace_back(component_.Get());
  selections_ = selection;
  const TLifeGuard alive(this);
  SetSelection(selection);
  if (!alive) return;
  is_own_selection_ = true;
  CheckButtonStates();
  CheckInfo();
}

void TVUXHideNonVCfrm::SelectionChanged(IDesigner&, const TDesignerSelections& selection) {
  if (selection != selections_) is_own_selection_ = false;
  if (!is_own_selection_) {
    selections_.clear();
    SelectAll(false);
    for (const TWeakRef<TPersistent>& selected : selection) {
      const auto* component = dynamic_cast<const TComponent*>(selected.Get());
      if (component == nullptr || !VUXCheckValidComponent(component, component_.Get())) continue;
      const int entry = EntryOf(*component);
      if (entry >= 0) List().SetSelected(entry, true);
    }
  }
  CheckButtonStates();
}

void TVUXHideNonVCfrm::Activated() {
  if (!is_own_selection_) UpdateSelection();
}

// Hiding, showing and deleting

void TVUXHideNonVCfrm::HideSelection() {
  TScrollingWinControl* form = ListedForm();
  if (form == nullptr) return;
  for (const TWeakRef<TComponent>& component : SelectedComponents()) {
    if (!component || IsHidden(*component)) continue;
    if (component_->UseTagInfo()) component->SetTag(component->DesignInfo());
    component->SetDesignInfo(defHideX);
    if (Designer() != nullptr) Designer()->Modified();
    VUXRemoveContainer(*form, *component);
  }
  CheckInfo();
}

void TVUXHideNonVCfrm::ShowSelection() {
  TScrollingWinControl* form = ListedForm();
  if (form == nullptr) return;
  for (const TWeakRef<TComponent>& component : SelectedComponents()) {
    if (!component || !IsHidden(*component)) continue;
    if (component_->UseTagInfo() && component->Tag() != 0) {
      component->SetDesignInfo(component->Tag());
      component->SetTag(0);
    } else {
      component->SetDesignInfo(0);
    }
    if (Designer() != nullptr) Designer()->Modified();
    VUXShowContainer(*form, *component);
  }
  CheckInfo();
}

void TVUXHideNonVCfrm::DeleteSelection() {
  for (const TWeakRef<TComponent>& component : SelectedComponents()) {
    if (!component) continue;
    if (TComponent* owner = component->Owner()) owner->RemoveComponent(*component);
    if (Designer() != nullptr) Designer()->Modified();
    component->Free();
  }
}

// The state label and the buttons

void TVUXHideNonVCfrm::CheckInfo() {
  if (!component_) return;
  TLabel& state = StateLabel();
  const int focused = List().ItemIndex();
  if (List().Items().Count() == 0 || focused < 0) {
    state.SetCaption("---");
    state.Font().SetColor(clBlack);
  } else if (IsHidden(*EntryComponent(focused))) {
    state.SetCaption("[Hidden]");
    state.Font().SetColor(clMaroon);
  } else {
    state.SetCaption("[Visible]");
    state.Font().SetColor(clNavy);
  }
}

void TVUXHideNonVCfrm::CheckButtonStates() {
  const bool has_selection = List().SelCount() > 0;
  const bool has_entries = List().Items().Count() > 0;
  for (const char* name : {"btHide", "btShow", "btDelete"}) Get<TControl>(name).SetEnabled(has_selection);
  for (const char* name : {"btHideAll", "btshowall"}) Get<TControl>(name).SetEnabled(has_entries);
}

// The designer's events

std::string TVUXHideNonVCfrm::UniqueName(TComponent&) { return {}; }

TEditState TVUXHideNonVCfrm::GetEditState() {
  if (List().SelCount() > 0) return {TEditStateFlag::esCanDelete};
  return {};
}

bool TVUXHideNonVCfrm::EditAction(TEditAction action) {
  switch (action) {
    case TEditAction::eaDelete:
      DeleteSelection();
      return true;
    case TEditAction::eaSelectAll:
      DoSelectAll();
      return true;
    default:
      return false;
  }
}

void TVUXHideNonVCfrm::ItemInserted(IDesigner&, TPersistent&) {}

void TVUXHideNonVCfrm::ItemDeleted(IDesigner&, TPersistent& item) {
  if (!component_) return;
  if (dynamic_cast<TVUXHideNonVC*>(&item) != nullptr) {
    ForgetComponent();
    Release();
    return;
  }
  auto* component = dynamic_cast<TComponent*>(&item);
  const int entry = component != nullptr ? EntryOf(*component) : -1;
  if (entry >= 0) List().Items().Delete(entry);
  UpdateSelection();
}

void TVUXHideNonVCfrm::ItemsModified(IDesigner& designer) {
  if (!IsListedRoot(designer)) return;
  const std::string caption = CaptionText();
  if (caption != caption_text_) {
    caption_text_ = caption;
    ShowCaption();
    return;
  }
  if (is_new_component_) {
    TComponent& form = designer.Root();
    TComponent* newest = form.ComponentCount() > 0 ? form.Components(form.ComponentCount() - 1) : nullptr;
    if (newest != nullptr && VUXCheckValidComponent(newest, component_.Get()) && EntryOf(*newest) < 0) {
      AddEntry(*newest);
      CheckInfo();
    }
  } else {
    TStrings& entries = List().Items();
    for (int index = entries.Count() - 1; index >= 0; --index) {
      TComponent* component = EntryComponent(index);
      if (GetAddStringName(entries[index]) == component->Name()) continue;
      const bool was_selected = List().Selected(index);
      entries.Delete(index);
      AddEntry(*component);
      if (was_selected) List().SetSelected(EntryOf(*component), true);
    }
  }
  is_new_component_ = false;
}

void TVUXHideNonVCfrm::DesignerOpened(IDesigner&) {}

void TVUXHideNonVCfrm::DesignerClosed(IDesigner& designer) {
  if (IsListedRoot(designer)) Free();
}

// Handlers

void TVUXHideNonVCfrm::FormCreate(TObject*) { Initialize(); }

void TVUXHideNonVCfrm::CloseButtonClick(TObject*) { Close(); }

void TVUXHideNonVCfrm::btHideClick(TObject* sender) {
  if (sender == &Get<TComponent>("btHideAll")) DoSelectAll();
  HideSelection();
}

void TVUXHideNonVCfrm::btshowClick(TObject* sender) {
  if (sender == &Get<TComponent>("btshowall")) DoSelectAll();
  ShowSelection();
}

void TVUXHideNonVCfrm::btDeleteClick(TObject*) {
  const TLifeGuard alive(this);
  DeleteSelection();
  if (alive) UpdateSelection();
}

void TVUXHideNonVCfrm::cbListKeyUp(TObject*, WORD&, TShiftState) {
  UpdateSelection();
  CheckInfo();
}

void TVUXHideNonVCfrm::cbListMouseDown(TObject*, TMouseButton button, TShiftState, int, int) {
  if (button == TMouseButton::mbRight) return;
  UpdateSelection();
  CheckInfo();
}

void TVUXHideNonVCfrm::popMenuPopup(TObject*) {
  TMenuItem& items = Get<TPopupMenu>("popMenu").Items();
  while (items.Count() > 0) items.Items(items.Count() - 1)->Free();
  const int focused = List().ItemIndex();
  if (focused < 0 || Designer() == nullptr) return;
  const auto editor = GetComponentEditor(*EntryComponent(focused), *Designer());
  const int count = editor->GetVerbCount();
  for (int index = 0; index < count; ++index) {
    auto* item = Create<TMenuItem>(this);
    item->SetCaption(editor->GetVerb(index));
    item->SetTag(index);
    item->OnClick = {this, &Self::HandleClick};
    items.Add(item);
  }
}

void TVUXHideNonVCfrm::HandleClick(TObject* sender) {
  const int focused = List().ItemIndex();
  if (focused < 0 || Designer() == nullptr) return;
  const auto editor = GetComponentEditor(*EntryComponent(focused), *Designer());
  editor->GetVerbCount();
  editor->ExecuteVerb(static_cast<TMenuItem*>(sender)->Tag());
}

TVUXHideNonVCfrm* VUXHideNonVCfrm() { return the_window; }

TVUXHideNonVCfrm& VUXShowHideNonVCfrm(TVUXHideNonVC& component, IDesigner& designer) {
  if (the_window == nullptr) the_window = Create<TVUXHideNonVCfrm>(&Application());
  TVUXHideNonVCfrm& window = *the_window;
  window.SetDesigner(&designer);
  window.SetComponent(&component);
  window.Initialize();
  window.Show();
  window.UpdateSelection();
  return window;
}

void TVUXHideNonVCEditor::ExecuteVerb(int index) {
  if (index == 0) VUXShowHideNonVCfrm(static_cast<TVUXHideNonVC&>(Component()), Designer());
}

}  // namespace vux
