/*
 * Edits a component's string list as plain text in a window of its own. CreateModule() resolves a
 * dotted name to a list in an open form, fills the list and opens the window; FindModule() finds
 * an open window by that name. Each change in the memo goes straight to the list and is reported
 * to the designer. The window frees itself when its component or its designer goes.
 */
#include <vux/platform/ide/TextModule.h>

#include <vux/platform/runtime/FormReferences.h>
#include <vux/platform/runtime/Format.h>
#include <vux/platform/runtime/Strings.h>
#include <vux/platform/runtime/Text.h>
#include <vux/platform/stock/Memo.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Screen.h>

namespace vux {
namespace {

constexpr TSize kClientSize{480, 320};

// Matches the name of the designer's root, ignoring case. Null when no designed form has that name
// or the form has no such component.
TComponent* FindDesignedComponent(std::string_view form_name, std::string_view component_name) {
  for (const TCustomForm* form : Screen().Forms()) {
    const IDesigner* designer = FindDesigner(*form);
    if (designer != nullptr && SameText(designer->Root().Name(), form_name))
      return designer->GetComponent(component_name);
  }
  return nullptr;
}

// A list whose property has the given name wins; failing that, the first list found is taken, so
// an empty name works for a component with a single list.
TStrings* FindStrings(const TComponent& component, std::string_view property_name) {
  TStrings* first = nullptr;
  for (const TPropInfo& property : component.ClassType().Properties()) {
    // Must come before the read below: std::get would throw for a value that is no object.
    if (property.type->kind != TTypeKind::tkClass) continue;
    auto* strings = dynamic_cast<TStrings*>(std::get<TObject*>(property.Get(component)));
    if (strings != nullptr && SameText(property.name, property_name)) return strings;
    if (first == nullptr) first = strings;
  }
  return first;
}

}  // namespace

TTextModule::TTextModule(std::string_view module_name, TComponent& component, TStrings& strings)
    : module_name_(module_name), component_(&component), strings_(&strings) {}

void TTextModule::AfterConstruction() {
  Base::AfterConstruction();
  SetDesigner(FindDesigner(*component_));
  SetCaption(module_name_);
  SetClientSize(kClientSize);
  SetPosition(TPosition::poScreenCenter);

  editor_ = Create<TMemo>(this);
  editor_->SetParent(this);
  editor_->SetAlign(alClient);
  editor_->SetWordWrap(false);
  editor_->SetScrollBars(TScrollStyle::ssBoth);
  editor_->Font().SetName("Courier New");
  editor_->Font().SetSize(10);
  // Filled before OnChange is connected, so that loading the text is not taken for an edit.
  editor_->Lines().SetText(strings_->Text());
  editor_->OnChange = {this, &Self::WriteBack};
}

void TTextModule::ShowEditor() {
  Show();
  BringToFront();
}

void TTextModule::WriteBack(TObject*) {
  const std::string text = editor_->Lines().Text();
  // The list may have died before the window, and an equal text is no change to report.
  if (!strings_ || text == strings_->Text()) return;
  strings_->SetText(text);
  if (Designer() != nullptr) Designer()->Modified();
}

void TTextModule::ItemDeleted(IDesigner&, TPersistent& item) {
  if (&item == component_.Get()) Free();
}

void TTextModule::DesignerClosed(IDesigner& designer) {
  if (&designer == Designer()) Free();
}

// Nothing is left to save here, as WriteBack() has stored every change already.
void TTextModule::DoClose(TCloseAction& action) {
  action = TCloseAction::caFree;
  module_name_.clear();  // not to be found while it waits for its end
}

TTextModule* FindModule(std::string_view name) {
  for (TCustomForm* form : Screen().Forms()) {
    auto* text_module = dynamic_cast<TTextModule*>(form);
    if (text_module != nullptr && SameText(text_module->ModuleName(), name)) return text_module;
  }
  return nullptr;
}

TTextModule& CreateModule(std::string_view name, std::string_view text) {
  std::string_view path = name;
  const std::string_view form_name = TakeFirstName(path);
  // TakeFirstName() cuts the name it returns off the path: "Form1.Memo1.Lines" gives "Form1", then
  // "Memo1", and leaves "Lines" for the property.
  TComponent* component = FindDesignedComponent(form_name, TakeFirstName(path));
  TStrings* strings = component != nullptr ? FindStrings(*component, path) : nullptr;
  if (strings == nullptr) throw EInvalidOperation(Format("%s is no list of strings in an open form", name));

  // Set before the window is created, because the memo copies the list's text once, in
  // AfterConstruction(). A name that leads nowhere has thrown by now, with nothing changed.
  strings->SetText(text);
  FindDesigner(*component)->Modified();
  TTextModule& created = *Create<TTextModule>(&Application(), name, *component, *strings);
  created.ShowEditor();
  return created;
}

}  // namespace vux
