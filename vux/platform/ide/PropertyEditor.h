#pragma once

#include <vux/platform/ide/Designer.h>
#include <vux/platform/runtime/Types.h>
#include <vux/platform/stock/StandardTexts.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vux {

class TCanvas;
class TPropertyEditor;

VUX_ENUM(TPropertyAttribute, paValueList, paSubProperties, paDialog, paMultiSelect, paAutoUpdate, paSortList,
         paReadOnly, paRevertable);
using TPropertyAttributes = TSet<TPropertyAttribute>;

using TPropertyEditors = std::vector<std::unique_ptr<TPropertyEditor>>;

/// One property of one object.
struct TEditedProperty {
  TWeakRef<TPersistent> object;
  const TPropInfo* info = nullptr;
};

/// Shows one property of all selected objects to the object inspector, as text, and changes it.
///
/// Reading answers for the first object. Writing changes all of them and tells the designer.
class TPropertyEditor {
 public:
  using enum TPropertyAttribute;

  TPropertyEditor() = default;
  TPropertyEditor(const TPropertyEditor&) = delete;
  TPropertyEditor& operator=(const TPropertyEditor&) = delete;
  virtual ~TPropertyEditor() = default;

  /// Gives a new editor what it edits, which is at least one property.
  void Attach(IDesigner& designer, std::vector<TEditedProperty> properties);
  /// False once the designer or one of the objects has died.
  bool IsAlive() const;

  IDesigner& Designer() const { return *designer_; }
  int PropCount() const { return static_cast<int>(properties_.size()); }
  /// The object whose property this is: a component, or for a sub-property the sub-object.
  TPersistent& GetComponent(int index = 0) const;
  const TPropInfo& GetPropInfo() const { return *properties_.front().info; }
  const TTypeInfo& GetPropType() const { return *GetPropInfo().type; }

  virtual std::string GetName() const { return std::string(GetPropInfo().name); }
  virtual TPropertyAttributes GetAttributes() const { return {paMultiSelect, paRevertable}; }

  virtual std::string GetValue() const { return "(Unknown)"; }
  /// Raises an Exception for a text that is no value of the property.
  virtual void SetValue(std::string_view text);
  /// With paValueList: what the drop-down list offers.
  virtual std::vector<std::string> GetValues() const { return {}; }
  /// With paSubProperties.
  virtual TPropertyEditors GetProperties() const { return {}; }

  /// The dialog button and the double click. The base steps to the next value of the list.
  virtual void Edit();

  /// Whether all objects have the same value. The inspector shows none otherwise.
  virtual bool AllEqual() const;
  /// False when a declared default is not what the property holds.
  virtual bool IsDefault() const;

  /// The two cells of the inspector's row. The canvas comes with the row's font and background brush.
  virtual void PropDrawName(TCanvas& canvas, const TRect& rect, bool selected) const;
  virtual void PropDrawValue(TCanvas& canvas, const TRect& rect, bool selected) const;

  // The value by its type

  std::int64_t GetOrdValue(int index = 0) const { return std::get<std::int64_t>(GetValueAt(index)); }
  void SetOrdValue(std::int64_t value) { Store(value); }
  double GetFloatValue() const { return std::get<double>(GetValueAt(0)); }
  void SetFloatValue(double value) { Store(value); }
  std::string GetStrValue() const { return std::get<std::string>(GetValueAt(0)); }
  void SetStrValue(std::string_view value) { Store(std::string(value)); }
  TMethod GetMethodValue() const { return std::get<TMethod>(GetValueAt(0)); }
  void SetMethodValue(const TMethod& value) { Store(value); }

  /// Null when the property holds no object, or one that is no `T`.
  template <class T = TObject>
  T* GetObjectValue(int index = 0) const {
    return dynamic_cast<T*>(std::get<TObject*>(GetValueAt(index)));
  }
  /// A reference comes to point at `value`; a sub-object is assigned from it, unless it is `value` itself.
  void SetObjectValue(TObject* value) { Store(value); }

 protected:
  const std::vector<TEditedProperty>& Properties() const { return properties_; }
  TValue GetValueAt(int index) const;
  void Store(const TValue& value);

 private:
  TWeakRef<IDesigner> designer_;
  std::vector<TEditedProperty> properties_;
};

/// Fill the cell with the canvas's brush and write the name or the value at (Left + 1, Top + 1).
void DefaultPropertyDrawName(const TPropertyEditor& editor, TCanvas& canvas, const TRect& rect);
void DefaultPropertyDrawValue(const TPropertyEditor& editor, TCanvas& canvas, const TRect& rect);

}  // namespace vux
