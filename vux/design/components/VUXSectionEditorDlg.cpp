#include <vux/design/components/VUXSectionEditorDlg.h>

#include <vux/editlist/lists/VUXListBox.h>
#include <vux/platform/runtime/Conversions.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/components/VUXSectionEditorDlg.form.inc>
    ;

}  // namespace

void TVUXSectionEditorDlg::Describe(TClassBuilder<Self>& type) { type.Handler("sized", &Self::sized); }

TVUXSectionEditorDlg::TVUXSectionEditorDlg() : TVUXEditorDialog(kLayout) {}

TVUXListBox& TVUXSectionEditorDlg::Sample() const { return Get<TVUXListBox>("lb"); }
TVUXListBox& TVUXSectionEditorDlg::WidthTable() const { return Get<TVUXListBox>("lb1"); }

void TVUXSectionEditorDlg::sized(TObject*, int, int) {
  TVUXListBox& table = WidthTable();
  table.Clear();
  const THeaderSections& sections = Sample().HeaderSections();
  for (int index = 0; index < sections.Count(); ++index) {
    table.AddLine({sections[index].Text(), IntToStr(sections[index].Width())});
  }
}

bool VUXExecuteSectionEditor(TVUXListBox& list_box, TVUXSectionEditorKind kind) {
  const bool is_component_editor = kind == TVUXSectionEditorKind::skListBoxEditor;
  const TOwned dialog(Create<TVUXSectionEditorDlg>(nullptr));
  TVUXListBox& sample = dialog->Sample();
  sample.SetWidth(is_component_editor ? list_box.Header().Width() + 2 : list_box.Width());
  THeaderSections& sections = sample.HeaderSections();
  sections.Assign(list_box.HeaderSections());
  if (is_component_editor) {
    sample.SetHeaderFont(list_box.HeaderFont());
  } else {
    for (int index = 0; index < sections.Count(); ++index) {
      sections[index].SetWidth(list_box.HeaderSections()[index].Width());
    }
  }
  dialog->sized(nullptr, 0, 0);
  const bool is_ok = dialog->Execute();
  if (is_ok) {
    for (int index = 0; index < sections.Count() && index < list_box.SectionCount(); ++index) {
      list_box.HeaderSections()[index].SetWidth(sections[index].Width());
    }
  }
  if (is_component_editor) {
    list_box.List().Refresh();
  } else {
    list_box.Refresh();
  }
  return is_ok;
}

}  // namespace vux
