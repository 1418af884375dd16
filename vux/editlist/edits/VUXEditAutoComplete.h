#pragma once

#include <vux/core/base/VUXComponent.h>
#include <vux/platform/windowing/WindowSubclass.h>

#include <span>

namespace vux {

class TListBox;
class TStrings;
class TVUXBaseEdit;
class TVUXStringList;

VUX_ENUM(TVUXAutoCompleteSource, asStringList);

/// In the edit itself, with the added part selected; and in a list below it.
VUX_ENUM(TVUXAutoCompleteMode, amText, amPopup);
using TVUXAutoCompleteModes = TSet<TVUXAutoCompleteMode>;

VUX_ENUM(TVUXAutoCompleteAddOn, aaControlExit, aaControlReturn);
using TVUXAutoCompleteAddOns = TSet<TVUXAutoCompleteAddOn>;

using TVUXAutoCompleteAddEvent = TEvent<void(TObject* sender, TVUXBaseEdit* edit_control, std::string& add_text,
                                             bool& add, TVUXAutoCompleteSource& add_to)>;

/// Completes the text of the edits that name it as their AutoComplete, from one list of a TVUXStringList, and can add
/// new entries to that list. Entries are compared with regard to case.
class TVUXEditAutoComplete : public TVUXComponent {
  VUX_CLASS(TVUXEditAutoComplete, TVUXComponent);
  static void Describe(TClassBuilder<Self>& type);

 public:
  TVUXEditAutoComplete();
  ~TVUXEditAutoComplete() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }
  TVUXAutoCompleteModes Mode() const { return mode_; }
  void SetMode(TVUXAutoCompleteModes value) { mode_ = value; }
  TVUXAutoCompleteAddOns AddUnknownOn() const { return add_unknown_on_; }
  void SetAddUnknownOn(TVUXAutoCompleteAddOns value) { add_unknown_on_ = value; }

  TVUXStringList* StringList() const { return string_list_; }
  void SetStringList(TVUXStringList* value);
  int StringListIndex() const { return string_list_index_; }
  /// Ignored without a StringList, and lowered to its last list; while loading it is taken as it is.
  void SetStringListIndex(int value);

  /// Does nothing: the component serves whichever edit calls it.
  void SetControl(TVUXBaseEdit* /*edit*/) {}

  /// For an edit whose text has become `text`.
  void AutoCompleteText(TVUXBaseEdit& edit, const std::string& text);
  /// Returns the inline completion, or `text`, and shows the popup.
  std::string CompleteText(TVUXBaseEdit& edit, const std::string& text);

  /// Shows the entries that start with `text`, sorted.
  void Popup(TVUXBaseEdit& edit, std::string_view text);
  /// Without entries a popup stays as it is. One that has nothing to offer but the edit's text closes.
  void CreatePopup(TVUXBaseEdit& edit, std::span<const std::string> entries);
  void CancelPopup();
  /// Null while there is no popup.
  TListBox* PopupList() const;

  /// Appends a text that the list lacks, as OnAdd permits.
  void Add(TVUXBaseEdit& edit, std::string text);
  /// The same with the edit's text, if AddUnknownOn holds the occasion.
  void Offer(TVUXBaseEdit& edit, TVUXAutoCompleteAddOn occasion);

  TVUXAutoCompleteAddEvent OnAdd;

 protected:
  void BeforeDestruction() override;

 private:
  class TPopupList;

  TStrings* Entries() const;
  std::vector<std::string> EntriesStartingWith(std::string_view text) const;
  void ControlWndProc(TMessage& message);
  void StepInPopup(int step);
  void ShowInEdit(std::string text);
  void Close(std::string text);

  std::string typed_text_;
  TWeakRef<TVUXStringList> string_list_;
  TWeakRef<TVUXBaseEdit> served_edit_;
  TOwned<TPopupList> popup_;
  TWindowSubclass subclass_{{this, &Self::ControlWndProc}};
  int string_list_index_ = 0;
  TVUXAutoCompleteModes mode_;
  TVUXAutoCompleteAddOns add_unknown_on_;
  bool enabled_ = true;
};

}  // namespace vux
