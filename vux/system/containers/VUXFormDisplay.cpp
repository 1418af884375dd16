#include <vux/system/containers/VUXFormDisplay.h>

#include <vux/core/drawing/VUXMeasureText.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {

using enum TVUXFormDisplayPosition;

void TVUXFormDisplay::Describe(TClassBuilder<Self>& type) {
  DeclareFormHost(type);
  type.Publish({"About", "Align", "Bevel"});
  type.Publish("Color").Default(clBtnFace);
  type.Publish("Enabled");
  type.Publish("FormName", &Self::FormName, &Self::SetFormName).Default("");
  type.Publish({"ParentColor", "SaveResources", "TabStop", "Visible", "UseResForms"});
  type.Publish("Position", &Self::Position, &Self::SetPosition).Default(fdpClient);
  type.Publish("OnChange", &Self::OnChange);
  type.Publish({"OnChanging", "Ctl3D", "Font", "ParentCtl3D", "ParentFont", "TabOrder", "Transparent", "OnResize"});
  type.Publish({"Anchors", "Constraints", "PopupMenu"});
  type.Publish(kHintProperties);
  type.Publish(kBiDiProperties);
  type.Publish(kDragProperties);
  type.Publish(kClickEvents);
  type.Publish(kMouseEvents);
  type.Publish(kDragEvents);
  type.Publish(kDockEvents);
  type.Publish(kFocusEvents);
}

TVUXFormDisplay::TVUXFormDisplay() {
  Bevel().BeginUpdate();
  Bevel().SetMode(TVUXBevelMode::bmWindows);
  Bevel().EndUpdate(false);
}

// The single form

bool TVUXFormDisplay::Execute(TForm* form) {
  if (form == nullptr) throw Exception("TVUXFormDisplay: Form not instanced!");
  if (form == Form()) return false;
  const TLifeGuard alive(this);
  const TLifeGuard form_alive(form);
  UnLoad();
  if (!alive || !form_alive || IsDestroying()) return false;
  TakeIn(*form);
  VUXMakeChildWindow(*form, *this);
  form->SetBoundsRect(BeveledRect());
  form_ = form;
  form_name_ = form->Name();
  Present(*form);
  return true;
}

TForm* TVUXFormDisplay::ExecuteEnh(const TClass& form_class) {
  const TWeakRef<TForm> form = &CreateForm(form_class);
  return Execute(form) ? form.Get() : nullptr;
}

void TVUXFormDisplay::SetFormName(std::string_view value) {
  if (value == form_name_) return;
  if (!IsDesigning() && !IsReading()) return CheckFormName(value);
  form_name_ = value;
}

void TVUXFormDisplay::CheckFormName(std::string_view name) {
  if (name.empty()) return UnLoad();
  for (TCustomForm* candidate : Screen().Forms()) {
    auto* form = dynamic_cast<TForm*>(candidate);
    if (form != nullptr && form->Name() == name) return SetForm(form);
  }
}

TForm* TVUXFormDisplay::ReleaseForm() {
  form_name_.clear();
  return std::exchange(form_, nullptr);
}

void TVUXFormDisplay::UnLoad() {
  if (TForm* form = ReleaseForm()) form->Free();
}

void TVUXFormDisplay::Hide() {
  if (TForm* form = ReleaseForm()) PutAway(*form);
}

void TVUXFormDisplay::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component == Form() && component->IsDestroying()) ReleaseForm();
  Base::Notification(component, operation);
}

void TVUXFormDisplay::Present(TCustomForm& form) {
  const TLifeGuard form_alive(&form);
  form.BringToFront();
  form.Show();
  if (form_alive) VUXFocusHostedForm(form);
}

// The list

void TVUXFormDisplay::FormAdded(TCustomForm& form) {
  form.SetPosition(TPosition::poDefault);
  form.SetBoundsRect(form.BoundsRect());  // in place of the size that the system would choose
  form.SetTabStop(false);
}

void TVUXFormDisplay::FormHiding(TCustomForm& form) {
  const TLifeGuard form_alive(&form);
  form.OnDeactivate(&form);
  if (form_alive) form.OnHide(&form);
}

void TVUXFormDisplay::ActiveFormChanged() {
  const TLifeGuard alive(this);
  const TWeakRef<TCustomForm> form = ActiveForm();
  if (!form) return;
  VUXMakeChildWindow(*form, *this);
  PlaceListedForm(*form);
  if (alive && form) Present(*form);
  if (form) form->OnActivate(form);
  if (alive) OnChange(this);
}

// Layout

void TVUXFormDisplay::SetPosition(TVUXFormDisplayPosition value) {
  if (StoreIfChanged(position_, value) && ActiveForm() != nullptr) PlaceListedForm(*ActiveForm());
}

void TVUXFormDisplay::PlaceListedForm(TCustomForm& form) {
  const bool is_aligned = position_ == fdpClient && form.Parent() == this;
  form.SetAlign(is_aligned ? alClient : alNone);
  if (is_aligned) return;
  const auto alignment = static_cast<TVUXAlignment>(position_);
  form.SetBoundsRect(position_ == fdpClient ? BeveledRect()
                                            : VUXAlignRect(alignment, form.ClientRect(), BeveledRect()));
}

void TVUXFormDisplay::AlignControls(TControl* control, TRect& rect) {
  const TLifeGuard alive(this);
  Base::AlignControls(control, rect);
  if (alive && !IsDesigning() && ActiveForm() != nullptr) PlaceListedForm(*ActiveForm());
}

void TVUXFormDisplay::FitForm() {
  if (IsDesigning() || IsLoading()) return;
  if (ActiveForm() != nullptr) return Realign();
  if (form_) form_->SetBoundsRect(BeveledRect());
}

void TVUXFormDisplay::Resize() {
  const TLifeGuard alive(this);
  Base::Resize();
  if (alive) FitForm();
}

void TVUXFormDisplay::GetChange(TObject* sender) {
  const TLifeGuard alive(this);
  Base::GetChange(sender);
  if (alive) FitForm();
}

void TVUXFormDisplay::Dispatch(TMessage& message) {
  const TLifeGuard alive(this);
  Base::Dispatch(message);
  if (message.Msg != WM_SETFOCUS || !alive || !TabStop()) return;
  if (TCustomForm* form = ActiveForm(); form != nullptr && form->ActiveControl() != nullptr) VUXFocusHostedForm(*form);
}

}  // namespace vux
