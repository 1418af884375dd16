// Notes: a program whose form is written as text, in NotesForm.form.

#include <vux/controls/buttons/VUXButton.h>
#include <vux/controls/labels/VUXLabel.h>
#include <vux/core/VUXStartup.h>
#include <vux/editlist/memo/VUXMemo.h>
#include <vux/platform/PlatformStartup.h>
#include <vux/platform/windowing/Application.h>
#include <vux/platform/windowing/Form.h>

#include <string>

using namespace vux;

/// Made, it reads the text form of its name, whose events name the handlers that Describe lists.
class TNotesForm : public TForm {
  VUX_CLASS(TNotesForm, TForm);
  static void Describe(TClassBuilder<Self>& type);

 private:
  void NotesChange(TObject*) {
    const auto& notes = Get<TVUXMemo>("Notes");
    const int lines = notes.GetLength() == 0 ? 0 : notes.GetLineCount();
    Get<TVUXLabel>("Count").SetCaption(std::to_string(lines) + (lines == 1 ? " line" : " lines"));
  }

  void ClearClick(TObject*) { Get<TVUXMemo>("Notes").Clear(); }
};

void TNotesForm::Describe(TClassBuilder<Self>& type) {
  type.Handler("NotesChange", &Self::NotesChange);
  type.Handler("ClearClick", &Self::ClearClick);
}

int main() {
  const TStartup startup{PlatformInitializations(), CoreInitializations()};
  // The form reader makes only the classes that it knows by name.
  RegisterClasses<TVUXButton, TVUXLabel, TVUXMemo>();
  Application().CreateForm<TNotesForm>();
  Application().Run();
}
