/*
 * Gives property editors their common behaviour: reading and writing the same property on several
 * objects, comparing their values and drawing the inspector's cells. Attach() has to come first,
 * as everything else uses the designer and the properties it sets. Reads go through GetValueAt(),
 * and the typed setters all end in Store(), which changes the objects and notifies the designer.
 */
#include <vux/platform/ide/PropertyEditor.h>

#include <vux/platform/graphics/Canvas.h>

#include <algorithm>

namespace vux {
namespace {

/// Line breaks and the like would show as boxes.
void DrawCell(TCanvas& canvas, const TRect& rect, std::string text) {
  // The unsigned char keeps bytes from 128 up, as in UTF-8 text, from counting as negative and
  // being blanked.
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' '; }, ' ');
  canvas.TextRect(rect, rect.left + 1, rect.top + 1, text);
}

}  // namespace

void TPropertyEditor::Attach(IDesigner& designer, std::vector<TEditedProperty> properties) {
  designer_ = &designer;
  properties_ = std::move(properties);
}

bool TPropertyEditor::IsAlive() const {
  return designer_ && std::ranges::all_of(properties_, [](const TEditedProperty& each) { return each.object.Get(); });
}

// The objects are held weakly, so one that has died raises an error here instead of being used.
TPersistent& TPropertyEditor::GetComponent(int index) const {
  TPersistent* object = properties_[CheckedIndex(index, properties_.size())].object;
  if (object == nullptr) throw EPropertyError("The object of property " + GetName() + " is gone");
  return *object;
}

void TPropertyEditor::SetValue(std::string_view) { throw EPropertyError(GetName() + " cannot be given as text"); }

void TPropertyEditor::Edit() {
  if (!GetAttributes().Contains(paValueList)) return;
  const std::vector<std::string> values = GetValues();
  if (values.empty()) return;
  // With the values A, B and C, B leads to C, C wraps round to A, and a value that is not in the
  // list also leads to A.
  auto next = std::ranges::find(values, GetValue());
  if (next != values.end()) ++next;
  SetValue(next != values.end() ? *next : values.front());
}

// Compares each value with the first; a single object is equal by definition, as the loop starts
// at 1.
bool TPropertyEditor::AllEqual() const {
  for (int index = 1; index < PropCount(); ++index) {
    if (GetValueAt(index) != GetValueAt(0)) return false;
  }
  return true;
}

bool TPropertyEditor::IsDefault() const {
  const TPropInfo& info = GetPropInfo();
  // A property without a declared default, or one that is not stored, counts as default. Only the
  // first object is looked at.
  return !info.default_value || !info.IsStored(GetComponent()) || info.HasDefaultValue(GetComponent());
}

void TPropertyEditor::PropDrawName(TCanvas& canvas, const TRect& rect, bool) const {
  DefaultPropertyDrawName(*this, canvas, rect);
}

void TPropertyEditor::PropDrawValue(TCanvas& canvas, const TRect& rect, bool) const {
  DefaultPropertyDrawValue(*this, canvas, rect);
}

TValue TPropertyEditor::GetValueAt(int index) const {
  // Checks the index too, which the next line uses unchecked.
  const TPersistent& object = GetComponent(index);
  return properties_[index].info->Get(object);
}

/// A value that a component has already is not set again, so that confirming what is shown changes nothing.
void TPropertyEditor::Store(const TValue& value) {
  // The designer is told once at most, and only of a real change: storing 2 where three objects
  // hold 1, 2 and 2 sets the first alone.
  bool is_changed = false;
  for (int index = 0; index < PropCount(); ++index) {
    if (GetValueAt(index) == value) continue;
    try {
      properties_[index].info->Set(GetComponent(index), value);
      is_changed = true;
    } catch (...) {
      if (is_changed) Designer().Modified();  // those before it have changed
      throw;
    }
  }
  if (is_changed) Designer().Modified();
}

void DefaultPropertyDrawName(const TPropertyEditor& editor, TCanvas& canvas, const TRect& rect) {
  DrawCell(canvas, rect, editor.GetName());
}

void DefaultPropertyDrawValue(const TPropertyEditor& editor, TCanvas& canvas, const TRect& rect) {
  // Differing values leave the cell blank, but it is still drawn, so that old text is painted
  // over.
  DrawCell(canvas, rect, editor.AllEqual() ? editor.GetValue() : "");
}

}  // namespace vux
