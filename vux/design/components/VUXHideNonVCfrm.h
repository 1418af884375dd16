#pragma once

#include <vux/platform/ide/ComponentEditor.h>
#include <vux/platform/ide/DesignWindow.h>
#include <vux/platform/windowing/ControlTypes.h>

namespace vux {

class TLabel;
class TListBox;
class TPopupMenu;
class TVUXHideNonVC;

/// The companion window of TVUXHideNonVC: lists the non-visual components of its form, hides and shows their icons,
/// deletes them and runs their verbs, and keeps its selection in step with the designer's. One serves all forms.
class TVUXHideNonVCfrm : public TDesignWindow {
  VUX_CLASS(TVUXHideNonVCfrm, TDesignWindow);
  static void Describe(TClassBuilder<Self>& type);

 public:
  /// Lists the components of the form that holds `component`, and works for its designer; null lists nothing.
  void SetComponent(TVUXHideNonVC* component);
  TVUXHideNonVC* Component() const { return component_; }
  /// Lists the components afresh.
  void Initialize();
  /// Gives the listed selection to the designer: the hiding component itself when nothing is selected.
  void UpdateSelection();

  TListBox& List() const;
  /// "[Hidden]", "[Visible]" or "---", for the entry that has the focus.
  TLabel& StateLabel() const;

  /// "Name [TClass]", and back from it the name.
  static std::string BuildAddString(const TComponent& component);
  static std::string GetAddStringName(std::string_view text);

  void HideSelection();
  void ShowSelection();
  void DeleteSelection();
  void DoSelectAll();
  /// The component of the first selected entry, or null.
  TComponent* GetSelected() const;

  std::string UniqueName(TComponent& component) override;
  TEditState GetEditState() override;
  bool EditAction(TEditAction action) override;
  void ItemDeleted(IDesigner& designer, TPersistent& item) override;
  void ItemInserted(IDesigner& designer, TPersistent& item) override;
  void SelectionChanged(IDesigner& designer, const TDesignerSelections& selection) override;
  void DesignerOpened(IDesigner& designer) override;
  void DesignerClosed(IDesigner& designer) override;
  void ItemsModified(IDesigner& designer) override;

  // Handlers of the layout
  void FormCreate(TObject* sender);
  void CloseButtonClick(TObject* sender);
  void btHideClick(TObject* sender);
  void btshowClick(TObject* sender);
  void btDeleteClick(TObject* sender);
  void cbListKeyUp(TObject* sender, WORD& key, TShiftState shift);
  void cbListMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void popMenuPopup(TObject* sender);

 protected:
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void Activated() override;

 private:
  TScrollingWinControl* ListedForm() const;
  bool IsListedRoot(const IDesigner& designer) const;
  std::string CaptionText() const;
  void ShowCaption();
  /// The selected entries' components, from the last entry to the first.
  std::vector<TWeakRef<TComponent>> SelectedComponents() const;
  TComponent* EntryComponent(int index) const;
  int EntryOf(const TComponent& component) const;
  void AddEntry(TComponent& component);
  void SelectAll(bool selected);
  void CheckInfo();
  void CheckButtonStates();
  void HandleNewComponent(TObject* sender, TComponent* component);
  void HandleClick(TObject* sender);
  void ForgetComponent();

  TWeakRef<TVUXHideNonVC> component_;
  bool is_new_component_ = false;
  TDesignerSelections selections_;  // as last handed to the designer
  bool is_own_selection_ = false;
  std::string caption_text_;
};

/// The one window, or null.
TVUXHideNonVCfrm* VUXHideNonVCfrm();

/// The verb of TVUXHideNonVC: opens the window, or takes the one that is open, for `component`.
TVUXHideNonVCfrm& VUXShowHideNonVCfrm(TVUXHideNonVC& component, IDesigner& designer);

/// Opens the window for the hiding component.
class TVUXHideNonVCEditor : public TComponentEditor {
 public:
  int GetVerbCount() override { return 1; }
  std::string GetVerb(int index) override { return index == 0 ? "Editor" : ""; }
  void ExecuteVerb(int index) override;
};

}  // namespace vux
