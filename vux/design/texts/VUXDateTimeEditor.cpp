#include <vux/core/appearance/VUXDateTime.h>
#include <vux/design/services/VUXCPGet.h>
#include <vux/design/texts/VUXDateTimeEditor.h>
#include <vux/editlist/spin/VUXCustomSpinEdit.h>
#include <vux/platform/windowing/Application.h>

namespace vux {
namespace {

constexpr std::string_view kLayout =
#include <vux/design/texts/VUXDateTimeEditor.form.inc>
    ;

}  // namespace

TVUXFrmDateTimeEditor::TVUXFrmDateTimeEditor() : TVUXEditorDialog(kLayout) {}

void TVUXFrmDateTimeEditor::AfterConstruction() {
  Base::AfterConstruction();
  Get<TControl>("CurrentDate").OnClick = [this](TObject*) { ShowDate(DecodeDate(Date())); };
  Get<TControl>("CurrentTime").OnClick = [this](TObject*) { ShowTime(DecodeTime(Time())); };
}

TVUXCustomSpinEdit& TVUXFrmDateTimeEditor::Field(std::string_view name) const { return Get<TVUXCustomSpinEdit>(name); }

void TVUXFrmDateTimeEditor::ShowDate(TDateParts date) const {
  Field("Day").SetValue(date.Day);
  Field("Month").SetValue(date.Month);
  Field("Year").SetValue(date.Year);
}

void TVUXFrmDateTimeEditor::ShowTime(TTimeParts time) const {
  Field("Hour").SetValue(time.Hour);
  Field("Minute").SetValue(time.Minute);
  Field("Second").SetValue(time.Second);
}

TDateTime TVUXFrmDateTimeEditor::Value() const {
  const TDateTime date = EncodeDate(Field("Year").Value(), Field("Month").Value(), Field("Day").Value());
  return ComposeDateTime(date, EncodeTime(Field("Hour").Value(), Field("Minute").Value(), Field("Second").Value(), 0));
}

bool VUXCPGetDateTime(TVUXDateTime& date_time) {
  auto editor = CreateOwned<TVUXFrmDateTimeEditor>(&Application());
  editor->ShowDate(DecodeDate(date_time.DateTime()));
  editor->ShowTime(DecodeTime(date_time.DateTime()));
  if (!editor->Execute()) return false;
  // All six fields at once: one by one, a valid date could pass through one that does not exist.
  date_time.SetDateTime(editor->Value());
  return true;
}

}  // namespace vux
