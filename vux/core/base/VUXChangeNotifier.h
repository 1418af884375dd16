#pragma once

#include <vux/platform/runtime/Event.h>

#include <concepts>
#include <utility>

namespace vux {

/// Adds the library's change protocol to the class `Root`.
///
/// A setter stores its value and calls Change, which fires OnChange. An owner points the OnChange of each of its parts
/// at its own GetChange, so a change travels outwards until it reaches a control, which repaints:
///
///     TVUXCaption() { ForwardChangesOf(font_, font_fx_); }
///     void SetMultiLine(bool value) { StoreAndNotify(multi_line_, value); }
template <std::derived_from<TObject> Root>
class TVUXChangeNotifier : public Root {
 public:
  /// The sender is this object, also when the change began in one of its parts.
  TNotifyEvent OnChange;

  /// Fires OnChange, unless an update is open. An override first refreshes what it caches and calls this one last,
  /// because the handler may free the object.
  virtual void Change() {
    if (!updating_) OnChange(this);
  }

  /// The handler for the OnChange of a part.
  virtual void GetChange(TObject* /*sender*/) { Change(); }

  /// Holds OnChange back until EndUpdate. Updates do not nest: the first EndUpdate closes them all.
  void BeginUpdate() { updating_ = true; }

  /// With `notify`, calls Change once, whether or not anything has changed.
  void EndUpdate(bool notify) {
    updating_ = false;
    if (notify) Change();
  }

  bool Updating() const { return updating_; }

 protected:
  /// The body of an ordinary setter: stores a value that differs from the field's, and then calls Change.
  template <class Field, class Value = Field>
  void StoreAndNotify(Field& field, Value&& value) {
    if (vux::StoreIfChanged(field, std::forward<Value>(value))) Change();
  }

  /// Makes every change of the parts a change of this object. A part is anything that has an OnChange.
  template <class... Parts>
  void ForwardChangesOf(Parts&... parts) {
    ((parts.OnChange = {this, &TVUXChangeNotifier::GetChange}), ...);
  }

 private:
  bool updating_ = false;
};

}  // namespace vux
