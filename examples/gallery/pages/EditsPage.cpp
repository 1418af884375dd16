#include <examples/gallery/Page.h>
#include <vux/controls/buttons/VUXButtonBase.h>
#include <vux/core/containers/VUXStringList.h>
#include <vux/editlist/browse/VUXBrowseEdit.h>
#include <vux/editlist/browse/VUXColorEdit.h>
#include <vux/editlist/browse/VUXFileOpenEdit.h>
#include <vux/editlist/browse/VUXFileSaveEdit.h>
#include <vux/editlist/edits/VUXButtonPanel.h>
#include <vux/editlist/edits/VUXEdit.h>
#include <vux/editlist/edits/VUXEditAutoComplete.h>
#include <vux/editlist/engine/VUXBoundLabel.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/editlist/spin/VUXSpinEdit.h>
#include <vux/platform/runtime/Conversions.h>
#include <vux/platform/stock/Label.h>

namespace vux::gallery {

class TEditsPage : public TPage {
  VUX_CLASS(TEditsPage, TPage);

 public:
  TEditsPage() {
    RegisterClasses<TLabel, TVUXEdit, TVUXButtonPanel, TVUXMemo, TVUXSpinEdit, TVUXBrowseEdit, TVUXFileOpenEdit,
                    TVUXFileSaveEdit, TVUXColorEdit>();
  }

  void Loaded() override {
    Base::Loaded();
    SetUpEdit();
    SetUpPanel();
    SetUpCompletion();
    SetUpMemo();
    Get<TVUXSpinEdit>("Spin").SetValue(120);
    Get<TVUXBrowseEdit>("Folder").SetPath("C:\\windows\\Fonts");
    // The open dialog starts in InitialDir, which the form sets: it is not given the file that the edit shows.
    Get<TVUXFileOpenEdit>("OpenFile").SetFilename("C:\\windows\\win.ini");
    Get<TVUXFileSaveEdit>("SaveFile").SetFile("C:\\users\\Public\\Documents\\notes.txt");
    // OnBrowse comes whether the dialog was confirmed or cancelled: only the value tells which.
    for (const char* name : {"Folder", "OpenFile", "SaveFile", "Colour"}) {
      auto& edit = Get<TVUXCustomBrowseEdit>(name);
      edit.OnBeforeBrowse = [this](TObject* sender) { value_before_browse_ = ValueOf(sender); };
      edit.OnBrowse = [this, name](TObject* sender) {
        const std::string value = ValueOf(sender);
        Say(std::string(name) + (value == value_before_browse_ ? ": kept " : ": chose ") + value);
      };
    }
  }

 private:
  void Say(std::string_view text) { Get<TLabel>("Status").SetCaption(text); }

  /// The whole name, also where the edit shows a shortened one.
  static std::string ValueOf(TObject* sender) {
    if (const auto* folder = dynamic_cast<TVUXBrowseEdit*>(sender)) return folder->Path();
    if (const auto* file = dynamic_cast<TVUXCustomFileEdit*>(sender)) return file->Filename();
    return static_cast<TVUXBaseEdit*>(sender)->Text();
  }

  void SetUpEdit() {
    auto& edit = Get<TVUXEdit>("Edit");
    edit.SetHasLabel(true);
    edit.EditLabel()->SetCaption("&Name, with a search and a clear button:");
    edit.SetCustomButtonWidth(20);
    const struct {
      TVUXGlyphKind glyph;
      const char* hint;
    } buttons[] = {{TVUXGlyphKind::gkSearch, "Search"}, {TVUXGlyphKind::gkCustom, "Clear"}};
    for (const auto& button : buttons) {
      TVUXSpecialButton& item = edit.CustomButtons().Add();
      if (button.glyph != TVUXGlyphKind::gkCustom) item.SetGlyph(VUXGetGlyphKind(button.glyph));
      if (button.glyph == TVUXGlyphKind::gkCustom) item.SetCaption("x");
      item.SetHint(button.hint);
    }
    edit.OnBtnClick = [this, &edit](TObject*, TObject*, int index) {
      if (index == 1) edit.Clear();
      Say(index == 0 ? "Searching for \"" + edit.Text() + "\"" : "Cleared");
    };
  }

  void SetUpPanel() {
    auto& panel = Get<TVUXButtonPanel>("Panel");
    const char* captions[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (const char* caption : captions) panel.Buttons().Add().SetCaption(caption);
    panel.SetBounds(panel.Left(), panel.Top(), 4 * panel.ButtonWidth() + 4, panel.Height());
    panel.OnButtonClick = [this](TObject*, TObject*, int index) { Say("Panel button " + IntToStr(index + 1)); };
  }

  void SetUpCompletion() {
    auto* lists = Create<TVUXStringList>(this);
    TStrings& fruit = lists->AddItem().Items();
    for (const char* name : {"Apple", "Apricot", "avocado", "Banana", "Blackberry", "Blueberry", "Cherry", "Clementine",
                             "Date", "Elderberry", "Fig", "Grape", "Grapefruit"}) {
      fruit.Add(name);
    }
    auto* completion = Create<TVUXEditAutoComplete>(this);
    completion->SetStringList(lists);
    completion->SetStringListIndex(0);
    // The list alone: with inline completion as well, it would hold only the entries that begin with the completed
    // text, so "B" would list Banana and neither of the berries.
    completion->SetMode({TVUXAutoCompleteMode::amPopup});
    completion->SetAddUnknownOn({TVUXAutoCompleteAddOn::aaControlReturn});
    auto& edit = Get<TVUXEdit>("Completion");
    edit.SetAutoComplete(completion);
    edit.SetHasLabel(true);
    edit.EditLabel()->SetCaption("&Fruit, with a list of those that begin so (Enter adds one):");
  }

  void SetUpMemo() {
    auto& memo = Get<TVUXMemo>("Memo");
    memo.SetText(
        "A memo keeps its text, selection and undo in a model of its own, so a long text feels like a short one.\r\n"
        "\r\n"
        "Rows wrap at the last delimiter that fits, and every row is ruled. Select with the mouse or with Shift "
        "and the arrow keys; Ctrl+X, Ctrl+C and Ctrl+V cut, copy and paste, and Undo is on the menu of the right "
        "mouse button.\r\n"
        "\r\n"
        "Drag a selection to move it elsewhere. That is two changes, so Undo twice puts it back.");
    memo.OnCurrentRowChanged = [this, &memo](TObject*) {
      Say("Memo: row " + IntToStr(memo.GetRowNr()) + " of " + IntToStr(memo.GetRowCount()));
    };
  }

  std::string value_before_browse_;
};

template TClass PageClass<TEditsPage>();

}  // namespace vux::gallery
